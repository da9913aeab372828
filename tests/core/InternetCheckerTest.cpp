// The connectivity probe: its outcomes with an injected probe, and the in-process TCP probe
// against listeners on 127.0.0.1 that the test opens itself.

#include "core/InternetChecker.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/log/capturing_log_sink.hpp"
#include "tests/core/RunFixture.hpp"

namespace {

using engine::ProbeState;
using run_fixture::RunFixture;

// The scenario and the fake probe come from RunFixture. Tests set the probe's answers first and
// then call startChecker, because the checker may settle in the very frame in which it starts.
class InternetCheckerTest : public RunFixture {
  protected:
    // A scene with just a checker; it starts in the first frame.
    InternetChecker& startChecker() {
        scenario->engine().scenes().registerScene("_probe", [](engine::World& world) {
            world.createObject("InternetChecker").addComponent<InternetChecker>();
        });
        scenario->startScene("_probe");
        scenario->runFrames(1);
        return *scenario->findComponent<InternetChecker>();
    }
};

// Each case plays one course of events: an outcome at the start, an answer some seconds later, or
// no answer at all. All must end with the checker no longer pending and its result copied to the
// LevelManager.
TEST_F(InternetCheckerTest, EveryOutcomeEndsAsConnectedOrNot) {
    struct Case {
        const char* what;
        ProbeState atStart;
        float answerAfter;  // seconds after the start; negative: never
        ProbeState answer;
        bool connected;
        const char* logged;
    };
    const Case cases[] = {
        {"no network", ProbeState::Failed, -1.0f, ProbeState::Pending, false, "No network"},
        {"answered at once", ProbeState::Reached, -1.0f, ProbeState::Pending, true, "Ping time: "},
        {"reply after 9.9 s", ProbeState::Pending, 9.9f, ProbeState::Reached, true, "Ping time: "},
        {"failed later", ProbeState::Pending, 3.0f, ProbeState::Failed, false, "Ping failed"},
        {"no reply", ProbeState::Pending, -1.0f, ProbeState::Pending, false, "Ping timeout..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartRun();
        // Starts from the opposite of the expected result, so a checker that never writes the flag
        // can't pass by luck.
        LevelManager::Instance().hasInternet = !c.connected;
        // The counter is cleared for each case, so the final check for exactly one start also
        // rules out a retry within that case.
        probe->starts = 0;
        probe->startState = c.atStart;
        probe->pollState = ProbeState::Pending;
        // Must exist before the checker starts, because "No network" can be logged in its first
        // frame.
        engine::CapturingLogSink log;
        InternetChecker& checker = startChecker();
        const float started = checker.pingStartTime;
        EXPECT_EQ(probe->address, "127.0.0.1");
        EXPECT_EQ(probe->port, 9);

        if (c.answerAfter >= 0.0f) {
            // Runs up to the moment of the answer while the probe still says pending. For the 9.9
            // s case this stops just short of the ten-second limit, and the checker must still be
            // waiting.
            scenario->runUntil([&] { return scenario->clock().time() - started >= c.answerAfter; }, 2000);
            EXPECT_FALSE(checker.isConnected);
            EXPECT_TRUE(checker.Pending());
            probe->pollState = c.answer;
        }
        // Longer than the timeout, so a case without an answer has given up by the end. The reply
        // after 9.9 s is followed to about 20.4 s, which shows that passing the limit later
        // doesn't overturn a success.
        scenario->runSeconds(10.5f);
        EXPECT_EQ(checker.isConnected, c.connected);
        EXPECT_EQ(LevelManager::Instance().hasInternet, c.connected);
        EXPECT_FALSE(checker.Pending());
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
        EXPECT_EQ(probe->starts, 1);
    }
}

TEST_F(InternetCheckerTest, TheTimeoutFallsAtTenSeconds) {
    engine::CapturingLogSink log;
    InternetChecker& checker = startChecker();
    const float started = checker.pingStartTime;
    scenario->runUntil([&] { return !checker.Pending(); }, 2000, "probe given up");
    // The clock moves in whole frames, so the timeout can be noticed slightly after ten seconds.
    // Two frames of tolerance cover that.
    EXPECT_NEAR(scenario->clock().time() - started, 10.0f, 2 * scenario->stepSeconds());
    EXPECT_EQ(log.count("Ping timeout..."), 1u);
}

// Settings without an address for the probe are treated as no connection. The checker must settle
// at once and never start the probe. The settings have to be replaced before the scene starts.
TEST_F(InternetCheckerTest, MissingProbeSettingsMeanNotConnected) {
    auto settings = engine::Settings::fromText(R"({"secrets": {}})", "no-probe.json");
    engine::Settings::setCurrent(std::move(*settings));
    InternetChecker& checker = startChecker();
    EXPECT_FALSE(checker.isConnected);
    EXPECT_FALSE(checker.Pending());
    EXPECT_EQ(probe->starts, 0);
}

// A TCP port on 127.0.0.1: listening, or bound without listening (connects are refused).
class LocalPort {
  public:
    // The address leaves the port at 0, so the system picks a free one and getsockname reads back
    // which. This avoids clashes with ports already in use.
    explicit LocalPort(bool listening) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Without this call the port stays reserved but takes no connections, so a connect to it
        // is refused.
        if (listening)
            ::listen(socket_, 4);
    }
    ~LocalPort() { ::close(socket_); }
    int port() const { return port_; }

  private:
    int socket_ = -1;
    int port_ = 0;
};

// Polls until the attempt ends; a local connect ends within a few polls.
engine::ProbeStatus finish(engine::TcpReachabilityProbe& probe, engine::ProbeStatus status) {
    // The limit keeps a stuck attempt from hanging the test: the status then stays pending and the
    // caller's comparison fails. A status that is already final is returned without any poll.
    for (int i = 0; i < 100000 && status.state == ProbeState::Pending; ++i) status = probe.poll();
    return status;
}

// A refusal is itself a reply from the host, so it counts as reached. Failed is left for attempts
// that can't be made, such as port 70000, which is above the highest port, 65535.
TEST(TcpReachabilityProbeTest, AnAnswerEvenARefusalProvesReachability) {
    // Both sockets must stay open until the loop ends, or their ports could be closed or reused by
    // others.
    LocalPort listening(true);
    LocalPort refusing(false);
    struct Case {
        const char* what;
        std::string address;
        int port;
        ProbeState outcome;
    };
    const Case cases[] = {
        {"accepted", "127.0.0.1", listening.port(), ProbeState::Reached},
        {"refused", "127.0.0.1", refusing.port(), ProbeState::Reached},
        {"not numeric", "example.invalid", 80, ProbeState::Failed},
        {"empty", "", 80, ProbeState::Failed},
        {"port out of range", "127.0.0.1", 70000, ProbeState::Failed},
        {"port zero", "127.0.0.1", 0, ProbeState::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TcpReachabilityProbe probe;
        const engine::ProbeStatus status = finish(probe, probe.start(c.address, c.port));
        EXPECT_EQ(status.state, c.outcome) << status.detail;
        if (c.outcome == ProbeState::Failed) {
            EXPECT_FALSE(status.detail.empty());
        }
        EXPECT_EQ(probe.poll().state, ProbeState::Failed);  // nothing left in flight
    }
}

}  // namespace
