/*
 * Runs HTTP transfers on one curl multi handle without blocking the caller. A get or form post
 * goes through start(), which checks the address and either parks the transfer as refused or adds
 * a curl easy handle to the multi handle. Callbacks run only from pump(), so starting a transfer
 * never calls back into its caller. The client's containers and the caller's handle share one
 * state block, whose weak link back to the client lets either side be destroyed first.
 */
#include "engine/net/http_client.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

// Runs the global set-up a single time however many clients are made; a second thread arriving
// meanwhile waits until it has finished.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for non-ASCII bytes.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Judges the host by its text alone, with no name lookup: a name other than localhost is not
// loopback here, whatever it resolves to. openSocket() checks the resolved address later.
bool isLoopbackHost(std::string host) {
    host = lower(host);
    if (host == "localhost")
        return true;
    // inet_pton() takes no brackets, so "[::1]" becomes "::1". The size test leaves "[]" as it is,
    // which then fails both parses.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

// The rule of isLoopbackHost() for an address curl is about to connect to. Families other than
// IPv4 and IPv6 count as not loopback.
bool isLoopbackAddress(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
    }
    return false;
}

struct ParsedUrl {
    std::string scheme;
    std::string host;
};

// Splits with curl's own parser, so the checks see the same host that curl will use. With flags 0
// an address without a scheme is rejected. On false, parsed may be partly filled and must not be
// used.
bool parseUrl(std::string_view url, ParsedUrl& parsed) {
    CURLU* handle = curl_url();
    if (handle == nullptr)
        return false;
    // A string_view need not end in a NUL, which curl's C interface requires.
    const std::string text(url);
    bool ok = curl_url_set(handle, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    char* part = nullptr;
    if (ok && curl_url_get(handle, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        // curl allocates each part it returns, so it is copied and then released with curl_free().
        parsed.scheme = lower(part);
        curl_free(part);
        part = nullptr;
    } else {
        ok = false;
    }
    if (ok && curl_url_get(handle, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        parsed.host = part;
        curl_free(part);
    } else {
        ok = false;
    }
    curl_url_cleanup(handle);
    return ok && !parsed.host.empty();
}

// Joins the fields in order as name=value pairs, each side percent-encoded: a = "1 2" and b =
// "x&y" give "a=1%202&b=x%26y". An encoded '&' or '=' in a value can't be taken for a separator.
std::string encodeForm(CURL* easy, const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The '=' written for each field makes the body non-empty after the first one, even if its
        // name and value are both empty, so no separator is lost.
        if (!body.empty())
            body += '&';
        char* n = curl_easy_escape(easy, name.data(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(easy, value.data(), static_cast<int>(value.size()));
        if (n != nullptr)
            body += n;
        body += '=';
        if (v != nullptr)
            body += v;
        curl_free(n);
        curl_free(v);
    }
    return body;
}

}  // namespace

// State of one transfer. curl keeps raw pointers to this block and to its errorText, so it must
// stay alive and in place as long as the easy handle exists; the entry in Impl::active ensures
// that.
struct HttpTransfer::Shared {
    // Weak, so a handle the caller keeps does not keep the client's state alive.
    std::weak_ptr<HttpClient::Impl> owner;
    // Set only while the transfer is in Impl::active; null for a refused, finished or cancelled
    // one.
    CURL* easy = nullptr;
    HttpCallback callback;
    std::string url;
    std::string body;
    std::size_t maxBodyBytes = 0;
    // Set by writeBody(), because curl itself reports only a general write error.
    bool overCap = false;
    bool mustBeLoopback = false;
    bool refusedAddress = false;
    // Cleared by cancelling, by the client's end and just before the callback; pump() skips a
    // result whose flag is already cleared.
    bool running = true;
    std::string presetError;  // a transfer refused before it started
    char errorText[CURL_ERROR_SIZE] = {};
};

struct HttpClient::Impl {
    HttpClientOptions options;
    CURLM* multi = nullptr;
    // Keyed by easy handle because that is how curl names a finished transfer.
    std::map<CURL*, std::shared_ptr<HttpTransfer::Shared>> active;
    // Refused transfers wait here for the next pump(), so they report through the callback like
    // the others.
    std::vector<std::shared_ptr<HttpTransfer::Shared>> refused;

    // Takes each easy handle out of the multi handle before either is freed, as curl requires.
    // Handles still held by callers then report not running, and their callbacks are not called.
    ~Impl() {
        for (auto& [easy, shared] : active) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            shared->easy = nullptr;
            shared->running = false;
        }
        if (multi != nullptr)
            curl_multi_cleanup(multi);
    }

    // The caller must hold its own reference to shared, since the erasures below drop the
    // client's. Clearing the callback also frees what it captured.
    void cancel(HttpTransfer::Shared& shared) {
        shared.running = false;
        shared.callback = nullptr;
        std::erase_if(refused, [&](const auto& r) { return r.get() == &shared; });
        // Null for a refused transfer and for one pump() has already taken from curl but not yet
        // delivered; clearing running is enough to stop the latter.
        if (shared.easy == nullptr)
            return;
        curl_multi_remove_handle(multi, shared.easy);
        active.erase(shared.easy);
        curl_easy_cleanup(shared.easy);
        shared.easy = nullptr;
    }
};

namespace {

// Checks the cap before appending, so the body never grows past it: with a cap of 100 and 90 bytes
// stored, 10 more fit and 11 end the transfer.
std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* shared = static_cast<HttpTransfer::Shared*>(user);
    const std::size_t bytes = size * count;
    if (shared->body.size() + bytes > shared->maxBodyBytes) {
        shared->overCap = true;
        return 0;  // ends the transfer with a write error
    }
    shared->body.append(data, bytes);
    return bytes;
}

// curl calls this after name resolution for each connection it opens, redirects included, so a
// permitted name that resolves to an outside address is still stopped here. refusedAddress lets
// pump() name the cause.
curl_socket_t openSocket(void* user, curlsocktype, curl_sockaddr* address) {
    auto* shared = static_cast<HttpTransfer::Shared*>(user);
    if (shared->mustBeLoopback && !isLoopbackAddress(&address->addr)) {
        shared->refusedAddress = true;
        return CURL_SOCKET_BAD;
    }
    // SOCK_CLOEXEC keeps programs started by this process from inheriting the connection.
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

}  // namespace

HttpTransfer::~HttpTransfer() {
    reset();
}

// Moving leaves the other handle empty, so its destructor cancels nothing.
HttpTransfer::HttpTransfer(HttpTransfer&& other) noexcept : shared_(std::move(other.shared_)) {}

// Cancels the transfer held so far before taking the new one. Without the self test, assigning a
// handle to itself would cancel its own transfer.
HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    if (this != &other) {
        reset();
        shared_ = std::move(other.shared_);
    }
    return *this;
}

bool HttpTransfer::running() const {
    return shared_ && shared_->running;
}

// Only a running transfer needs the client. If the client's state is gone, the lock fails and only
// the reference is dropped.
void HttpTransfer::reset() {
    if (shared_ && shared_->running) {
        if (auto owner = shared_->owner.lock())
            owner->cancel(*shared_);
    }
    shared_.reset();
}

// The global set-up comes before curl_multi_init(), the first other curl call of a client.
HttpClient::HttpClient(HttpClientOptions options) : impl_(std::make_shared<Impl>()) {
    initCurlOnce();
    impl_->options = std::move(options);
    impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() = default;

HttpClientOptions HttpClient::optionsFromSettings() {
    const Settings& settings = Settings::current();
    HttpClientOptions options;
    options.loopbackOnly = settings.getBool("net.loopbackOnly").valueOr(false);
    options.caFile = settings.getString("net.caFile").valueOr("");
    return options;
}

HttpLimits HttpClient::limitsFromSettings(std::string_view path, HttpLimits defaults) {
    const Settings& settings = Settings::current();
    const std::string base(path);
    HttpLimits limits = defaults;
    // At least 1 ms, because curl reads 0 as its own default for the connect time and as no limit
    // for the total time.
    limits.connectTimeoutMs =
        std::max(1, settings.getInt(base + ".connectTimeoutMs").valueOr(defaults.connectTimeoutMs));
    limits.totalTimeoutMs =
        std::max(1, settings.getInt(base + ".totalTimeoutMs").valueOr(defaults.totalTimeoutMs));
    const std::int32_t body =
        settings.getInt(base + ".maxBodyBytes").valueOr(static_cast<std::int32_t>(defaults.maxBodyBytes));
    // A negative setting becomes 0, and writeBody() then stops at the first body byte.
    limits.maxBodyBytes = static_cast<std::size_t>(std::max(0, body));
    // The clamp covers the default too: 5 becomes 3, and -1, which curl would take as unlimited,
    // becomes 0.
    limits.maxRedirects =
        std::clamp(settings.getInt(base + ".maxRedirects").valueOr(defaults.maxRedirects), 0, 3);
    return limits;
}

// client must not be null: it is dereferenced first, since the pointer is moved away below.
HttpClient& HttpClient::install(Engine& engine, std::shared_ptr<HttpClient> client) {
    HttpClient& installed = *client;
    std::weak_ptr<HttpClient> weak = client;
    engine.setService<HttpClient>(std::move(client));
    // The hook holds the client weakly, so it does not prolong its life and does nothing once it
    // is gone. The locked pointer keeps the client alive through the pump, even if a callback
    // drops the last other owner.
    engine.hooks().add(FramePhase::InputSample, [weak](Engine&, float) {
        if (auto live = weak.lock())
            live->pump();
    });
    return installed;
}

HttpClient& HttpClient::of(Engine& engine) {
    if (HttpClient* client = engine.service<HttpClient>())
        return *client;
    return install(engine, std::make_shared<HttpClient>(optionsFromSettings()));
}

// npos is the largest size, so min() picks the earlier mark, or the whole text when neither
// occurs: "h/p?x=1#y" gives "h/p".
std::string HttpClient::printable(std::string_view url) {
    return std::string(url.substr(0, std::min(url.find('?'), url.find('#'))));
}

std::string HttpClient::refusal(std::string_view url) const {
    ParsedUrl parsed;
    if (!parseUrl(url, parsed))
        return "not a usable address";
    const bool loopback = isLoopbackHost(parsed.host);
    // Tested before the scheme, so loopbackOnly also refuses https to other hosts.
    if (impl_->options.loopbackOnly && !loopback)
        return "host is not loopback";
    if (parsed.scheme == "https")
        return {};
    if (parsed.scheme == "http" && loopback)
        return {};
    return "scheme " + parsed.scheme + " is not allowed";
}

HttpTransfer HttpClient::postForm(const std::string& url, const FormFields& fields, const HttpLimits& limits,
                                  HttpCallback callback) {
    return start(url, &fields, limits, std::move(callback));
}

HttpTransfer HttpClient::get(const std::string& url, const HttpLimits& limits, HttpCallback callback) {
    return start(url, nullptr, limits, std::move(callback));
}

// Returns a running handle whether or not the address is accepted; the outcome comes from a later
// pump(). A caller that drops the returned handle cancels the transfer.
HttpTransfer HttpClient::start(const std::string& url, const FormFields* fields, const HttpLimits& limits,
                               HttpCallback callback) {
    auto shared = std::make_shared<HttpTransfer::Shared>();
    shared->owner = impl_;
    shared->callback = std::move(callback);
    shared->url = url;
    shared->maxBodyBytes = limits.maxBodyBytes;
    const std::string refused = refusal(url);
    if (!refused.empty()) {
        shared->presetError = refused;
        impl_->refused.push_back(shared);
        return HttpTransfer(shared);
    }
    ParsedUrl parsed;
    parseUrl(url, parsed);
    // Plain http got past refusal() only because its host is loopback, so its sockets are held to
    // that as well, including those opened for a redirect.
    shared->mustBeLoopback = impl_->options.loopbackOnly || parsed.scheme == "http";

    CURL* easy = curl_easy_init();
    shared->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect to plain http fails, even one to a loopback host.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // With 0 redirects a 302 reply is simply the final one, and pump() reports it as "HTTP status
    // 302".
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeoutMs));
    // Stops early when the reply declares a larger size; writeBody() enforces the cap when no size
    // is declared.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!impl_->options.caFile.empty()) {
        // CAINFO replaces curl's default bundle, so the system's certificate directory is named
        // too, to keep the usual CAs accepted.
        curl_easy_setopt(easy, CURLOPT_CAINFO, impl_->options.caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, shared.get());
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &openSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, shared.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, shared->errorText);
    if (fields != nullptr) {
        const std::string body = encodeForm(easy, *fields);
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once. A copy
        // is needed because body ends with this block.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    impl_->active[easy] = shared;
    curl_multi_add_handle(impl_->multi, easy);
    return HttpTransfer(shared);
}

