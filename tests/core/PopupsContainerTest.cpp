// The popup container's `current` marker and the standard opening and closing of every popup.

#include "core/PopupsContainer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/schedule/easing.hpp"
#include "tests/core/PopupSceneBuilder.hpp"
#include "tests/core/PopupTestRun.hpp"

namespace {

using popup_test::PopupTestRun;
using PopupType = PopupsContainer::PopupType;

// Adds two shorthands to the headless run. Each test starts its own map or battle scene first,
// since the base set-up loads none.
class PopupsContainerTest : public PopupTestRun {
  protected:
    // Looks the container up in the current scene at each call and dereferences the result
    // unchecked, so it can be used only after a scene has started and while its container exists.
    PopupsContainer& popups() { return *PopupsContainer::OfScene(scenario->world()); }
    // Reads x alone, which is enough during the tween; the tests compare the whole vector where
    // the final scale matters.
    float scaleOf(engine::Component& popup) { return popup.transform().localScale().x; }
};

// Reads the mark twice, from the field and through the static lookup by world, to show that both
// see the same container.
TEST_F(PopupsContainerTest, IsNoneWhenTheSceneIsMade) {
    PopupsContainer& container = startMap(popup_test::buildAllPopups);
    EXPECT_EQ(container.current, PopupType::NONE);
    EXPECT_EQ(PopupsContainer::Current(scenario->world()), PopupType::NONE);
}

// One row of the table that the shared opening and closing tests run through. It reaches a popup
// through functions of the container, so the table holds no pointers into a scene and can be built
// anew for each test.
struct PopupCase {
    const char* name;
    // Opens (true) or closes (false) the popup of the case.
    std::function<void(PopupsContainer&, bool)> show;
    // Returns the common base type, so the same scale and visibility checks work for every row.
    std::function<engine::Component*(PopupsContainer&)> popup;
    // What an opening records; NONE for the popups that record nothing.
    PopupType recorded;
    // Whether the popup shows: its object active, or for the hero page (whose object stays active
    // for its health step) its children.
    bool (*shown)(engine::Component&) = [](engine::Component& popup) {
        return popup.gameObject().activeSelf();
    };
};

// Looks at the first child, the content object that buildPages puts under the page, so the page
// must have at least one child.
bool heroPageShown(engine::Component& page) {
    return page.gameObject().activeSelf() && page.gameObject().child(0)->activeSelf();
}

// Rows without a fifth entry keep the default visibility check; the hero page replaces it. The
// loading popup has no row because it does not follow this pattern: it opens at scale 1 with no
// tween.
std::vector<PopupCase> popupCases() {
    return {
        {"bus_page", [](PopupsContainer& p, bool v) { p.busPopup->show(v); },
         [](PopupsContainer& p) -> engine::Component* { return p.busPopup.get(); }, PopupType::BUS_POPUP},
        {"wall_page", [](PopupsContainer& p, bool v) { p.wallPopup->show(v); },
         [](PopupsContainer& p) -> engine::Component* { return p.wallPopup.get(); }, PopupType::WALL_POPUP},
        {"hero_page", [](PopupsContainer& p, bool v) { p.heroPopup->show(v); },
         [](PopupsContainer& p) -> engine::Component* { return p.heroPopup.get(); }, PopupType::HERO_POPUP,
         heroPageShown},
        {"tutorial", [](PopupsContainer& p, bool v) { p.tutorialPopup->show(v); },
         [](PopupsContainer& p) -> engine::Component* { return p.tutorialPopup.get(); },
         PopupType::TUTORIAL_POPUP},
        {"message", [](PopupsContainer& p, bool v) { p.messagePopup->show(v); },
         [](PopupsContainer& p) -> engine::Component* { return p.messagePopup.get(); }, PopupType::NONE},
        {"confirm", [](PopupsContainer& p, bool v) { p.confirmPopup->show(v); },
         [](PopupsContainer& p) -> engine::Component* { return p.confirmPopup.get(); }, PopupType::NONE},
        {"social_invitation", [](PopupsContainer& p, bool v) { p.fbConnectPopup->show(v); },
         [](PopupsContainer& p) -> engine::Component* { return p.fbConnectPopup.get(); }, PopupType::NONE},
    };
}

// With frames of 1/64 s, 8 frames are 0.125 s, or about 0.417 of the 0.3 s tween. A linear tween
// would then stand at 0.7 + 0.3 x 0.417 = 0.825, and the bounce has to differ from that visibly.
TEST_F(PopupsContainerTest, OpensAtScaleSevenTenthsAndBouncesToOneInThreeTenthsOfASecond) {
    startMap(popup_test::buildAllPopups);
    // Taken from the scenario and not written as a number, so the expected progress follows the
    // real frame length.
    const float step = scenario->stepSeconds();
    for (const PopupCase& c : popupCases()) {
        engine::Component* popup = c.popup(popups());
        c.show(popups(), true);
        EXPECT_TRUE(c.shown(*popup)) << c.name;
        EXPECT_FLOAT_EQ(scaleOf(*popup), 0.7f) << c.name;
        // The tween runs from the next frame, eased out with bounces (not linearly).
        scenario->runFrames(8);
        const float progress = 8.0f * step / 0.3f;
        EXPECT_NEAR(scaleOf(*popup), 0.7f + 0.3f * engine::ease(engine::Ease::OutBounce, progress), 1e-4f)
            << c.name;
        EXPECT_GT(std::abs(scaleOf(*popup) - (0.7f + 0.3f * progress)), 0.01f) << c.name;
        // Together with the 8 frames already run this goes past the end of the tween, so the scale
        // must have landed on 1 exactly.
        scenario->runSeconds(0.3f);
        EXPECT_EQ(popup->transform().localScale(), (engine::Vec3{1.0f, 1.0f, 1.0f})) << c.name;
        // Closes the popup before the next row, so just one popup of the table is open at a time.
        c.show(popups(), false);
        EXPECT_FALSE(c.shown(*popup)) << c.name;
    }
}

TEST_F(PopupsContainerTest, TypedPopupsRecordThemselvesAndClearTheMarkOnClosing) {
    startMap(popup_test::buildAllPopups);
    for (const PopupCase& c : popupCases()) {
        // No row records PAUSE_POPUP, so the three outcomes stay distinct: mark replaced, mark
        // cleared to NONE, mark left alone. It is set again for each row because closing a typed
        // popup clears it.
        popups().current = PopupType::PAUSE_POPUP;
        c.show(popups(), true);
        // A row's NONE means that it records nothing, not that it sets the mark to NONE, so the
        // earlier mark is expected to survive.
        const PopupType expectedOpen = c.recorded == PopupType::NONE ? PopupType::PAUSE_POPUP : c.recorded;
        EXPECT_EQ(popups().current, expectedOpen) << c.name;
        c.show(popups(), false);
        // Closing any typed popup sets NONE; the others leave the mark alone.
        const PopupType expectedClosed =
            c.recorded == PopupType::NONE ? PopupType::PAUSE_POPUP : PopupType::NONE;
        EXPECT_EQ(popups().current, expectedClosed) << c.name;
    }
}

// The mark is a single slot and not a stack. Opening the wall page replaces the bus page's mark,
// and closing the bus page then sets NONE although the wall page was not closed.
TEST_F(PopupsContainerTest, OpeningASecondTypedPopupOverwritesTheMark) {
    startMap(popup_test::buildAllPopups);
    popups().busPopup->show(true);
    popups().wallPopup->show(true);
    EXPECT_EQ(popups().current, PopupType::WALL_POPUP);
    popups().busPopup->show(false);
    EXPECT_EQ(popups().current, PopupType::NONE);
}

// The message box records nothing when it opens and leaves a HERO_POPUP mark in place when it
// closes. The tutorial's mark is treated differently, as the next test shows.
TEST_F(PopupsContainerTest, AMessageOverTheHeroPageLeavesTheHeroPageMarked) {
    startMap(popup_test::buildAllPopups);
    popups().heroPopup->show(true);
    ASSERT_EQ(popups().current, PopupType::HERO_POPUP);
    popups().messagePopup->show(true);
    EXPECT_EQ(popups().current, PopupType::HERO_POPUP);
    popups().messagePopup->show(false);
    EXPECT_EQ(popups().current, PopupType::HERO_POPUP);
}

// Closing the message box changes the mark from TUTORIAL_POPUP to NONE, although the box never
// recorded itself. Code that reads the mark therefore sees no open popup while the tutorial is
// still on screen.
TEST_F(PopupsContainerTest, ClosingAMessageOverTheTutorialClearsTheMarkButLeavesTheTutorialShown) {
    startBattle(popup_test::buildAllPopups);
    popups().tutorialPopup->show(true);
    ASSERT_EQ(popups().current, PopupType::TUTORIAL_POPUP);
    popups().messagePopup->show(true);
    popups().messagePopup->show(false);
    EXPECT_EQ(popups().current, PopupType::NONE);
    EXPECT_TRUE(popups().tutorialPopup->gameObject().activeSelf());
}

TEST_F(PopupsContainerTest, AClosedPopupIsNotResizedByItsUnfinishedOpening) {
    startMap(popup_test::buildAllPopups);
    TutorialPopup& tutorial = *popups().tutorialPopup;
    tutorial.show(true);
    // Three frames are about 0.05 s, so the 0.3 s opening tween is still under way when the popup
    // closes.
    scenario->runFrames(3);
    tutorial.show(false);
    scenario->runSeconds(0.5f);
    // Closing sets the scale to 0. Half a second is longer than what was left of the tween, so a
    // tween that had kept running would have raised the scale again by now.
    EXPECT_EQ(tutorial.transform().localScale(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
}

TEST_F(PopupsContainerTest, ASceneWithoutAContainerTakesMarksWithoutFailing) {
    startMap();
    // From here on popups() must not be called, because it dereferences the container without a
    // check.
    scenario->world().destroy(popups().gameObject());
    scenario->runFrames(1);
    // The mark has nowhere to go and is dropped, so the lookup on the next line reports NONE and
    // not BUS_POPUP.
    PopupsContainer::SetCurrent(scenario->world(), PopupType::BUS_POPUP);
    EXPECT_EQ(PopupsContainer::Current(scenario->world()), PopupType::NONE);
}

TEST_F(PopupsContainerTest, PopupSoundsComeFromTheMapHolderWhenTheSceneHasOne) {
    // A map scene that also holds a battle holder with clips of its own.
    startMap([](engine::World& world, PopupsContainer&) {
        auto& battle = world.createObject("LevelData").addComponent<LevelData>();
        // A clip name of its own for the battle holder lets the checks tell which of the two
        // holders supplied the sound.
        battle.popupClose = "Sounds/battleClose";
    });
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::POPUP_CLOSE);
    EXPECT_TRUE(played(popup_test::kPopupClose));
    EXPECT_FALSE(played("Sounds/battleClose"));
}

TEST_F(PopupsContainerTest, PopupSoundsComeFromTheBattleHolderElseAndFromNoneWithoutHolders) {
    startBattle();
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::SLIDER_SWIPE);
    EXPECT_TRUE(played(popup_test::kSliderSwipe));
    // The message box's action click is the map's only.
    PopupsContainer::PlayMapButtonClick();
    // The battle holder does have a buttonClick clip, so the silence comes from the missing map
    // holder and not from a missing clip.
    EXPECT_FALSE(played(popup_test::kButtonClick));
}

}  // namespace
