/*
 * Exercises the single track of a skeleton player: setAnimation() replaces the current entry,
 * addAnimation() queues behind it, and advance() moves the time. Starts, events and ends pile up
 * until deliverNotifications() passes them to the listeners. The fixture writes each notification
 * as a short text into `trace`, so whole sequences can be compared. A table of step lists fixes
 * the order rules, and the other tests cover listeners that call back into the player, time scale,
 * bad input, skins and flips.
 */
#include "engine/anim/skeleton_animation.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/capturing_log_sink.hpp"

namespace engine {
namespace {

ActorLook monsterLook() {
    ActorLook look;
    look.templatePath = "Prefab/Monsters/Test";
    look.skins = {"default", "anvil"};
    // Each entry holds a name, a length in seconds, a loop flag and events with their times. The
    // expected sequences below are worked out from these numbers, so changing a length or an event
    // time here shifts them.
    look.animations = {
        {"melee_attack", 1.0f, false, {{"melee_started", 0.25f}, {"attack_finished", 0.5f}}},
        {"idle", 0.5f, true, {{"blink", 0.25f}}},
        {"hurt", 0.5f, false, {}},
        {"walk", 0.5f, true, {}},
        // Listed out of order on purpose: events fire in time order, equal times in data order.
        {"volley", 1.0f, false, {{"third", 0.75f}, {"first", 0.25f}, {"first_b", 0.25f}, {"second", 0.5f}}},
        {"die", 1.0f, false, {{"died", 1.0f}}},
        {"flicker", 0.0f, false, {}},
    };
    return look;
}

// Notifications as short texts: "start:idle", "event:melee_attack:melee_started", "end:hurt".
std::string describe(const AnimationNotification& n) {
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // later. The return after the switch covers values outside the enum.
    switch (n.kind) {
        case AnimationNotificationKind::Start:
            return "start:" + n.animationName;
        case AnimationNotificationKind::Event:
            return "event:" + n.animationName + ":" + n.eventName;
        case AnimationNotificationKind::End:
            return "end:" + n.animationName;
    }
    return "?";
}

class SkeletonAnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Static log state outlives a test, and some tests count exact log lines.
        Log::resetOnce();
        skeleton = std::make_unique<SkeletonAnimation>(monsterLook());
        // Registered before any listener a test adds, so `trace` shows a notification before
        // another listener reacts to it.
        skeleton->addListener([this](const AnimationNotification& n) { trace.push_back(describe(n)); });
    }

    // Advances in frame steps of `step` seconds, delivering after each like the frame loop.
    void run(float seconds, float step = 0.125f) {
        // The margin guards against one step too many from rounding. The default step of 0.125 s
        // is exact in binary, as are the lengths and event times above, so events are met without
        // drift.
        for (float t = 0.0f; t + 1e-4f < seconds; t += step) {
            skeleton->advance(step);
            skeleton->deliverNotifications();
        }
    }

    // Held by pointer so that a listener can destroy the player in the middle of a delivery.
    std::unique_ptr<SkeletonAnimation> skeleton;
    std::vector<std::string> trace;
    CapturingLogSink log{LogLevel::Warning};
};

TEST_F(SkeletonAnimationTest, NothingPlaysAtLoad) {
    EXPECT_FALSE(skeleton->hasCurrent());
    EXPECT_EQ(skeleton->currentName(), "");
    EXPECT_EQ(skeleton->currentDuration(), 0.0f);
    // Time passing on an empty track must not raise anything.
    run(2.0f);
    EXPECT_TRUE(trace.empty());
}

// One action in a table case. `loop` counts for Set and Add only, and `seconds` for Advance only;
// Advance and Clear leave `name` empty.
struct Step {
    enum Kind { Set, Add, Advance, Clear } kind;
    std::string name;
    bool loop = false;
    float seconds = 0.0f;
};