// Counts a refused transfer until the next pump(). Finished ones whose callbacks are still due
// within a pump are no longer counted.
std::size_t HttpClient::inFlight() const {
    return impl_->active.size() + impl_->refused.size();
}

// Collects all results first and calls back afterwards, because a callback may start or cancel
// transfers and so change the containers walked here. Refused transfers are delivered ahead of the
// finished ones.
void HttpClient::pump() {
    std::vector<std::pair<std::shared_ptr<HttpTransfer::Shared>, HttpResult>> finished;
    for (auto& shared : impl_->refused) {
        HttpResult result;
        result.error = shared->presetError;
        finished.emplace_back(shared, std::move(result));
    }
    impl_->refused.clear();
    if (!impl_->active.empty()) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // The message belongs to curl and is invalid once the handle is removed, so its fields
            // are copied first.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            auto found = impl_->active.find(easy);
            if (found == impl_->active.end())
                continue;
            // This reference keeps the state alive after the map entry is erased.
            std::shared_ptr<HttpTransfer::Shared> shared = found->second;
            HttpResult result;
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            result.status = static_cast<std::int32_t>(status);
            // The flags are tested before the general code, since curl would describe these two
            // cases only as a failed write or a failed connect.
            if (shared->overCap || code == CURLE_FILESIZE_EXCEEDED) {
                result.error = "reply body over " + std::to_string(shared->maxBodyBytes) + " bytes";
            } else if (shared->refusedAddress) {
                result.error = "host is not loopback";
            } else if (code != CURLE_OK) {
                result.error = curl_easy_strerror(code);
                if (shared->errorText[0] != '\0')
                    result.error += std::string(": ") + shared->errorText;
            } else if (status < 200 || status > 299) {
                result.error = "HTTP status " + std::to_string(status);
            } else {
                // Only a success carries the body; an error status leaves it empty but still sets
                // result.status.
                result.body = std::move(shared->body);
            }
            curl_multi_remove_handle(impl_->multi, easy);
            curl_easy_cleanup(easy);
            // Tells a later cancel() that curl no longer has this transfer.
            shared->easy = nullptr;
            impl_->active.erase(found);
            finished.emplace_back(std::move(shared), std::move(result));
        }
    }
    for (auto& [shared, result] : finished) {
        if (!shared->running)
            continue;  // cancelled by an earlier callback of this pump
        // Cleared before the call, so the callback sees its transfer as not running and may reset
        // or reuse its handle.
        shared->running = false;
        // Moved to a local, so its captures are freed after this round even if the caller keeps
        // the handle.
        HttpCallback callback = std::move(shared->callback);
        shared->callback = nullptr;
        if (!result.ok()) {
            // The error text must not carry the query (tokens travel in bodies, never in addresses,
            // but a picture address may hold anything).
            const std::string full = shared->url;
            const std::string cut = printable(full);
            for (std::size_t at = result.error.find(full); at != std::string::npos;
                 at = result.error.find(full)) {
                result.error.replace(at, full.size(), cut);
            }
            logWarning() << "http: " << cut << ": " << result.error;
        }
        if (callback)
            callback(result);
    }
}

}  // namespace engine
