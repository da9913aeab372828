/*
 * Schedules named calls on components and runs engine frames to see when they fire. A call belongs
 * to the component that made it: it can be cancelled by name or together with the owner's others,
 * and it ends when the owner is destroyed. Time advances only through runFrame(), so the tests
 * control exactly which frame reaches a delay. Calls due in the same frame run by their due time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {
namespace {

// A power of two is exact in binary floating point, so adding up steps causes no rounding error
// and 0.5 s is exactly 32 frames.
constexpr float kStep = 1.0f / 64.0f;

class Caller : public Component {
  public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Pong() { calls.push_back("Pong"); }
};

class DelayedCallsTest : public ::testing::Test {
  protected:
    Engine engine;
    CurrentEngineScope scope{engine};
    // A reference into the world: after destroyNow() neither it nor the component may be used
    // again.
    GameObject& object = engine.world().createObject("caller");
    Caller& caller = object.addComponent<Caller>();

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.runFrame(kStep);
        }
    }
};

TEST_F(DelayedCallsTest, RunsOnceAtTheFirstFrameThatReachesItsTime) {
    caller.invoke("Ping", 0.5f, &Caller::Ping);
    // After 31 frames 31/64 = 0.484 s have passed, just short of 0.5; frame 32 reaches the time
    // exactly, and that already counts as due.
    frames(31);
    EXPECT_TRUE(caller.calls.empty());
    EXPECT_TRUE(caller.isInvoking("Ping"));
    frames(1);
    EXPECT_EQ(caller.calls, std::vector<std::string>{"Ping"});
    EXPECT_FALSE(caller.isInvoking("Ping"));
    frames(40);
    EXPECT_EQ(caller.calls.size(), 1u);
}

TEST_F(DelayedCallsTest, ZeroDelayRunsInTheNextFrameNotTheCurrentOne) {
    // A frame runs first, so the delay is counted from a running clock and not from the very
    // start.
    frames(1);
    caller.invoke("Ping", 0.0f, &Caller::Ping);
    EXPECT_TRUE(caller.calls.empty());
    frames(1);
    EXPECT_EQ(caller.calls.size(), 1u);
}

TEST_F(DelayedCallsTest, CancelByNameLeavesTheOthers) {
    caller.invoke("Ping", 0.25f, &Caller::Ping);
    caller.invoke("Pong", 0.25f, &Caller::Pong);
    caller.cancelInvoke("Ping");
    // 20 frames are 0.3125 s, past the delay of 0.25 s, so a call that was not cancelled would
    // have run.
    frames(20);
    EXPECT_EQ(caller.calls, std::vector<std::string>{"Pong"});
}

TEST_F(DelayedCallsTest, CancelAllEndsEveryCallOfTheOwnerOnly) {
    GameObject& other = engine.world().createObject("other");
    Caller& otherCaller = other.addComponent<Caller>();
    caller.invoke("Ping", 0.1f, &Caller::Ping);
    caller.invoke("Pong", 0.1f, &Caller::Pong);
    // The same name on another owner: cancelling has to go by owner, not by name alone.
    otherCaller.invoke("Ping", 0.1f, &Caller::Ping);
    caller.cancelAllInvokes();
    frames(10);
    EXPECT_TRUE(caller.calls.empty());
    EXPECT_EQ(otherCaller.calls.size(), 1u);
}

TEST_F(DelayedCallsTest, CallsDieWithTheirOwner) {
    caller.invoke("Ping", 0.1f, &Caller::Ping);
    bool ranAfterDestroy = false;
    caller.invoke("lambda", 0.1f, [&] { ranAfterDestroy = true; });
    engine.world().destroyNow(object);
    frames(20);
    EXPECT_FALSE(ranAfterDestroy);
    // Nothing is left in the queue, so the calls were removed and not just skipped when their time
    // came.
    EXPECT_EQ(engine.delayedCalls().pendingCount(), 0u);
}

TEST_F(DelayedCallsTest, DueCallsRunEarliestFirstAndACallCanCancelALaterOne) {
    std::vector<std::string> order;
    // The later call is registered first, so the order seen below has to come from the due times
    // and not from registration.
    caller.invoke("late", 0.2f, [&] { order.push_back("late"); });
    caller.invoke("early", 0.1f, [&] {
        order.push_back("early");
        caller.cancelInvoke("late");
    });
    // One long frame passes both delays at once. The cancellation made by the first call must
    // still stop the second, although that was already due when the frame began.
    engine.runFrame(0.5f);
    EXPECT_EQ(order, std::vector<std::string>{"early"});
}

TEST_F(DelayedCallsTest, CallsRunOnInactiveObjects) {
    caller.invoke("Ping", 0.1f, &Caller::Ping);
    // Deactivating an object does not pause its delayed calls; to stop them they have to be
    // cancelled.
    object.setActive(false);
    frames(10);
    EXPECT_EQ(caller.calls.size(), 1u);
}

}  // namespace
}  // namespace engine
