/*
 * Runs the HTTP client against a local test server and checks that a callback receives either a
 * complete good answer or an error with an empty body. Transfers advance only while the client is
 * pumped, so the helpers pump in a loop until the handle is no longer running. The handle owns the
 * transfer: dropping it cancels the request and its callback, which is why tests keep it in a
 * local variable while they wait. Addresses are checked before any connection is made, and even
 * those refusals are delivered by a later pump.
 */
#include "engine/net/http_client.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/log/capturing_log_sink.hpp"
#include "tests/support/TestBackend.hpp"

namespace engine {
namespace {

using test_support::BackendFault;
using test_support::TestBackend;

const std::vector<std::string> kKeys = {"key0aaaa", "key1bbbb", "key2cccc", "key3dddd", "key4eeee"};

// Pumps until the transfer has finished (bounded by the wall clock: a hung transfer fails the test).
void pumpUntilDone(HttpClient& client, const HttpTransfer& transfer) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (transfer.running() && std::chrono::steady_clock::now() < until) {
        client.pump();
        // The short sleep leaves the processor to the server between pumps instead of spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT leaves only this helper, not the test that called it. After a timeout
    // fetch() therefore returns an empty optional, which its callers check before using the
    // result.
    ASSERT_FALSE(transfer.running()) << "transfer did not finish";
}

std::optional<HttpResult> fetch(HttpClient& client, const std::string& url, HttpLimits limits = {}) {
    std::optional<HttpResult> got;
    // The callback writes to a local by reference. The handle is declared after that local and so
    // is destroyed first, which ends the callback before its target disappears.
    HttpTransfer transfer = client.get(url, limits, [&](const HttpResult& result) { got = result; });
    pumpUntilDone(client, transfer);
    return got;
}

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(backend.start()); }
    // The server is declared before the client, so the client and its connections are torn down
    // first.
    TestBackend backend{kKeys};
    HttpClient client{HttpClientOptions{.loopbackOnly = true, .caFile = {}}};
};

TEST_F(HttpClientTest, EveryTransportFaultIsAnErrorWithoutBody) {
    backend.setFile("small", "0123456789");
    backend.setFile("big", std::string(5000, 'x'));
    backend.setRedirect("moved", "http://127.0.0.1:1/plain");
    HttpLimits tight;
    // The cap lies between the two files: 10 bytes pass, 5000 do not.
    tight.maxBodyBytes = 1000;
    tight.totalTimeoutMs = 300;
    struct Case {
        const char* what;
        std::string path;
        BackendFault fault;
        HttpLimits limits;
        bool ok;
    };
    // Copied from the tight limits, so the redirect count is the only difference between the two
    // redirect cases.
    HttpLimits withRedirects = tight;
    withRedirects.maxRedirects = 3;
    const Case cases[] = {
        {"a small file", "/pic/small", BackendFault::None, tight, true},
        {"a missing file (404)", "/pic/none", BackendFault::None, tight, false},
        {"a body over the cap", "/pic/big", BackendFault::None, tight, false},
        {"a redirect when none is allowed", "/pic/moved", BackendFault::None, tight, false},
        {"a redirect to another scheme", "/pic/moved", BackendFault::None, withRedirects, false},
    };
    for (const Case& c : cases) {
        backend.setFault(c.fault);
        const auto result = fetch(client, backend.baseUrl() + c.path, c.limits);
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->ok(), c.ok) << c.what << ": " << result->error;
        // A failed transfer must not hand over the part of a body it did receive, nor the page
        // sent along with an error status.
        EXPECT_EQ(result->body, c.ok ? "0123456789" : "") << c.what;
    }
    // Faults of the backend's own answers: 500 page, closed connection, a reply too slow.
    const BackendFault faults[] = {BackendFault::Status500, BackendFault::CloseConnection,
                                   BackendFault::SlowReply};
    // Five times the total timeout of 300 ms, so the slow reply has to end by timeout and not by
    // its answer arriving.
    backend.setSlowReplyMs(1500);
    for (BackendFault fault : faults) {
        backend.setFault(fault);
        std::optional<HttpResult> got;
        HttpTransfer transfer = client.postForm(backend.baseUrl() + "/fbfriendsdata", {{"a", "b"}}, tight,
                                                [&](const HttpResult& result) { got = result; });
        pumpUntilDone(client, transfer);
        ASSERT_TRUE(got);
        EXPECT_FALSE(got->ok()) << static_cast<int>(fault);
        EXPECT_TRUE(got->body.empty());
    }
}

