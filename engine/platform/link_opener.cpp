/*
 * Checks link text and passes accepted links to whichever opener the engine holds. openLink
 * validates first, then looks up the current engine and its opener, so on this path an opener is
 * handed only accepted text. The system opener starts one program per link and keeps the process
 * ids; each later open, and the destructor, collects those that have ended.
 */
#include "engine/platform/link_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

extern char** environ;

namespace engine {
namespace {

constexpr std::size_t kMaxLinkLength = 2048;
constexpr std::string_view kScheme = "https://";

bool startsWithScheme(std::string_view url) {
    if (url.size() < kScheme.size())
        return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        // tolower needs an unsigned char value; a negative char would be undefined behaviour. Only
        // the link is lowered, since kScheme is lower case already.
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i])
            return false;
    }
    return true;
}

// The link without its query and fragment, for log lines.
std::string_view withoutQuery(std::string_view url) {
    // find gives npos, the largest value, for a missing mark, so min picks the first mark present
    // or keeps the whole text.
    return url.substr(0, std::min(url.find('?'), url.find('#')));
}

}  // namespace

bool isOpenableLink(std::string_view url) {
    if (url.size() > kMaxLinkLength || !startsWithScheme(url))
        return false;
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f)
            return false;
    }
    const std::string_view rest = url.substr(kScheme.size());
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    const std::string_view host =
        authority.substr(authority.rfind('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
    return !host.empty() && host.front() != ':';
}

bool RecordingLinkOpener::open(const std::string& url) {
    links_.push_back(url);
    return true;
}

RecordingLinkOpener* RecordingLinkOpener::of(Engine& engine) {
    if (engine.service<LinkOpener>() == nullptr) {
        engine.setService<LinkOpener>(std::make_shared<RecordingLinkOpener>());
    }
    return dynamic_cast<RecordingLinkOpener*>(engine.service<LinkOpener>());
}

SystemLinkOpener::~SystemLinkOpener() {
    reapFinished();
}

void SystemLinkOpener::reapFinished() {
    // With WNOHANG, 0 means the child still runs. The pid of an ended child, or -1 for one that
    // cannot be waited for, drops the entry.
    std::erase_if(children_, [](int pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool SystemLinkOpener::open(const std::string& url) {
    reapFinished();
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        logWarning() << "could not start " << program_ << " for a link";
        return false;
    }
    // Success means the program was started; its exit status is not looked at.
    children_.push_back(pid);
    return true;
}

bool openLink(std::string_view url) {
    if (!isOpenableLink(url)) {
        logWarning() << "refused to open a link that is not https: " << withoutQuery(url);
        return false;
    }
    Engine* engine = Engine::currentOrNull();
    if (engine == nullptr) {
        logWarning() << "no engine to open a link";
        return false;
    }
    LinkOpener* opener = engine->service<LinkOpener>();
    if (opener == nullptr)
        opener = RecordingLinkOpener::of(*engine);
    return opener->open(std::string(url));
}

}  // namespace engine