Step set(std::string name, bool loop = false) {
    return {Step::Set, std::move(name), loop};
}
Step add(std::string name, bool loop = false) {
    return {Step::Add, std::move(name), loop};
}
Step advance(float seconds) {
    return {Step::Advance, "", false, seconds};
}
Step clear() {
    return {Step::Clear, "", false, 0.0f};
}

struct OrderCase {
    std::string label;
    std::vector<Step> steps;
    std::vector<std::string> expected;
    std::string currentAfter;
};

// Lets GoogleTest print the label of a failing case.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.label;
}

class NotificationOrderTest : public SkeletonAnimationTest,
                              public ::testing::WithParamInterface<OrderCase> {};

TEST_P(NotificationOrderTest, DeliversInTheOrderTheyHappened) {
    const OrderCase& c = GetParam();
    for (const auto& step : c.steps) {
        switch (step.kind) {
            case Step::Set:
                skeleton->setAnimation(step.name, step.loop);
                break;
            case Step::Add:
                skeleton->addAnimation(step.name, step.loop);
                break;
            case Step::Advance:
                skeleton->advance(step.seconds);
                break;
            case Step::Clear:
                skeleton->clearTrack();
                break;
        }
        // Delivering after each action, not just after advance(), also brings out what the set,
        // add and clear calls raise themselves.
        skeleton->deliverNotifications();
    }
    EXPECT_EQ(trace, c.expected);
    EXPECT_EQ(skeleton->currentName(), c.currentAfter);
}

