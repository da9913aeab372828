#pragma once
// A local stand-in of the game's backend and banner server for tests: cpp-httplib on 127.0.0.1 at a
// free port, on its own thread, plain HTTP or TLS with a certificate made at run time. It speaks the
// backup and records exchanges exactly as the client must (form fields in order, version, signed
// data both ways), keeps one backup per registered account, serves a banner catalog and pictures,
// records every request, and misbehaves on demand. The game never links it.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace test_support {

// How the backend answers the next backup or records request (None: as the protocol says).
enum class BackendFault {
    None,
    WrongHash,           // one digit of the reply's hash changed
    UpperCaseHash,       // the right digest in capitals
    IndexFive,           // signed with index 5 (no such key)
    IndexMinusOne,       // signed with index -1
    OtherAccountData,    // another account's stored data, correctly signed
    EmptyData,           // "data" is "{}"
    TruncatedJson,       // the reply cut in the middle
    OverCapBody,         // a body far past any cap
    TopLevelArray,       // a JSON array instead of an object
    FriendsNotList,      // "friends" is an object
    FractionNumbers,     // data "gold" is 12.5
    HugeNumbers,         // data "gold" is 2^33
    NullTexts,           // "username" and data "power_strike" are null
    OutOfRangeValue,     // data "bob_rank" is 99
    WrongWeaponForHero,  // data "bob_weapon" is "katana"
    SlowReply,           // waits slowReplyMs before answering
    Status500,           // an error page with status 500
    CloseConnection,     // closes the connection without a reply
    RedirectToHttp,      // a redirect to a plain http address
    OldVersion,          // {"type":"oldver"}
};

struct RecordedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;  // form fields in their order
    std::string rawBody;
};

class TestBackend {
  public:
    struct Account {
        std::string userId;
        std::string name;
        // The account's stored backup (a data object); empty until one is uploaded or set.
        nlohmann::ordered_json data;
        std::int32_t kills[3] = {0, 0, 0};  // bob, hunter, crashgirl (records replies)
    };

    // Signs with these five keys (the test's settings hold the same).
    explicit TestBackend(std::vector<std::string> keys, bool tls = false);
    ~TestBackend();
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    // Binds 127.0.0.1 at a free port and serves on a thread; false when that failed.
    bool start();
    void stop();

    // "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT".
    std::string baseUrl() const;
    int port() const { return port_; }
    // The PEM file of the TLS certificate (TLS mode only), for "net.caFile".
    const std::filesystem::path& certificateFile() const { return certificateFile_; }

    // An account reached by its access token.
    void addAccount(const std::string& token, Account account);
    std::optional<Account> account(const std::string& userId) const;
    void setStoredData(const std::string& userId, nlohmann::ordered_json data);

    // The reply type of the next backups: "load" when a backup is stored, else "new"; a forced type
    // wins while set (empty: the rule).
    void forceReplyType(std::string type);
    void setFault(BackendFault fault);
    void setSlowReplyMs(int ms) { slowReplyMs_ = ms; }
    // The key index the replies are signed with (default 2).
    void setReplyIndex(int index) { replyIndex_ = index; }

    // Banner server: the catalog text at "/get/baner.json" and files under "/pic/NAME".
    void setCatalog(std::string text);
    void setFile(const std::string& name, std::string bytes, std::string contentType = "image/png");
    // "/pic/NAME" answers with a redirect to this address.
    void setRedirect(const std::string& name, std::string location);

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount(const std::string& path) const;

    // What the backend found wrong with the last backup request; empty when it was sound.
    std::string lastRejection() const;

    static std::string md5(const std::string& text);

  private:
    struct Server;
    std::string handleBackup(const RecordedRequest& request, int& status);
    std::string handleRecords(const RecordedRequest& request, int& status);
    nlohmann::ordered_json friendEntries(const nlohmann::json& friends, const RecordedRequest& request,
                                         bool kills);
    std::string signedReply(const std::string& type, const std::string& dataText, const std::string& username,
                            nlohmann::ordered_json friends);

    std::vector<std::string> keys_;
    bool tls_;
    std::unique_ptr<Server> server_;
    std::thread thread_;
    int port_ = -1;
    std::filesystem::path certificateFile_;

    mutable std::mutex mutex_;
    std::map<std::string, std::string> tokens_;  // token -> user id
    std::map<std::string, Account> accounts_;
    std::string forcedType_;
    BackendFault fault_ = BackendFault::None;
    std::atomic<int> slowReplyMs_{1500};
    int replyIndex_ = 2;
    std::string catalog_;
    std::map<std::string, std::pair<std::string, std::string>> files_;
    std::map<std::string, std::string> redirects_;
    std::vector<RecordedRequest> requests_;
    std::string lastRejection_;
};

}  // namespace test_support
