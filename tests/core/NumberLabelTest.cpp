// The counting label: step sequences, the speed and overflow guards, the prefix, the layout text
// it leaves alone, and the battle's counter tick.

#include "core/NumberLabel.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/label.hpp"
#include "tests/core/PopupTestRun.hpp"

namespace {

// firstShown needs to hold only the beginning of a count. The name becomes part of the test's
// name, so it may contain only letters, digits and underscores.
struct StepCase {
    const char* name;
    std::int32_t from;
    std::int32_t to;
    std::int32_t speed;
    // The numbers shown on the first frames.
    std::vector<std::int32_t> firstShown;
};

// Counts from `from` to `to` as the label does, frame by frame, checking that it never passes the
// target; returns every number shown.
std::vector<std::int32_t> countAll(std::int32_t from, std::int32_t to, std::int32_t speed) {
    std::vector<std::int32_t> shown;
    std::int32_t number = from;
    // The frame limit ends a count that never arrives, which would otherwise loop forever; the
    // caller then sees a last number that is not the target.
    for (int frame = 0; frame < 100000 && number != to; ++frame) {
        const std::int32_t next = NumberLabel::NextNumber(number, to, speed);
        EXPECT_NE(next, number) << "no progress from " << number;
        // The direction is fixed by the two ends. Each step must move strictly towards the target
        // and may reach it but not pass it.
        if (from < to) {
            EXPECT_GT(next, number);
            EXPECT_LE(next, to);
        } else {
            EXPECT_LT(next, number);
            EXPECT_GE(next, to);
        }
        number = next;
        shown.push_back(number);
    }
    return shown;
}

class NumberLabelSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(NumberLabelSteps, ShowsTheTruncatedQuotientStepsAndEndsExactlyOnTheTarget) {
    const StepCase& c = GetParam();
    const std::vector<std::int32_t> shown = countAll(c.from, c.to, c.speed);
    ASSERT_FALSE(shown.empty());
    // Guards the range built below, which would reach past the end if fewer numbers were shown
    // than the case lists.
    ASSERT_GE(shown.size(), c.firstShown.size());
    EXPECT_EQ(std::vector<std::int32_t>(shown.begin(), shown.begin() + c.firstShown.size()), c.firstShown);
    EXPECT_EQ(shown.back(), c.to);
}

// Each step is the remaining difference divided by the speed, cut towards zero. From 0 to 1000 at
// speed 10 the steps are 100, 90, 81, 72 (from 729) and 65 (from 657). When the quotient is 0 the
// step is 1 towards the target, so 3 counts down through 2 and 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberLabelSteps,
    ::testing::Values(StepCase{"up_1000_speed_10", 0, 1000, 10, {100, 190, 271, 343, 408}},
                      StepCase{"speed_1_jumps", 0, 1000, 1, {1000}},
                      StepCase{"down_50_to_7", 50, 7, 10, {46, 43, 40, 37, 34}},
                      // A difference of 95 closes in steps of 9, 8, 7, ...
                      StepCase{"difference_95", 0, 95, 10, {9, 17, 24, 31, 37}},
                      StepCase{"small_difference_steps_by_one", 3, 0, 10, {2, 1, 0}},
                      StepCase{"negative_numbers", -20, -100, 10, {-28, -35, -41}},
                      // A speed below 1 counts as 1: one frame to the target, no division by zero.
                      StepCase{"speed_0_counts_as_1", 5, 12345, 0, {12345}},
                      StepCase{"negative_speed_counts_as_1", 12345, -5, -7, {-5}},
                      // The whole 32-bit range: the difference does not fit 32 bits.
                      StepCase{"full_range_up_jump", INT32_MIN, INT32_MAX, 1, {INT32_MAX}},
                      StepCase{"full_range_up_speed_10", INT32_MIN, INT32_MAX, 10, {INT32_MIN + 429496729}},
                      StepCase{"full_range_down_speed_50", INT32_MAX, INT32_MIN, 50, {INT32_MAX - 85899345}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

class NumberLabelComponent : public popup_test::PopupTestRun {
  protected:
    // Plain pointers to components that belong to the object in the world; they are usable only as
    // long as that object exists.
    struct Counter {
        engine::Label* label;
        NumberLabel* number;
    };
    // Puts both components on one object, because the counter writes to the label beside it. The
    // layout text stands for what a scene file would already have put there.
    Counter makeCounter(const std::string& layoutText = "") {
        engine::GameObject& object = scenario->world().createObject("Counter");
        auto& label = object.addComponent<engine::Label>();
        label.setText(layoutText);
        return {&label, &object.addComponent<NumberLabel>()};
    }
};

TEST_F(NumberLabelComponent, CountsOneStepPerFrameFromTheNextFrameOn) {
    Counter counter = makeCounter();
    counter.number->setNumberTo(1000, 10, "", false);
    std::vector<std::string> texts;
    for (int frame = 0; frame < 3; ++frame) {
        scenario->runFrames(1);
        texts.push_back(counter.label->text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"100", "190", "271"}));
    // Far more frames than needed. Once fewer than 20 remain the quotient is at most 1, so the
    // count finishes in single steps.
    scenario->runFrames(200);
    EXPECT_EQ(counter.label->text(), "1000");
    EXPECT_EQ(counter.number->_number, 1000);
}

TEST_F(NumberLabelComponent, ATargetEqualToTheNumberLeavesTheLayoutText) {
    Counter counter = makeCounter("layout");
    // A new counter stands at 0, so a target of 0 leaves nothing to count and the label is not
    // rewritten.
    counter.number->setNumberTo(0, 10, "", false);
    scenario->runFrames(5);
    EXPECT_EQ(counter.label->text(), "layout");
}

TEST_F(NumberLabelComponent, ThePrefixStandsDirectlyBeforeTheNumber) {
    Counter counter = makeCounter();
    // Speed 1 covers the whole difference in one frame, so the prefix can be checked on the final
    // number.
    counter.number->setNumberTo(35, 1, "+", false);
    scenario->runFrames(1);
    EXPECT_EQ(counter.label->text(), "+35");
    // The prefix from the last setNumberTo stays in force and is not merged with a minus sign,
    // hence "+-4".
    counter.number->setNumber(-4);
    EXPECT_EQ(counter.label->text(), "+-4");
}

TEST_F(NumberLabelComponent, ANewTargetWhileCountingTakesOverWithItsSpeedAndPrefix) {
    Counter counter = makeCounter();
    counter.number->setNumberTo(1000, 10, "", false);
    scenario->runFrames(1);
    ASSERT_EQ(counter.label->text(), "100");
    // Speed 1 takes the count from 100 to 0 in a single frame. Had the old speed of 10 remained,
    // the label would show 90.
    counter.number->setNumberTo(0, 1, "x", false);
    scenario->runFrames(1);
    EXPECT_EQ(counter.label->text(), "x0");
}

TEST_F(NumberLabelComponent, StoresASpeedBelowOneAsOne) {
    Counter counter = makeCounter();
    counter.number->setNumberTo(7, 0, "", false);
    EXPECT_EQ(counter.number->_speed, 1);
    // A layout that writes the field directly is guarded as well.
    counter.number->_speed = -3;
    // The direct write went round the limit in setNumberTo, so the counting itself must treat -3
    // as 1. Reaching 7 in one frame shows that it does.
    scenario->runFrames(1);
    EXPECT_EQ(counter.label->text(), "7");
}

TEST_F(NumberLabelComponent, SetTextFindsTheLabelOnItsOwnObjectBeforeItsStart) {
    Counter counter = makeCounter("layout");
    // No frame has run since the object was created, so the component has not started and must
    // look up its label at this call.
    counter.number->setText("now");
    EXPECT_EQ(counter.label->text(), "now");
}

TEST_F(NumberLabelComponent, WithoutALabelCountingWritesNothingAndDoesNotFail) {
    auto& number = scenario->world().createObject("Bare").addComponent<NumberLabel>();
    number.setNumberTo(50, 10, "", false);
    // From 0 to 50 at speed 10 takes 29 frames: 11 larger steps down to a remainder of 18, then 18
    // single ones. Forty frames are enough.
    scenario->runFrames(40);
    EXPECT_EQ(number._number, 50);
}

TEST_F(NumberLabelComponent, TheBattleTickRestartsOnlyAfterThePreviousTickHasEnded) {
    startBattle();
    Counter counter = makeCounter();
    // At speed 50 a step is about a fiftieth of what remains, so the count is still running when
    // the 64 frames end and the ticking is not cut short.
    counter.number->setNumberTo(100000, 50, "", true);
    std::vector<float> starts;
    for (int frame = 0; frame < 64; ++frame) {
        scenario->runFrames(1);
        const float start = lastStart(popup_test::kCounter);
        // A negative time means that no tick has started yet. Only changed times are stored, so a
        // tick that spans several frames is listed once.
        if (start >= 0.0f && (starts.empty() || starts.back() != start)) {
            starts.push_back(start);
        }
    }
    // One second of counting with a 0.25 s tick: a new tick exactly when the last one has ended.
    ASSERT_GE(starts.size(), 3u);
    // A gap below the clip's length would mean overlapping ticks. The upper limit allows one and a
    // half steps more, since a new tick can begin only on a frame.
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], popup_test::kCounterSeconds);
        EXPECT_LT(starts[i] - starts[i - 1], popup_test::kCounterSeconds + scenario->stepSeconds() * 1.5f);
    }
}

TEST_F(NumberLabelComponent, DoesNotTickWithoutTheFlag) {
    // A battle is where the tick can be heard, so the silence here must come from the missing
    // flag.
    startBattle();
    Counter quiet = makeCounter();
    quiet.number->setNumberTo(500, 50, "", false);
    scenario->runFrames(10);
    EXPECT_FALSE(played(popup_test::kCounter));
}

TEST_F(NumberLabelComponent, ATickingLabelOnTheMapCountsSilently) {
    startMap();
    Counter counter = makeCounter();
    counter.number->setNumberTo(500, 50, "", true);
    scenario->runFrames(10);
    EXPECT_FALSE(played(popup_test::kCounter));
    // Shows that the counter was really running, so the silence on the map is not that of an idle
    // label.
    EXPECT_GT(counter.number->_number, 0);
}

}  // namespace