// A replaced entry notifies its end if it was unfinished and not looping, but a loop ends only
// when a queued entry takes over. Time left over carries on: a 1.3 s step uses 1 s for
// "melee_attack" and puts 0.3 s into "idle", past its event at 0.25 s. In the case queued behind a
// loop, "walk" stands at 0.25 s of 0.5 s, so the 0.5 s step spends half on finishing the cycle and
// half inside "hurt", which has therefore not ended.
INSTANTIATE_TEST_SUITE_P(
    Rules, NotificationOrderTest,
    ::testing::Values(
        OrderCase{"OnceThenLoopingIdle",
                  {set("melee_attack"), add("idle", true), advance(0.25f), advance(0.25f), advance(0.25f),
                   advance(0.25f)},
                  {"start:melee_attack", "event:melee_attack:melee_started",
                   "event:melee_attack:attack_finished", "end:melee_attack", "start:idle"},
                  "idle"},
        OrderCase{"EndWithNothingQueued",
                  {set("hurt"), advance(0.25f), advance(0.25f), advance(1.0f)},
                  {"start:hurt", "end:hurt"},
                  "hurt"},
        OrderCase{
            "LargeStepCrossesTheEndIntoTheQueuedEntry",
            {set("melee_attack"), add("idle", true), advance(1.3f)},
            {"start:melee_attack", "event:melee_attack:melee_started", "event:melee_attack:attack_finished",
             "end:melee_attack", "start:idle", "event:idle:blink"},
            "idle"},
        OrderCase{"OneStepOverSeveralEventsFiresThemInTimeOrder",
                  {set("volley"), advance(0.8f)},
                  {"start:volley", "event:volley:first", "event:volley:first_b", "event:volley:second",
                   "event:volley:third"},
                  "volley"},
        OrderCase{"EventAtTheEndFiresBeforeTheEnd",
                  {set("die"), advance(2.0f)},
                  {"start:die", "event:die:died", "end:die"},
                  "die"},
        // The wall's spikes replace a monster's attack with its hurt animation: the turn only goes on
        // at the attack's end, so the replaced attack must still notify it.
        OrderCase{
            "ReplacedUnfinishedEntryNotifiesItsEnd",
            {set("melee_attack"), add("idle", true), advance(0.5f), set("hurt"), add("idle", true),
             advance(0.5f)},
            {"start:melee_attack", "event:melee_attack:melee_started", "event:melee_attack:attack_finished",
             "end:melee_attack", "start:hurt", "end:hurt", "start:idle"},
            "idle"},
        OrderCase{"ReplacedEntryDropsItsLaterEvents",
                  {set("volley"), advance(0.3f), set("hurt")},
                  {"start:volley", "event:volley:first", "event:volley:first_b", "end:volley", "start:hurt"},
                  "hurt"},
        OrderCase{"ReplacedLoopingEntryNotifiesNoEnd",
                  {set("walk", true), advance(0.3f), set("melee_attack")},
                  {"start:walk", "start:melee_attack"},
                  "melee_attack"},
        OrderCase{"LoopingEntryFiresEventsEachCycleAndNoEnd",
                  {set("idle", true), advance(0.5f), advance(0.5f), advance(0.5f), advance(0.1f)},
                  {"start:idle", "event:idle:blink", "event:idle:blink", "event:idle:blink"},
                  "idle"},
        OrderCase{"EntryThatAlreadyEndedNotifiesNoSecondEnd",
                  {set("hurt"), advance(1.0f), set("idle", true)},
                  {"start:hurt", "end:hurt", "start:idle"},
                  "idle"},
        OrderCase{"QueuedBehindALoopStartsAtTheEndOfTheCycle",
                  {set("walk", true), advance(0.25f), add("hurt"), advance(0.5f)},
                  {"start:walk", "end:walk", "start:hurt"},
                  "hurt"},
        OrderCase{"SetDropsQueuedEntriesThatNeverStarted",
                  {set("melee_attack"), add("idle", true), set("hurt"), advance(1.0f)},
                  {"start:melee_attack", "end:melee_attack", "start:hurt", "end:hurt"},
                  "hurt"},
        OrderCase{"AddOntoAnEndedEntryStartsAtOnce",
                  {set("hurt"), advance(1.0f), add("idle", true)},
                  {"start:hurt", "end:hurt", "start:idle"},
                  "idle"},
        OrderCase{"SeveralQueuedEntriesPlayInTurn",
                  {set("hurt"), add("hurt"), add("idle", true), advance(0.75f), advance(0.4f)},
                  {"start:hurt", "end:hurt", "start:hurt", "end:hurt", "start:idle"},
                  "idle"},
        OrderCase{"ZeroLengthEntryEndsOnTheFirstStep",
                  {set("flicker"), add("idle", true), advance(0.01f)},
                  {"start:flicker", "end:flicker", "start:idle"},
                  "idle"},
        OrderCase{"ClearTrackEndsAnUnfinishedEntry",
                  {set("hurt"), add("idle", true), clear(), advance(1.0f)},
                  {"start:hurt", "end:hurt"},
                  ""}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.label; });

TEST_F(SkeletonAnimationTest, NotificationsWaitForTheDeliveryCall) {
    skeleton->setAnimation("melee_attack", false);
    // One step over the whole 1 s attack. The four waiting notifications are the start, raised by
    // setAnimation(), two events and the end.
    skeleton->advance(2.0f);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(skeleton->pendingCount(), 4u);
    skeleton->deliverNotifications();
    EXPECT_EQ(trace.size(), 4u);
    EXPECT_EQ(skeleton->pendingCount(), 0u);
}

TEST_F(SkeletonAnimationTest, EndIsNotifiedWhileTheEntryIsStillCurrentWithNothingQueued) {
    std::string currentAtEnd;
    skeleton->addListener([&](const AnimationNotification& n) {
        if (n.kind == AnimationNotificationKind::End)
            currentAtEnd = skeleton->currentName();
    });
    skeleton->setAnimation("hurt", false);
    run(1.0f);
    EXPECT_EQ(currentAtEnd, "hurt");
    EXPECT_TRUE(skeleton->currentHasEnded());
    // 1 s has passed, but the time stops at the 0.5 s length because nothing was queued to take
    // over.
    EXPECT_FLOAT_EQ(skeleton->currentTime(), 0.5f);
}

