#include "tests/support/TestBackend.hpp"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>

#include "engine/crypto/md5.hpp"

namespace test_support {
namespace {

std::string urlDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // The bound lets an escape through only with both its digits present: "%41" becomes
            // "A", while a cut-off "%4" at the end is copied as it stands.
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Keeps the order and any repeated names, since the handlers compare the whole list of names.
// "a=1&b" gives (a, 1) and (b, empty); a trailing "&" adds a field with an empty name, and an
// empty body gives no fields.
std::vector<std::pair<std::string, std::string>> parseForm(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start <= body.size() && !body.empty()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string part = body.substr(start, end - start);
        const std::size_t eq = part.find('=');
        fields.emplace_back(urlDecode(part.substr(0, eq)),
                            eq == std::string::npos ? "" : urlDecode(part.substr(eq + 1)));
        start = end + 1;
    }
    return fields;
}

std::string readBody(const httplib::ContentReader& reader) {
    std::string body;
    reader([&](const char* data, std::size_t length) {
        body.append(data, length);
        // Returning false ends the reading, so a body stops growing once it has reached 8 MiB
        // (8388608 bytes).
        return body.size() < (8u << 20);
    });
    return body;
}

// Finds the first field of that name, or null. The pointer leads into `request` and is valid only
// as long as that lives.
const std::string* field(const RecordedRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.fields) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

// A self-signed certificate for IP 127.0.0.1 only (so "localhost" does not match it).
struct Certificate {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    // Both free functions accept null, so a certificate that was only half made is cleaned up as
    // well.
    ~Certificate() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

void addExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject, as it signs itself.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    // Position -1 appends. The certificate takes a copy, so the extension made here still has to
    // be freed.
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

bool makeCertificate(Certificate& made, const std::filesystem::path& pemFile) {
    made.key = EVP_EC_gen("P-256");
    made.cert = X509_new();
    if (made.key == nullptr || made.cert == nullptr)
        return false;
    // The version field counts from zero: 2 stands for X.509 v3, the version that has extensions.
    X509_set_version(made.cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(made.cert), 1);
    // Valid from an hour ago until a day from now, so a slightly different clock does not make it
    // look not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(made.cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made.cert), 24 * 3600);
    X509_set_pubkey(made.cert, made.key);
    X509_NAME* name = X509_get_subject_name(made.cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("test backend"), -1, -1, 0);
    X509_set_issuer_name(made.cert, name);
    addExtension(made.cert, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(made.cert, NID_key_usage, "critical,keyCertSign,digitalSignature");
    addExtension(made.cert, NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes after every field and extension is set, because the signature covers them all;
    // a later change would invalidate it.
    if (X509_sign(made.cert, made.key, EVP_sha256()) == 0)
        return false;
    FILE* file = std::fopen(pemFile.c_str(), "w");
    if (file == nullptr)
        return false;
    // Only the certificate goes into the file, not the key; a client can load it as its trust
    // root.
    PEM_write_X509(file, made.cert);
    std::fclose(file);
    return true;
}

}  // namespace

// Members are destroyed in reverse order, so the server goes before the certificate and key it was
// made with.
struct TestBackend::Server {
    Certificate certificate;
    std::unique_ptr<httplib::Server> http;
};

// `keys` needs at least five entries: handleBackup accepts the indexes 0 to 4 and picks the key
// without a bounds check.
TestBackend::TestBackend(std::vector<std::string> keys, bool tls) : keys_(std::move(keys)), tls_(tls) {}

TestBackend::~TestBackend() {
    // The server thread has to end first, as its handlers use the members of this object.
    stop();
    if (!certificateFile_.empty())
        std::filesystem::remove(certificateFile_);
}

std::string TestBackend::md5(const std::string& text) {
    return engine::md5Hex(text);
}

bool TestBackend::start() {
    server_ = std::make_unique<Server>();
    if (tls_) {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test processes apart, the counter several backends within
        // one process.
        certificateFile_ =
            std::filesystem::temp_directory_path() /
            ("pd-backend-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".pem");
        if (!makeCertificate(server_->certificate, certificateFile_))
            return false;
        server_->http =
            std::make_unique<httplib::SSLServer>(server_->certificate.cert, server_->certificate.key);
    } else {
        server_->http = std::make_unique<httplib::Server>();
    }
    httplib::Server& http = *server_->http;
    http.set_read_timeout(5, 0);
    http.set_write_timeout(5, 0);
    // Logs the request before any fault or check, so refused and failed requests show up in
    // requests() too. The lock covers only the log; the handler goes on with its own copy.
    auto record = [this](const httplib::Request& req, const std::string& body) {
        RecordedRequest request;
        request.method = req.method;
        request.path = req.path;
        request.rawBody = body;
        if (req.method == "POST")
            request.fields = parseForm(body);
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        return request;
    };
    // Returns true when the fault has already made the whole reply, so the route must stop there.
    // The fault is copied out under the lock, since sleeping with `mutex_` held would block every
    // other use of the backend. SlowReply returns false: the ordinary reply follows after the
    // delay.
    auto transportFault = [this](httplib::Response& res) {
        BackendFault fault;
        {
            std::lock_guard lock(mutex_);
            fault = fault_;
        }
        switch (fault) {
            case BackendFault::SlowReply:
                std::this_thread::sleep_for(std::chrono::milliseconds(slowReplyMs_.load()));
                return false;
            case BackendFault::Status500:
                res.status = 500;
                res.set_content("<html>Internal Server Error</html>", "text/html");
                return true;
            case BackendFault::CloseConnection:
                // Promises 1000 bytes, then the provider fails at its first call, so the
                // connection breaks off with the body incomplete.
                res.set_content_provider(1000, "application/json",
                                         [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                return true;
            case BackendFault::RedirectToHttp:
                res.set_redirect("http://127.0.0.1:1/elsewhere");
                return true;
            // The remaining faults concern the content of a reply and are applied in handleBackup,
            // signedReply and handleRecords.
            default:
                return false;
        }
    };
    http.Post("/fbuserdata_android",
              [this, record, transportFault](const httplib::Request& req, httplib::Response& res,
                                             const httplib::ContentReader& reader) {
                  // Read here: the library refuses url-encoded bodies over 8 KiB before routing.
                  const RecordedRequest request = record(req, readBody(reader));
                  if (transportFault(res))
                      return;
                  int status = 200;
                  const std::string body = handleBackup(request, status);
                  res.status = status;
                  res.set_content(body, "application/json");
              });
    http.Post("/fbfriendsdata",
              [this, record, transportFault](const httplib::Request& req, httplib::Response& res,
                                             const httplib::ContentReader& reader) {
                  // Read here: the library refuses url-encoded bodies over 8 KiB before routing.
                  const RecordedRequest request = record(req, readBody(reader));
                  if (transportFault(res))
                      return;
                  int status = 200;
                  const std::string body = handleRecords(request, status);
                  res.status = status;
                  res.set_content(body, "application/json");
              });
    http.Get("/get/baner.json", [this, record](const httplib::Request& req, httplib::Response& res) {
        record(req, req.body);
        // Taken only after record(), which locks the same mutex for itself.
        std::lock_guard lock(mutex_);
        if (catalog_.empty()) {
            res.status = 404;
            return;
        }
        res.set_content(catalog_, "application/json");
    });
    http.Get(R"(/pic/(.+))", [this, record](const httplib::Request& req, httplib::Response& res) {
        record(req, req.body);
        // The part of the path after "/pic/", slashes included: "/pic/a/b.png" gives "a/b.png".
        const std::string name = req.matches[1];
        std::lock_guard lock(mutex_);
        // A redirect wins over a file set under the same name.
        if (auto redirect = redirects_.find(name); redirect != redirects_.end()) {
            res.set_redirect(redirect->second);
            return;
        }
        auto found = files_.find(name);
        if (found == files_.end()) {
            res.status = 404;
            return;
        }
        res.set_content(found->second.first, found->second.second.c_str());
    });
    // The system picks a free port. Binding happens before the thread starts, so a failure can be
    // returned from here and baseUrl() knows the port.
    port_ = http.bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        return false;
    // The loop below waits until the server is really running, so that a request or a stop() right
    // after start() does not come too early.
    thread_ = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void TestBackend::stop() {
    // Nothing is there to stop when start() was not called or gave up early; the checks also make
    // a second call harmless.
    if (server_ && server_->http)
        server_->http->stop();
    if (thread_.joinable())
        thread_.join();
}

std::string TestBackend::baseUrl() const {
    // The address is written as an IP because that is the only name the certificate carries.
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

void TestBackend::addAccount(const std::string& token, Account account) {
    std::lock_guard lock(mutex_);
    // The id has to be read before the next line moves the account away.
    tokens_[token] = account.userId;
    accounts_[account.userId] = std::move(account);
}

std::optional<TestBackend::Account> TestBackend::account(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    auto found = accounts_.find(userId);
    if (found == accounts_.end())
        return std::nullopt;
    return found->second;
}

void TestBackend::setStoredData(const std::string& userId, nlohmann::ordered_json data) {
    std::lock_guard lock(mutex_);
    // An unknown id creates an account here, but without a token, so no request can act for it
    // until addAccount gives it one.
    accounts_[userId].userId = userId;
    accounts_[userId].data = std::move(data);
}

void TestBackend::forceReplyType(std::string type) {
    std::lock_guard lock(mutex_);
    // Holds for all later backup replies; an empty type returns the choice to handleBackup.
    forcedType_ = std::move(type);
}

void TestBackend::setFault(BackendFault fault) {
    std::lock_guard lock(mutex_);
    fault_ = fault;
}

void TestBackend::setCatalog(std::string text) {
    std::lock_guard lock(mutex_);
    catalog_ = std::move(text);
}

void TestBackend::setFile(const std::string& name, std::string bytes, std::string contentType) {
    std::lock_guard lock(mutex_);
    files_[name] = {std::move(bytes), std::move(contentType)};
}

void TestBackend::setRedirect(const std::string& name, std::string location) {
    std::lock_guard lock(mutex_);
    redirects_[name] = std::move(location);
}

std::vector<RecordedRequest> TestBackend::requests() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the test can look through it while the server goes on logging.
    return requests_;
}

std::size_t TestBackend::requestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& request : requests_) n += request.path == path ? 1 : 0;
    return n;
}

std::string TestBackend::lastRejection() const {
    std::lock_guard lock(mutex_);
    return lastRejection_;
}

// Looks up each listed friend and builds its public entry. Items without a text id and ids without
// an account are skipped, so the result can be shorter than the list; anything but an array gives
// an empty one. The caller must hold `mutex_`.
nlohmann::ordered_json TestBackend::friendEntries(const nlohmann::json& friends,
                                                  const RecordedRequest& request, bool kills) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    if (!friends.is_array())
        return entries;
    const std::string* level = field(request, "currentLevel");
    for (const auto& item : friends) {
        if (!item.is_object() || !item.contains("id") || !item["id"].is_string())
            continue;
        auto found = accounts_.find(item["id"].get<std::string>());
        if (found == accounts_.end())
            continue;
        const Account& friendAccount = found->second;
        const nlohmann::ordered_json& data = friendAccount.data;
        // A value the friend has not saved counts as 0, also when there is no saved data at all.
        auto value = [&](const char* key) {
            return data.is_object() && data.contains(key) ? data[key] : nlohmann::ordered_json(0);
        };
        nlohmann::ordered_json entry;
        entry["fbid"] = friendAccount.userId;
        entry["fbName"] = friendAccount.name;
        entry["lastLevelPointer"] = value("lastLevelPointer");
        entry["recordBlocksNumber"] = value("recordBlocksNumber");
        entry["recordDamageNumber"] = value("recordDamageNumber");
        entry["recordSurvivalMonsters"] = value("recordSurvivalMonsters");
        if (level != nullptr) {
            // With currentLevel "7" the key is "missionScore7"; unlike the values above it is left
            // out when the friend has no such score.
            const std::string key = "missionScore" + *level;
            if (data.is_object() && data.contains(key))
                entry[key] = data[key];
        }
        if (kills) {
            entry["bob_kills"] = friendAccount.kills[0];
            entry["hunter_kills"] = friendAccount.kills[1];
            entry["crashgirl_kills"] = friendAccount.kills[2];
        }
        entries.push_back(entry);
    }
    return entries;
}

// Builds the reply and signs it with the key at `replyIndex_`; the caller must hold `mutex_`. The
// hash runs over the data text, the key, the index and the type in that order, so for index 2 and
// type "load" it is md5(data + third key + "2" + "load").
std::string TestBackend::signedReply(const std::string& type, const std::string& dataText,
                                     const std::string& username, nlohmann::ordered_json friends) {
    int index = replyIndex_;
    std::string hash =
        md5(dataText + keys_.at(static_cast<std::size_t>(index)) + std::to_string(index) + type);
    std::string data = dataText;
    nlohmann::ordered_json reply;
    switch (fault_) {
        case BackendFault::WrongHash:
            // Swaps the first digit for one that surely differs: "0" becomes "1", anything else
            // "0".
            hash[0] = hash[0] == '0' ? '1' : '0';
            break;
        case BackendFault::UpperCaseHash:
            for (char& c : hash) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            break;
        case BackendFault::IndexFive:
            // The hash was made with the real index and stays, so only the index sent is out of
            // range.
            index = 5;
            break;
        case BackendFault::IndexMinusOne:
            index = -1;
            break;
        case BackendFault::EmptyData:
            data = "{}";
            // Signed anew, so that the hash fits and the missing content is the only thing wrong.
            hash = md5(data + keys_.at(static_cast<std::size_t>(index)) + std::to_string(index) + type);
            break;
        default:
            break;
    }
    reply["type"] = type;
    // Sent as a JSON string, not as a nested object, so the receiver gets exactly the text that
    // was hashed.
    reply["data"] = data;
    reply["index"] = index;
    reply["hash"] = hash;
    reply["username"] = username;
    reply["friends"] = std::move(friends);
    if (fault_ == BackendFault::FriendsNotList)
        reply["friends"] = nlohmann::ordered_json::object();
    if (fault_ == BackendFault::NullTexts)
        reply["username"] = nullptr;
    if (fault_ == BackendFault::TopLevelArray)
        return nlohmann::ordered_json::array({reply}).dump();
    std::string text = reply.dump();
    if (fault_ == BackendFault::TruncatedJson)
        text = text.substr(0, text.size() / 2);
    if (fault_ == BackendFault::OverCapBody)
        text += std::string(4 << 20, ' ');
    return text;
}

// Checks the request step by step, noting the first failure for lastRejection() and answering 400,
// then stores or loads the save. Holds `mutex_` throughout, as the helpers it calls need.
std::string TestBackend::handleBackup(const RecordedRequest& request, int& status) {
    std::lock_guard lock(mutex_);
    lastRejection_.clear();
    auto reject = [&](std::string why) {
        lastRejection_ = std::move(why);
        status = 400;
        return std::string("{\"error\":\"bad request\"}");
    };
    std::vector<std::string> names;
    for (const auto& [name, value] : request.fields) names.push_back(name);
    std::vector<std::string> expected = {"data", "friends", "index", "hash", "ver", "access_token"};
    // The optional level belongs between "friends" and "index".
    if (field(request, "currentLevel") != nullptr)
        expected.insert(expected.begin() + 2, "currentLevel");
    // A missing, extra, repeated or misplaced field fails here. After this check each expected
    // field exists, which is why the lines below use field() without testing for null.
    if (names != expected)
        return reject("fields out of order");
    if (*field(request, "ver") != "288")
        return reject("version");
    const std::string& indexText = *field(request, "index");
    if (indexText.size() != 1 || indexText[0] < '0' || indexText[0] > '4')
        return reject("index");
    const int index = indexText[0] - '0';
    const std::string& dataText = *field(request, "data");
    // Unlike the hash of a reply, this one does not include a type: for index 3 it is md5(data +
    // fourth key + "3").
    if (md5(dataText + keys_[static_cast<std::size_t>(index)] + indexText) != *field(request, "hash")) {
        return reject("hash");
    }
    auto token = tokens_.find(*field(request, "access_token"));
    if (token == tokens_.end())
        return reject("token");
    const nlohmann::ordered_json data = nlohmann::ordered_json::parse(dataText, nullptr, false);
    // Text that does not parse gives a discarded value and fails as a non-object. The save must
    // also name the account that the token belongs to.
    if (!data.is_object() || !data.contains("fbid") || data["fbid"] != token->second)
        return reject("fbid");
    if (fault_ == BackendFault::OldVersion)
        return "{\"type\":\"oldver\"}";
    // A list that does not parse is not refused: friendEntries treats it as no friends.
    const nlohmann::json friends = nlohmann::json::parse(*field(request, "friends"), nullptr, false);

    Account& own = accounts_[token->second];
    std::string type = forcedType_;
    // Without a forced type, an account with a save gets "load" and one without gets "new".
    if (type.empty())
        type = own.data.is_object() && !own.data.empty() ? "load" : "new";
    nlohmann::ordered_json replyData = data;
    // "load" sends back the stored save and leaves it alone. Any other type stores the uploaded
    // data and echoes it, and so does a forced "load" when nothing is stored yet.
    if (type == "load" && own.data.is_object() && !own.data.empty()) {
        replyData = own.data;
    } else {
        own.data = data;
    }
    if (fault_ == BackendFault::OtherAccountData) {
        // If several other accounts have a save, the last one visited is sent. This and the faults
        // below change only the reply, not what is stored.
        for (const auto& [id, other] : accounts_) {
            if (id != own.userId && other.data.is_object() && !other.data.empty())
                replyData = other.data;
        }
    }
    // These values are changed before signing, so the hash is right and the client has to notice
    // the value itself.
    if (fault_ == BackendFault::FractionNumbers)
        replyData["gold"] = 12.5;
    if (fault_ == BackendFault::HugeNumbers)
        replyData["gold"] = 8589934592LL;
    if (fault_ == BackendFault::NullTexts)
        replyData["power_strike"] = nullptr;
    if (fault_ == BackendFault::OutOfRangeValue)
        replyData["bob_rank"] = 99;
    if (fault_ == BackendFault::WrongWeaponForHero)
        replyData["bob_weapon"] = "katana";
    return signedReply(type, replyData.dump(), own.name, friendEntries(friends, request, false));
}

// Answers with the friends' records, kill counts included, in a reply that carries no hash. As in
// handleBackup the lock is held throughout, for friendEntries and `accounts_`.
std::string TestBackend::handleRecords(const RecordedRequest& request, int& status) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [name, value] : request.fields) names.push_back(name);
    std::vector<std::string> expected = {"friends", "ver", "user_fbid", "access_token"};
    if (field(request, "currentLevel") != nullptr)
        expected.insert(expected.begin() + 1, "currentLevel");
    // Looked up before the names are checked, so the token field may still be absent and needs its
    // own test.
    auto token =
        field(request, "access_token") ? tokens_.find(*field(request, "access_token")) : tokens_.end();
    // The order matters: once the names match, user_fbid is known to exist, and the token is valid
    // before its account id is read.
    if (names != expected || token == tokens_.end() || *field(request, "user_fbid") != token->second) {
        lastRejection_ = "records request";
        status = 400;
        return "{}";
    }
    if (fault_ == BackendFault::OldVersion)
        return "{\"type\":\"oldver\"}";
    const nlohmann::json friends = nlohmann::json::parse(*field(request, "friends"), nullptr, false);
    nlohmann::ordered_json reply;
    reply["type"] = "records";
    reply["username"] = accounts_[token->second].name;
    reply["friends"] = friendEntries(friends, request, true);
    if (fault_ == BackendFault::FriendsNotList)
        reply["friends"] = "none";
    if (fault_ == BackendFault::NullTexts)
        reply["username"] = nullptr;
    std::string text = reply.dump();
    if (fault_ == BackendFault::TruncatedJson)
        text = text.substr(0, text.size() / 2);
    if (fault_ == BackendFault::TopLevelArray)
        text = "[" + text + "]";
    return text;
}

}  // namespace test_support