TEST_F(HttpClientTest, FormFieldsTravelInOrderAndSpecialCharactersSurvive) {
    // The value contains characters that form encoding uses itself: & separates fields, + means a
    // blank and % starts an escape. Each must be escaped on sending; an unescaped "%20", for
    // example, would arrive as a blank instead of three characters.
    const FormFields fields = {{"data", "{\"a\":\"x&y+z%20 w\"}"}, {"friends", "null"}, {"ver", "288"}};
    std::optional<HttpResult> got;
    HttpTransfer transfer = client.postForm(backend.baseUrl() + "/fbfriendsdata", fields, {},
                                            [&](const HttpResult& result) { got = result; });
    pumpUntilDone(client, transfer);
    const auto requests = backend.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The comparison covers the sequence as well as names and values, so reordered fields fail
    // too.
    EXPECT_EQ(requests[0].fields, fields);
}

TEST_F(HttpClientTest, RefusedAddressesFailOnTheNextPumpWithoutAnyConnect) {
    const char* refused[] = {
        "https://example.invalid/get/baner.json",  // not loopback while loopbackOnly is on
        "ftp://127.0.0.1/file",
        "not an address",
    };
    for (const char* url : refused) {
        bool called = false;
        HttpTransfer transfer = client.get(url, {}, [&](const HttpResult& result) {
            called = true;
            EXPECT_FALSE(result.ok());
        });
        EXPECT_FALSE(called) << "answers come on a later pump, not inside the call";
        // One pump is enough, because a refused address has no network work to wait for.
        client.pump();
        EXPECT_TRUE(called) << url;
    }
    // Plain http is for loopback only, also without loopbackOnly.
    HttpClient open{HttpClientOptions{}};
    EXPECT_FALSE(open.refusal("http://10.1.2.3/").empty());
    EXPECT_TRUE(open.refusal("http://127.0.0.1:8080/").empty());
    EXPECT_TRUE(open.refusal("https://example.invalid/").empty());
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(HttpClientTest, DroppingTheHandleCancelsTheTransferAndItsCallback) {
    backend.setFault(BackendFault::SlowReply);
    backend.setSlowReplyMs(300);
    bool called = false;
    {
        HttpTransfer transfer = client.postForm(backend.baseUrl() + "/fbfriendsdata", {}, {},
                                                [&](const HttpResult&) { called = true; });
        // Pumping once before the handle is dropped makes sure that a running transfer is
        // cancelled, not one that has yet to begin.
        client.pump();
        EXPECT_EQ(client.inFlight(), 1u);
    }
    EXPECT_EQ(client.inFlight(), 0u);
    // The wait of 500 ms is longer than the reply delay of 300 ms, so an answer that survived the
    // cancellation would show up within it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) client.pump();
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ErrorsAreLoggedWithoutTheQuery) {
    CapturingLogSink log;
    // The token sits in the query, so the log may name the path, which helps to find the fault,
    // but has to stop before the question mark.
    const auto result = fetch(client, backend.baseUrl() + "/pic/none?access_token=SECRETTOKEN");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, "HTTP status 404");
    EXPECT_TRUE(log.contains("/pic/none"));
    EXPECT_FALSE(log.contains("SECRETTOKEN"));
}

TEST(HttpClientTls, TrustComesOnlyFromTheCaFileAndTheHostMustMatch) {
    // Uses its own server instead of the fixture's, since TLS is chosen at construction and two
    // clients with different CA files are needed.
    TestBackend backend(kKeys, /*tls=*/true);
    ASSERT_TRUE(backend.start());
    backend.setFile("small", "tls body");
    const std::string path = "/pic/small";

    HttpClient trusting{
        HttpClientOptions{.loopbackOnly = true, .caFile = backend.certificateFile().string()}};
    const auto trusted = fetch(trusting, backend.baseUrl() + path);
    ASSERT_TRUE(trusted);
    EXPECT_TRUE(trusted->ok()) << trusted->error;
    EXPECT_EQ(trusted->body, "tls body");

    // The certificate names 127.0.0.1 only.
    const auto wrongHost = fetch(trusting, "https://localhost:" + std::to_string(backend.port()) + path);
    ASSERT_TRUE(wrongHost);
    EXPECT_FALSE(wrongHost->ok());

    // With no CA file the same server certificate is rejected, although the address and host are
    // those that worked above.
    HttpClient untrusting{HttpClientOptions{.loopbackOnly = true, .caFile = {}}};
    const auto untrusted = fetch(untrusting, backend.baseUrl() + path);
    ASSERT_TRUE(untrusted);
    EXPECT_FALSE(untrusted->ok());
    // Only the first fetch counts: the other two fail during the TLS handshake, before a request
    // with this path is sent.
    EXPECT_EQ(backend.requestCount(path), 1u);
}

}  // namespace
}  // namespace engine