// A relay that plays the next animation when one ends (the hero's "entry" then idle, the battle's
// reactions) must see its own calls notified in order on the next delivery, not lost or reordered.
TEST_F(SkeletonAnimationTest, NotificationsRaisedByAListenerComeWithTheNextDelivery) {
    skeleton->addListener([&](const AnimationNotification& n) {
        if (n.kind == AnimationNotificationKind::Event && n.eventName == "attack_finished") {
            // Called while the attack is unfinished and "idle" is queued, so this ends the attack,
            // drops the old queue and starts "hurt", all in the middle of a delivery.
            skeleton->setAnimation("hurt", false);
            skeleton->addAnimation("idle", true);
        }
    });
    skeleton->setAnimation("melee_attack", false);
    skeleton->addAnimation("idle", true);
    // 0.6 s passes both attack events, at 0.25 s and 0.5 s, but not the end at 1 s.
    skeleton->advance(0.6f);
    skeleton->deliverNotifications();
    EXPECT_EQ(trace.back(), "event:melee_attack:attack_finished");
    // No time passes between the two deliveries: this one brings only what the listener's own
    // calls raised during the first. Passing those on within the first delivery would break the
    // check above.
    skeleton->deliverNotifications();
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 2], "end:melee_attack");
    EXPECT_EQ(trace.back(), "start:hurt");
}

TEST_F(SkeletonAnimationTest, TimeScaleZeroFreezesEverything) {
    skeleton->setAnimation("melee_attack", false);
    skeleton->addAnimation("idle", true);
    skeleton->deliverNotifications();  // the start comes from the call itself
    // A scale of 0 stops the time without dropping the current entry or the queue, so play resumes
    // from the same point below.
    skeleton->setTimeScale(0.0f);
    run(5.0f);
    EXPECT_EQ(trace, std::vector<std::string>{"start:melee_attack"});
    EXPECT_EQ(skeleton->currentTime(), 0.0f);
    EXPECT_EQ(skeleton->currentName(), "melee_attack");

    skeleton->setTimeScale(1.0f);
    // Had any of the frozen 5 s counted, the attack would not be at its event at 0.25 s now.
    run(0.25f);
    EXPECT_EQ(trace.back(), "event:melee_attack:melee_started");
}

TEST_F(SkeletonAnimationTest, TimeScaleMultipliesTheStepAndBadValuesFreeze) {
    struct Case {
        float scale;
        float expectedTime;
    };
    // The 0.25 s step becomes 0.5 s at scale 2 and 0.125 s at scale 0.5. A negative or NaN scale
    // counts as 0.
    for (const Case& c : {Case{2.0f, 0.5f}, Case{0.5f, 0.125f}, Case{-1.0f, 0.0f}, Case{NAN, 0.0f}}) {
        // Setting the animation again starts it from 0, so the cases do not add up.
        skeleton->setAnimation("melee_attack", false);
        skeleton->setTimeScale(c.scale);
        skeleton->advance(0.25f);
        EXPECT_FLOAT_EQ(skeleton->currentTime(), c.expectedTime) << "scale " << c.scale;
    }
}

TEST_F(SkeletonAnimationTest, BadStepsAreIgnored) {
    skeleton->setAnimation("melee_attack", false);
    // A NaN or infinite step that got into the stored time would stay there through all later
    // sums, so such steps must be refused before they are added.
    for (float dt : {0.0f, -1.0f, NAN, INFINITY}) skeleton->advance(dt);
    EXPECT_EQ(skeleton->currentTime(), 0.0f);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationIsLoggedAndIgnored) {
    skeleton->setAnimation("idle", true);
    skeleton->deliverNotifications();
    // Both calls return false and log a line, and leave the playing entry and the queue as they
    // were.
    EXPECT_FALSE(skeleton->setAnimation("dance", false));
    EXPECT_FALSE(skeleton->addAnimation("dance", true));
    skeleton->deliverNotifications();
    EXPECT_EQ(skeleton->currentName(), "idle");
    EXPECT_EQ(skeleton->queuedCount(), 0u);
    EXPECT_EQ(trace, std::vector<std::string>{"start:idle"});
    ASSERT_EQ(log.lines().size(), 2u);
    // The message names the template, the call and the animation, which is enough to find the bad
    // data.
    EXPECT_NE(log.lines()[0].find("Prefab/Monsters/Test: setAnimation: unknown animation \"dance\""),
              std::string::npos);
}

