#pragma once
// Opening a link in the device's browser. Only https links are opened; the browser is started with
// an argument vector (never through a shell), so nothing in a link can become a command. A run
// without a window, and every test, records the links instead of opening them.
//
// The opener is an engine service: the app installs a SystemLinkOpener for a windowed run. Where no
// opener is installed, openLink installs a RecordingLinkOpener on first use.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// Whether the text is an https link that may be handed to the browser: the scheme "https://"
// (any case), a host, no blanks or control characters, at most 2048 characters.
bool isOpenableLink(std::string_view url);

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    // Opens a link that passed isOpenableLink; false when it could not be opened.
    virtual bool open(const std::string& url) = 0;
};

// Keeps every link it is given, in order (headless runs and tests).
class RecordingLinkOpener final : public LinkOpener {
  public:
    bool open(const std::string& url) override;
    const std::vector<std::string>& links() const { return links_; }
    void clear() { links_.clear(); }

    // The engine's recording opener, installed when the engine has no opener yet; nullptr when
    // another kind of opener is installed.
    static RecordingLinkOpener* of(Engine& engine);

  private:
    std::vector<std::string> links_;
};

// Starts the desktop's URL handler ("xdg-open" by default) with the link as its only argument and
// reaps the finished children without waiting for them.
class SystemLinkOpener final : public LinkOpener {
  public:
    explicit SystemLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~SystemLinkOpener() override;
    bool open(const std::string& url) override;

  private:
    void reapFinished();

    std::string program_;
    std::vector<int> children_;
};

// Checks the link and hands it to the current engine's opener. A refused link is logged (without
// its query) and not opened; returns whether it was opened.
bool openLink(std::string_view url);

}  // namespace engine
