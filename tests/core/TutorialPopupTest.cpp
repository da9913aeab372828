// The how-to-play popup: its first page on opening, the arrows through the five pages and past
// either end, the captions, the close button per scene.

#include "core/TutorialPopup.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SliderButton.hpp"
#include "tests/core/PopupSceneBuilder.hpp"
#include "tests/core/PopupTestRun.hpp"

namespace {

using PopupType = PopupsContainer::PopupType;

// Tests call open() first, because the pointers below are null until then and the small accessors
// use them unchecked.
class TutorialPopupTest : public popup_test::PopupTestRun {
  protected:
    void open(bool battle = false) {
        // Both starters take the same popup builder; the flag only picks the scene around it,
        // which decides whether the close button is shown.
        popups =
            battle ? &startBattle(popup_test::buildTutorialPopup) : &startMap(popup_test::buildTutorialPopup);
        tutorial = popups->tutorialPopup.get();
        // Stops before show() is called through a null pointer.
        ASSERT_NE(tutorial, nullptr);
        tutorial->show(true);
    }
    SliderButton& next() { return *tutorial->nextButton; }
    SliderButton& prev() { return *tutorial->prevButton; }
    // Clicks the arrow through its button, as a tap would.
    void press(SliderButton& arrow) {
        // A click that the button refuses fails here, before any time is run.
        ASSERT_TRUE(arrow.gameObject().getComponent<engine::Button>()->click());
        // Long enough for the glide to settle.
        scenario->runSeconds(2.0f);
    }
    // The view moves against the pages: to show a page lying at x, it stands at minus x. Hence the
    // negated pageX in the checks.
    float viewX() { return tutorial->scrollView->transform().localPosition().x; }
    // Pages count from 1, so page 1 lies at kFirstPageX itself and page 3 two spacings further on.
    static float pageX(int page) {
        return popup_test::kFirstPageX + popup_test::kPageSpacing * static_cast<float>(page - 1);
    }

    // Both pointers only borrow their objects and are set by open().
    PopupsContainer* popups = nullptr;
    TutorialPopup* tutorial = nullptr;
};

TEST_F(TutorialPopupTest, OpensOnTheFirstPageWithTheArrowsAroundIt) {
    open();
    EXPECT_TRUE(tutorial->gameObject().activeSelf());
    EXPECT_EQ(popups->current, PopupType::TUTORIAL_POPUP);
    // An arrow's slideNumber is the page it leads to, so on page 1 they hold 2 and 0. The 0 lies
    // before the first page, and pressing that arrow closes the popup.
    EXPECT_EQ(next().slideNumber, 2);
    EXPECT_EQ(prev().slideNumber, 0);
    EXPECT_EQ(next().label->text(), "next");
    EXPECT_FLOAT_EQ(tutorial->transform().localScale().x, 0.7f);
    // The snap to page 1 lands in the first frame.
    scenario->runFrames(1);
    EXPECT_FLOAT_EQ(viewX(), -pageX(1));
}

// Leaves from page 3, where the arrows hold 4 and 2, so numbers or a scroll position kept from the
// last visit would show up.
TEST_F(TutorialPopupTest, ReopeningStartsAtTheFirstPageAgain) {
    open();
    press(next());
    press(next());
    tutorial->show(false);
    tutorial->show(true);
    scenario->runFrames(1);
    EXPECT_EQ(next().slideNumber, 2);
    EXPECT_EQ(prev().slideNumber, 0);
    EXPECT_FLOAT_EQ(viewX(), -pageX(1));
}

// One press and the state expected after it.
struct ArrowStep {
    bool nextArrow;
    int page;  // the page shown afterwards; 0 when the popup has closed
    const char* nextCaption;
};
// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ArrowCase {
    const char* name;
    std::vector<ArrowStep> steps;
};

class TutorialArrows : public TutorialPopupTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(TutorialArrows, StepThroughThePagesAndCloseThePopupPastEitherEnd) {
    open();
    int index = 0;
    for (const ArrowStep& step : GetParam().steps) {
        const std::string where = "step " + std::to_string(index++);
        press(step.nextArrow ? next() : prev());
        if (step.page == 0) {
            EXPECT_FALSE(tutorial->gameObject().activeSelf()) << where;
            EXPECT_EQ(popups->current, PopupType::NONE) << where;
            // A closed popup has no page to compare, so a step with page 0 has to be the last of
            // its case.
            break;
        }
        EXPECT_TRUE(tutorial->gameObject().activeSelf()) << where;
        EXPECT_EQ(prev().slideNumber, step.page - 1) << where;
        EXPECT_EQ(next().slideNumber, step.page + 1) << where;
        EXPECT_EQ(next().label->text(), step.nextCaption) << where;
        // The tolerance allows for a glide that ends close to its target, unlike the snap on
        // opening.
        EXPECT_NEAR(viewX(), -pageX(step.page), 0.05f) << where;
    }
    // Holds for each case, including the one whose single press just closes the popup.
    EXPECT_TRUE(played(popup_test::kSliderSwipe));
}

// On page 5 the next arrow holds 6, past the list, so its caption turns to "close" and one more
// press ends the popup. Going back to page 4 must restore "next".
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialArrows,
    ::testing::Values(
        ArrowCase{
            "forward_to_the_end",
            {{true, 2, "next"}, {true, 3, "next"}, {true, 4, "next"}, {true, 5, "close"}, {true, 0, ""}}},
        ArrowCase{"back_on_the_first_page", {{false, 0, ""}}},
        ArrowCase{"forward_and_back",
                  {{true, 2, "next"}, {true, 3, "next"}, {false, 2, "next"}, {false, 1, "next"}}},
        ArrowCase{"back_from_the_last_page",
                  {{true, 2, "next"},
                   {true, 3, "next"},
                   {true, 4, "next"},
                   {true, 5, "close"},
                   {false, 4, "next"}}}),
    [](const ::testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialPopupTest, ClosingHidesItAtScaleZeroAndClearsTheMark) {
    open();
    tutorial->OnButtonCloseClick();
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    EXPECT_EQ(tutorial->transform().localScale(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(popups->current, PopupType::NONE);
    EXPECT_TRUE(played(popup_test::kPopupClose));
}

TEST_F(TutorialPopupTest, TheCloseButtonShowsOnTheMap) {
    open(false);
    EXPECT_TRUE(tutorial->closeButton->activeSelf());
}

TEST_F(TutorialPopupTest, TheCloseButtonIsHiddenInTheBattle) {
    open(true);
    EXPECT_FALSE(tutorial->closeButton->activeSelf());
}

// Sets the number by hand to 9, which normal stepping never reaches with five pages, to show that
// the end check covers more than the page directly after the last.
TEST_F(TutorialPopupTest, AnArrowWithAPageBeyondTheListClosesInsteadOfReadingPastIt) {
    open();
    next().slideNumber = 9;
    press(next());
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
}

}  // namespace