TEST_F(SkeletonAnimationTest, CurrentEntryReportsNameDurationAndLoop) {
    skeleton->setAnimation("walk", true);
    EXPECT_EQ(skeleton->currentName(), "walk");
    EXPECT_FLOAT_EQ(skeleton->currentDuration(), 0.5f);
    EXPECT_TRUE(skeleton->currentLoops());
    // One and a half cycles of 0.5 s: the time wraps and reads 0.25 s.
    skeleton->advance(0.75f);
    EXPECT_FLOAT_EQ(skeleton->currentTime(), 0.25f);
}

TEST_F(SkeletonAnimationTest, VeryLongStepOverALoopDoesNotFloodEvents) {
    skeleton->setAnimation("idle", true);
    // A million seconds is two million cycles of "idle", each with a "blink" event. The limit
    // leaves room for the start and 1000 more notifications, and the time must still land inside
    // one cycle.
    skeleton->advance(1.0e6f);
    EXPECT_LE(skeleton->pendingCount(), 1001u);
    EXPECT_GE(skeleton->currentTime(), 0.0f);
    EXPECT_LT(skeleton->currentTime(), 0.5f);
}

TEST_F(SkeletonAnimationTest, SkinIsClearedThenSetByNameAndUnknownSkinsAreLogged) {
    EXPECT_EQ(skeleton->skin(), "");
    EXPECT_TRUE(skeleton->setSkin("anvil"));
    EXPECT_EQ(skeleton->skin(), "anvil");
    skeleton->clearSkin();
    EXPECT_EQ(skeleton->skin(), "");
    EXPECT_TRUE(skeleton->setSkin("default"));
    // A refused name keeps the skin set before it and logs the only line of this test.
    EXPECT_FALSE(skeleton->setSkin("gold"));
    EXPECT_EQ(skeleton->skin(), "default");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SkeletonAnimationTest, FlipsAreIndependent) {
    skeleton->setFlip(true, false);
    EXPECT_TRUE(skeleton->flipX());
    EXPECT_FALSE(skeleton->flipY());
    // Each call sets both flags, so the earlier horizontal flip does not linger.
    skeleton->setFlip(false, true);
    EXPECT_FALSE(skeleton->flipX());
    EXPECT_TRUE(skeleton->flipY());
}

TEST_F(SkeletonAnimationTest, ListenersRunInOrderAndCanBeRemovedMidDelivery) {
    std::vector<std::string> calls;
    // Declared ahead of both listeners because the first one captures it by reference. It gets its
    // real value when the second listener is added, before any delivery runs.
    SkeletonAnimation::ListenerId second = 0;
    skeleton->addListener([&](const AnimationNotification&) {
        calls.push_back("first");
        // The removal must count at once: the second listener is skipped even for the notification
        // being delivered now.
        skeleton->removeListener(second);
    });
    second = skeleton->addListener([&](const AnimationNotification&) { calls.push_back("second"); });
    skeleton->setAnimation("hurt", false);
    skeleton->deliverNotifications();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(SkeletonAnimationTest, ListenerMayDestroyThePlayer) {
    int calls = 0;
    skeleton->addListener([&](const AnimationNotification&) {
        ++calls;
        // Four notifications are waiting when the first one destroys the player. The delivery must
        // stop there without touching the player again, so the other three are lost and the count
        // stays at 1.
        skeleton.reset();
    });
    skeleton->setAnimation("melee_attack", false);
    skeleton->advance(2.0f);
    skeleton->deliverNotifications();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(skeleton, nullptr);
}

}  // namespace
}  // namespace engine
