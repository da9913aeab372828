#pragma once
// HTTP transfers on the libcurl multi interface, as an engine service. Starting a transfer never
// blocks; the frame hook that install() adds drives every transfer a little each frame and calls the
// finished transfers' callbacks on the main thread, in the order they finished.
//
// Rules every transfer follows:
// - https only, plus plain http to a loopback host (127.0.0.0/8, [::1], localhost);
// - the peer's certificate and host name are always verified (no switch); `caFile` adds a CA;
// - `loopbackOnly` refuses every other host before any connect, also after a redirect;
// - a non-2xx status, a time-out, too many redirects and a body over the cap are errors;
// - errors are logged with the address cut before its query; bodies and form values never are.
// The limits are measured on the wall clock (libcurl's own timers), not on the game clock.
//
// Destroying a transfer's handle cancels it: its callback is never called.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Engine;

struct HttpLimits {
    std::int32_t connectTimeoutMs = 10'000;
    std::int32_t totalTimeoutMs = 30'000;
    std::size_t maxBodyBytes = 1 << 20;
    std::int32_t maxRedirects = 0;
};

struct HttpResult {
    // Empty on success; otherwise what went wrong, without the address's query.
    std::string error;
    std::int32_t status = 0;
    std::string body;
    bool ok() const { return error.empty(); }
};

using HttpCallback = std::function<void(const HttpResult& result)>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

class HttpClient;

// Owns one transfer; moving keeps it, destroying or reset() cancels it when still running.
class HttpTransfer {
  public:
    HttpTransfer() = default;
    ~HttpTransfer();
    HttpTransfer(HttpTransfer&& other) noexcept;
    HttpTransfer& operator=(HttpTransfer&& other) noexcept;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // True from the start until the callback has been called (or the transfer was cancelled).
    bool running() const;
    void reset();

    // The transfer's state, shared with the client (defined in the source).
    struct Shared;

  private:
    friend class HttpClient;
    explicit HttpTransfer(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    std::shared_ptr<Shared> shared_;
};

struct HttpClientOptions {
    bool loopbackOnly = false;
    std::string caFile;  // an extra CA bundle file (PEM); empty for the system's CAs only
};

class HttpClient {
  public:
    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Options from the settings: "net.loopbackOnly" (bool) and "net.caFile" (text).
    static HttpClientOptions optionsFromSettings();
    // Limits from the settings object at `path` ("net.backend", "net.pictures", ...): its
    // "connectTimeoutMs", "totalTimeoutMs", "maxBodyBytes" and "maxRedirects" (redirects at most 3),
    // each falling back to `defaults`.
    static HttpLimits limitsFromSettings(std::string_view path, HttpLimits defaults);

    // The engine's client, made from the settings with a frame hook that pumps it, on first use.
    static HttpClient& of(Engine& engine);
    // Installs this client as the engine's and adds its pump hook.
    static HttpClient& install(Engine& engine, std::shared_ptr<HttpClient> client);

    // A form post, fields URL-encoded in the given order.
    HttpTransfer postForm(const std::string& url, const FormFields& fields, const HttpLimits& limits,
                          HttpCallback callback);
    HttpTransfer get(const std::string& url, const HttpLimits& limits, HttpCallback callback);

    // Drives the transfers without waiting and delivers finished ones' callbacks.
    void pump();
    std::size_t inFlight() const;

    // The address cut before its query and fragment, for log lines and error texts.
    static std::string printable(std::string_view url);
    // Why this address may not be fetched; empty when it may.
    std::string refusal(std::string_view url) const;

    // The client's state (defined in the source).
    struct Impl;

  private:
    HttpTransfer start(const std::string& url, const FormFields* fields, const HttpLimits& limits,
                       HttpCallback callback);
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine
