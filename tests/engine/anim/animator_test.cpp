/*
 * Exercises the animator as a layered state machine: parameters and triggers take transitions,
 * advance() moves the time of each layer and queues clip events, and deliverEvents() hands those
 * events to a single method callback. The fixture builds a new animator from a shared three-layer
 * tile definition and records the called methods in `calls` and the warnings in `log`. Tests set
 * parameters or call play(), step the time, and compare the current state, the animated properties
 * and the recorded calls.
 */
#include "engine/anim/animator.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/capturing_log_sink.hpp"

namespace engine {
namespace {

// An empty `next` means no follow-up: a non-looping state then stays at its end.
AnimatorStateDef state(std::string name, int layer, float length, bool loop, bool isDefault = false,
                       std::string next = {}) {
    AnimatorStateDef s;
    s.name = std::move(name);
    s.layer = layer;
    s.lengthSeconds = length;
    s.loop = loop;
    s.isDefault = isDefault;
    s.next = std::move(next);
    return s;
}

// `value` matters for the equality conditions only; for a bool, 1 stands for true and 0 for false.
// Trigger transitions leave it at 0.
AnimatorTransitionDef transition(std::string from, std::string to, AnimatorConditionKind kind,
                                 std::string parameter, int value = 0) {
    return AnimatorTransitionDef{std::move(from), std::move(to), kind, std::move(parameter), value};
}

// A tile's controller: blink levels, the two flashes ending in the removal call, a shine on layer 1.
AnimatorDef tileAnimator() {
    AnimatorDef def;
    def.name = "Block";
    def.parameters = {{"blink", AnimatorParameterType::Int, 0},
                      {"flash", AnimatorParameterType::Trigger, 0},
                      {"flashSpecial", AnimatorParameterType::Trigger, 0},
                      {"open", AnimatorParameterType::Bool, 0}};
    AnimatorStateDef flash = state("flash", 0, 0.6f, false);
    // With no keys, alpha runs straight from 1 to 0 over the 0.6 s, so it is 0.5 at 0.3 s.
    flash.properties = {{"alpha", 1.0f, 0.0f, {}}};
    // An event without a time fires at the end of the clip. "RemoveBlock" therefore comes at 0.6
    // s, after "HalfWay" at 0.3 s, although it is listed first.
    flash.events = {{std::nullopt, "RemoveBlock"}, {0.3f, "HalfWay"}};
    AnimatorStateDef blink1 = state("blink1", 0, 0.5f, true);
    blink1.properties = {{"alpha", 1.0f, 0.5f, {}}};
    blink1.events = {{std::nullopt, "BlinkCycle"}};
    AnimatorStateDef shine = state("blockShine", 1, 1.0f, true);
    shine.properties = {{"offsetX", 0.0f, 1.0f, {}}};
    AnimatorStateDef opening = state("opening", 0, 0.5f, false, false, "opened");
    opening.events = {{std::nullopt, "OnOpened"}};
    AnimatorStateDef fade = state("fadeInOutResult", 2, 1.0f, false, false, "hidden");
    // The keys take the place of the plain start and end values, both 0 here. Alpha climbs to 1 by
    // 0.25 s, holds until 0.75 s and is back at 0 after 1 s.
    fade.properties = {{"alpha", 0.0f, 0.0f, {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}}}};
    // "shineOff" has to stay ahead of "blockShine": layer 1 marks no default, so the order of this
    // list picks its start state.
    def.states = {state("shineOff", 1, 1.0f, true),
                  state("idle", 0, 1.0f, true, true),
                  flash,
                  blink1,
                  state("blink2", 0, 0.5f, true),
                  shine,
                  opening,
                  state("opened", 0, 1.0f, true),
                  state("hidden", 2, 1.0f, true, true),
                  fade};
    // "*" matches whatever state is playing, so both triggers can interrupt the others. No
    // transition leaves "flash", which is why later parameter changes cannot pull a tile out of
    // it.
    def.transitions = {transition("*", "flash", AnimatorConditionKind::Trigger, "flash"),
                       transition("*", "flash", AnimatorConditionKind::Trigger, "flashSpecial"),
                       transition("idle", "blink1", AnimatorConditionKind::IntEquals, "blink", 1),
                       transition("blink1", "blink2", AnimatorConditionKind::IntEquals, "blink", 2),
                       transition("blink1", "idle", AnimatorConditionKind::IntEquals, "blink", 0),
                       transition("blink2", "idle", AnimatorConditionKind::IntEquals, "blink", 0),
                       transition("idle", "opening", AnimatorConditionKind::BoolEquals, "open", 1),
                       transition("opened", "idle", AnimatorConditionKind::BoolEquals, "open", 0)};
    return def;
}

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The log keeps static state that outlives a test, and several tests count exact log
        // lines, so it is reset before the animator is built.
        Log::resetOnce();
        animator = std::make_unique<Animator>(tileAnimator());
        animator->setMethodCallback([this](const std::string& method) { calls.push_back(method); });
    }

    // Steps the time and delivers after each step. The small margin stops rounding in `t` from
    // adding a step: 0.5 s in steps of 0.1 s is five steps even if the sum lands just under 0.5. A
    // length that is not a multiple of the step is overshot, not cut short.
    void run(float seconds, float step = 0.1f) {
        for (float t = 0.0f; t + 1e-4f < seconds; t += step) {
            animator->advance(step);
            animator->deliverEvents();
        }
    }

    std::unique_ptr<Animator> animator;
    std::vector<std::string> calls;
    // Constructed with the fixture, before SetUp() runs, so warnings raised while an animator is
    // being built are caught too.
    CapturingLogSink log{LogLevel::Warning};
};

TEST_F(AnimatorTest, EachLayerStartsInItsDefaultState) {
    EXPECT_EQ(animator->layers(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(animator->currentState(0), "idle");
    EXPECT_EQ(animator->currentState(1), "shineOff");  // no default marked: the layer's first state
    EXPECT_EQ(animator->currentState(2), "hidden");
    // A layer that does not exist reads as an empty name.
    EXPECT_EQ(animator->currentState(7), "");
    EXPECT_FLOAT_EQ(animator->alpha(), 1.0f);  // nothing animates it yet
    EXPECT_FALSE(animator->property("alpha").has_value());
}

TEST_F(AnimatorTest, ClipEndEventCallsItsMethodOnceAndTheStateHoldsItsLastFrame) {
    animator->setTrigger("flash");
    // The transition is taken inside setTrigger(); no advance() is needed first.
    EXPECT_EQ(animator->currentState(0), "flash");
    EXPECT_FLOAT_EQ(animator->alpha(), 1.0f);
    // 0.5 s passes the event at 0.3 s but not the end at 0.6 s.
    run(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"HalfWay"});
    // The end is crossed early in this run and the time goes on well past it, yet the end event
    // must not fire again.
    run(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"HalfWay", "RemoveBlock"}));
    EXPECT_TRUE(animator->stateHasEnded(0));
    EXPECT_FLOAT_EQ(animator->alpha(), 0.0f);
}

TEST_F(AnimatorTest, EventsWaitForTheDeliveryCall) {
    animator->setTrigger("flash");
    // A single step over both event times, 0.3 s and 0.6 s, leaves two events waiting in time
    // order.
    animator->advance(1.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(animator->pendingEventCount(), 2u);
    animator->deliverEvents();
    EXPECT_EQ(calls, (std::vector<std::string>{"HalfWay", "RemoveBlock"}));
}

// Re-setting a trigger whose state is already playing must not restart it: a tile flashed twice is
// still removed once, at the time the first flash set.
TEST_F(AnimatorTest, RetriggeringThePlayingStateDoesNotRestartIt) {
    // The second pass uses the other trigger, which leads to the same state: what counts is the
    // target state, not which trigger was set.
    for (const char* again : {"flash", "flashSpecial"}) {
        SCOPED_TRACE(again);
        animator = std::make_unique<Animator>(tileAnimator());
        calls.clear();
        // The callback belongs to the animator, so the replacement needs its own.
        animator->setMethodCallback([this](const std::string& method) { calls.push_back(method); });
        animator->setTrigger("flash");
        run(0.4f);
        animator->setTrigger(again);
        EXPECT_EQ(animator->currentState(0), "flash");
        EXPECT_NEAR(animator->stateTime(0), 0.4f, 1e-4f);
        // 0.4 s plus 0.2 s reaches the original end at 0.6 s. A restarted flash would be at 0.2 s
        // only and "RemoveBlock" would be missing.
        run(0.2f);
        EXPECT_EQ(calls, (std::vector<std::string>{"HalfWay", "RemoveBlock"}));
        run(1.0f);
        EXPECT_EQ(calls.size(), 2u);
    }
}

TEST_F(AnimatorTest, PlayAlwaysStartsTheStateFromItsBeginning) {
    animator->play("fadeInOutResult");
    run(0.5f);
    // Unlike a repeated trigger, play() on the current state goes back from 0.5 s to 0. An unknown
    // name returns false and logs one line.
    EXPECT_TRUE(animator->play("fadeInOutResult"));
    EXPECT_FLOAT_EQ(animator->stateTime(2), 0.0f);
    EXPECT_FALSE(animator->play("nowhere"));
    EXPECT_EQ(log.lines().size(), 1u);
}

struct ParameterCase {
    std::string label;
    std::vector<std::pair<std::string, int>> sets;  // int "blink" or bool "open" (name, value)
    std::string expectedState;
};

// GoogleTest finds this overload by argument lookup and prints the label of a failing case instead
// of its raw bytes.
void PrintTo(const ParameterCase& c, std::ostream* os) {
    *os << c.label;
}

class AnimatorParameterTest : public AnimatorTest, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(AnimatorParameterTest, TransitionsFollowTheValuesInCallOrder) {
    // No time passes between the sets, so each setter must take its transition at once. Setting
    // blink to 1 and then 2 reaches "blink2" only by way of "blink1"; setting 2 straight from
    // "idle" matches nothing.
    for (const auto& [name, value] : GetParam().sets) {
        if (name == "open") {
            animator->setBool(name, value != 0);
        } else if (name == "flash") {
            // A trigger carries no value, so the 0 in its cases is a filler.
            animator->setTrigger(name);
        } else {
            animator->setInteger(name, value);
        }
    }
    EXPECT_EQ(animator->currentState(0), GetParam().expectedState);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AnimatorParameterTest,
    ::testing::Values(
        ParameterCase{"IntEntersItsState", {{"blink", 1}}, "blink1"},
        ParameterCase{"IntStepsOn", {{"blink", 1}, {"blink", 2}}, "blink2"},
        ParameterCase{"IntBackToRest", {{"blink", 1}, {"blink", 0}}, "idle"},
        ParameterCase{"NoTransitionFromThisState", {{"blink", 2}}, "idle"},
        ParameterCase{"BlinkOffThenFlash", {{"blink", 1}, {"blink", 0}, {"flash", 0}}, "flash"},
        ParameterCase{"ParameterDoesNotInterruptFlash", {{"flash", 0}, {"blink", 0}, {"blink", 1}}, "flash"},
        ParameterCase{"BoolOpens", {{"open", 1}}, "opening"},
        ParameterCase{"BoolFalseWhileIdleDoesNothing", {{"open", 0}}, "idle"}),
    [](const ::testing::TestParamInfo<ParameterCase>& info) { return info.param.label; });

TEST_F(AnimatorTest, ParameterValuesAreKeptAndWrongTypesAreLogged) {
    animator->setInteger("blink", 3);
    animator->setBool("open", true);
    EXPECT_EQ(animator->integer("blink"), 3);
    EXPECT_TRUE(animator->boolean("open"));
    animator->setBool("blink", false);   // wrong type
    animator->setInteger("missing", 1);  // unknown
    animator->setTrigger("open");        // wrong type
    EXPECT_EQ(animator->integer("blink"), 3);
    // One line for each of the three refused calls, and the stored value of "blink" stays 3.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(AnimatorTest, UnusedTriggerIsDroppedNotKeptForLater) {
    AnimatorDef def = tileAnimator();
    // Replaces the whole transition list so that the trigger is set where nothing uses it. If it
    // were kept, entering "blink1" would lead straight on to "flash".
    def.transitions = {transition("blink1", "flash", AnimatorConditionKind::Trigger, "flash"),
                       transition("idle", "blink1", AnimatorConditionKind::IntEquals, "blink", 1)};
    Animator narrow(def);
    narrow.setTrigger("flash");  // idle has no flash transition: the trigger is dropped
    narrow.setInteger("blink", 1);
    EXPECT_EQ(narrow.currentState(0), "blink1");
}

TEST_F(AnimatorTest, NonLoopingStateMovesToItsNextStateWithTheRestOfTheStep) {
    animator->setBool("open", true);
    // "opening" takes 0.5 s of this step and the remaining 0.25 s is spent in "opened".
    animator->advance(0.75f);
    animator->deliverEvents();
    EXPECT_EQ(animator->currentState(0), "opened");
    EXPECT_NEAR(animator->stateTime(0), 0.25f, 1e-5f);
    EXPECT_EQ(calls, std::vector<std::string>{"OnOpened"});
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsAtEveryCycle) {
    animator->setInteger("blink", 1);
    // 1.6 s is three full cycles of 0.5 s plus 0.1 s, hence three end events.
    run(1.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"BlinkCycle", "BlinkCycle", "BlinkCycle"}));
    EXPECT_NEAR(*animator->property("alpha"), 1.0f - 0.5f * 0.2f, 1e-4f);  // 0.1 s into a 0.5 s cycle
}

TEST_F(AnimatorTest, LayersRunIndependently) {
    // play() takes no layer: the state's name decides it, here layer 1, and layer 0 is left alone.
    animator->play("blockShine");
    animator->setTrigger("flash");
    // At 0.3 s the flash is half done, so alpha is 0.5, while the 1 s shine has moved offsetX to
    // 0.3.
    animator->advance(0.3f);
    EXPECT_EQ(animator->currentState(0), "flash");
    EXPECT_EQ(animator->currentState(1), "blockShine");
    EXPECT_NEAR(animator->alpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(animator->offsetX(), 0.3f, 1e-5f);
    animator->advance(0.5f);  // the flash holds its end; the shine goes on
    EXPECT_TRUE(animator->stateHasEnded(0));
    EXPECT_FALSE(animator->stateHasEnded(1));
    EXPECT_NEAR(animator->offsetX(), 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(animator->alpha(), 0.0f);
}

TEST_F(AnimatorTest, KeyedPropertyFadesInAndOutAndItsLastValueStays) {
    animator->play("fadeInOutResult");
    struct Sample {
        float after;
        float alpha;
    };
    // The steps add up to 0.125, 0.5 and 0.875 s: halfway up the first ramp, on the plateau, and
    // halfway down the last ramp.
    for (const Sample& s : {Sample{0.125f, 0.5f}, Sample{0.375f, 1.0f}, Sample{0.375f, 0.5f}}) {
        animator->advance(s.after);
        EXPECT_NEAR(animator->alpha(), s.alpha, 1e-5f);
    }
    animator->advance(0.5f);
    EXPECT_EQ(animator->currentState(2), "hidden");
    EXPECT_NEAR(animator->alpha(), 0.0f, 1e-5f);  // "hidden" animates nothing: the fade's end stays
}

TEST_F(AnimatorTest, BrokenDefinitionsAreReportedAndLeftOut) {
    AnimatorDef def = tileAnimator();
    def.states.push_back(state("idle", 0, 3.0f, true));  // duplicate
    def.states.push_back(state("dangling", 0, 0.5f, false, false, "nowhere"));
    def.transitions.push_back(transition("*", "ghost", AnimatorConditionKind::Trigger, "flash"));
    Animator broken(def);
    // One line for each defect: the second "idle", the `next` that names no state, and the
    // transition to an unknown state.
    EXPECT_EQ(log.lines().size(), 3u);
    // The state itself stays usable. Only its bad follow-up is dropped, so it holds its end as if
    // `next` were empty.
    broken.play("dangling");
    broken.advance(1.0f);
    EXPECT_EQ(broken.currentState(0), "dangling");
    EXPECT_TRUE(broken.stateHasEnded(0));
}

TEST_F(AnimatorTest, CallbackMayDestroyTheAnimator) {
    animator->setMethodCallback([this](const std::string& method) {
        calls.push_back(method);
        // Two events are queued when the first one destroys the animator. deliverEvents() must
        // then stop without touching its members, so "RemoveBlock" is not called.
        animator.reset();
    });
    animator->setTrigger("flash");
    animator->advance(1.0f);
    animator->deliverEvents();
    EXPECT_EQ(calls, std::vector<std::string>{"HalfWay"});
}

}  // namespace
}  // namespace engine
