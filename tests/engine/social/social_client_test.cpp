/*
 * Exercises the local and offline social clients without a network, plus the choice between them.
 * Requests take a callback that is answered when the client is pumped, so each test makes a call,
 * pumps, then looks at the result. The last test changes the process-wide settings and client
 * factory and puts both back at its end.
 */
#include "engine/social/social_client.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

// A fixed user with two friends; the expected replies below are built from these values.
LocalSocialClient::Account account() {
    LocalSocialClient::Account made;
    made.userId = "1001";
    made.name = "Ann Local";
    made.friends = {{"2002", "Bo"}, {"3003", "Cy"}};
    made.pictureBase = "http://127.0.0.1:9/pic";
    made.token = Secret<std::string>("tok-local-secret");
    return made;
}

TEST(SocialClient, LocalAnswersComeOnTheNextPumpAndFollowTheAccount) {
    LocalSocialClient client(account());
    bool initialized = false;
    client.Init([&] { initialized = true; }, nullptr);
    // The callback must not run inside the call itself, so callers can rely on getting their
    // answer later.
    EXPECT_FALSE(initialized);
    client.pump();
    EXPECT_TRUE(initialized);

    std::optional<LoginResult> login;
    client.LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                    [&](const LoginResult& r) { login = r; });
    // Login too takes effect only with the pump, not when it is requested.
    EXPECT_FALSE(client.IsLoggedIn());
    client.pump();
    ASSERT_TRUE(login);
    EXPECT_TRUE(client.IsLoggedIn());
    ASSERT_TRUE(client.CurrentAccessToken());
    EXPECT_EQ(client.CurrentAccessToken()->userId, "1001");

    struct Case {
        std::string path;
        GraphMethod method;
        std::string expected;  // raw reply, or "" for an error
    };
    // "me" stands for the logged-in user, so its picture ends in 1001.png, while a friend's id in
    // the path gives that friend's picture. The address is pictureBase, a slash, the id and
    // ".png".
    const Case cases[] = {
        {"/me?fields=id,friends.limit(100).fields(id)", GraphMethod::GET,
         R"({"friends":{"data":[{"id":"2002"},{"id":"3003"}]},"id":"1001"})"},
        {"/me/picture?g&width=128&height=128&redirect=false", GraphMethod::GET,
         R"({"data":{"url":"http://127.0.0.1:9/pic/1001.png"}})"},
        {"/2002/picture?g&redirect=false", GraphMethod::GET,
         R"({"data":{"url":"http://127.0.0.1:9/pic/2002.png"}})"},
        {"/me/scores", GraphMethod::POST, R"({"success":true})"},
        {"/unknown", GraphMethod::GET, ""},
    };
    for (const Case& c : cases) {
        std::optional<GraphResult> got;
        client.API(c.path, c.method, [&](const GraphResult& r) { got = r; }, {});
        client.pump();
        // Guards the dereferences below: without an answer the optional is empty.
        ASSERT_TRUE(got) << c.path;
        if (c.expected.empty()) {
            EXPECT_FALSE(got->error.empty()) << c.path;
        } else {
            // Both sides are parsed first, so the order of keys and the spacing do not matter.
            EXPECT_EQ(nlohmann::json::parse(got->rawResult), nlohmann::json::parse(c.expected)) << c.path;
        }
    }
    client.LogOut();
    EXPECT_FALSE(client.CurrentAccessToken());
}

TEST(SocialClient, TheTokenIsRedactedAndTheOfflineClientNeverLogsIn) {
    // Has to exist before the line is logged in order to capture it.
    CapturingLogSink log;
    LocalSocialClient client(account());
    // Nothing has been requested from the client yet; making the account and the client is enough
    // for the token to be left out of the log.
    Log::info("token tok-local-secret leaked");
    EXPECT_FALSE(log.contains("tok-local-secret"));

    OfflineSocialClient offline;
    std::optional<LoginResult> login;
    offline.LogInWithReadPermissions({"public_profile"}, [&](const LoginResult& r) { login = r; });
    offline.pump();
    ASSERT_TRUE(login);
    // The offline client still answers a login, with an error, so a caller waiting for its
    // callback is not left hanging.
    EXPECT_FALSE(login->error.empty());
    EXPECT_FALSE(offline.IsLoggedIn());
    EXPECT_FALSE(offline.CurrentAccessToken());
}

TEST(SocialClient, TheSettingsPickTheClientAndAFactoryWins) {
    auto settings = Settings::fromText(
        R"({"secrets":{"socialToken":"tok-from-settings"},"social":{"client":"local","local":{"userId":"77","name":"Dee","friends":{"88":"Eve"}}}})",
        "test");
    ASSERT_TRUE(settings);
    // Comes before the two fromSettings calls, which take no argument and read the current
    // settings.
    Settings::setCurrent(*settings);
    const LocalSocialClient::Account fromSettings = LocalSocialClient::accountFromSettings();
    EXPECT_EQ(fromSettings.userId, "77");
    ASSERT_EQ(fromSettings.friends.size(), 1u);
    EXPECT_EQ(fromSettings.friends[0].id, "88");
    EXPECT_EQ(fromSettings.token.reveal(), "tok-from-settings");
    EXPECT_NE(dynamic_cast<LocalSocialClient*>(SocialClient::fromSettings().get()), nullptr);

    auto offline = std::make_shared<OfflineSocialClient>();
    // The settings still name the local client here, so getting the offline one shows that the
    // factory takes precedence.
    SocialClient::setFactory([offline] { return offline; });
    {
        // Made after the factory is set, and gone again before the factory is removed.
        Engine engine;
        EXPECT_EQ(&SocialClient::of(engine), offline.get());
    }
    SocialClient::setFactory(nullptr);
    Settings::setCurrent(Settings());
    // With no factory and empty settings the choice falls to the offline client.
    EXPECT_NE(dynamic_cast<OfflineSocialClient*>(SocialClient::fromSettings().get()), nullptr);
}

}  // namespace
}  // namespace engine
