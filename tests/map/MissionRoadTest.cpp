// The road of a mission as the player walks it: the map, the mission's story dialog, the briefing's
// five pages, the hatch, the battle, and back to the map where the marker walks on.

#include <gtest/gtest.h>

#include <string>

#include "battle/Hatch.hpp"
#include "battle/MainGameSystem.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MessagePopup.hpp"
#include "core/SliderButton.hpp"
#include "engine/ui/camera.hpp"
#include "map/DialogPopup.hpp"
#include "map/HeroSlide.hpp"
#include "map/SliderPage.hpp"
#include "map/SliderPopup.hpp"
#include "map/StorePopup.hpp"
#include "tests/map/MapSceneFixture.hpp"

namespace {

using map_scene::MapSceneFixture;

// Drives the loaded map scene mostly through named button clicks and screen taps, then compares
// popup state, stored progress and the run-wide manager with what the step should leave behind. A
// mission click leads to the story dialog if it is not yet marked as shown, then to the briefing,
// and from its last page through the hatch into the battle. Progress has to be stored before
// enterMapReady, because the map reads it while loading. Opening and closing take time, so the
// scenario must run between an action and the check of its result.
class MissionRoadTest : public MapSceneFixture {
  protected:
    // Looked up through the current scene on every call, so it still finds the right popup after a
    // scene change. A reference kept from an earlier map would not.
    DialogPopup& dialog() { return *popups().dialogPopup; }
    SliderPopup& briefing() { return *popups().sliderPopup; }

    // Touches the dialog until it has closed; returns the touches it took.
    int playDialog() {
        int touches = 0;
        // The limit of 50 ends the loop if the dialog never closes; the caller then gets 50
        // instead of a hang.
        while (dialog().gameObject().activeSelf() && touches < 50) {
            scenario.clickButton("ScreenTouch");
            scenario.runFrames(1);
            ++touches;
        }
        return touches;
    }

    void waitForBriefing() {
        // The container's current popup is the signal that the briefing has taken over from the
        // loading overlay or the dialog. The extra 0.4 s runs before the caller reads or clicks
        // anything.
        scenario.runUntil([this] { return popups().current == PopupsContainer::PopupType::SLIDER_POPUP; },
                          120, "briefing open");
        scenario.runSeconds(0.4f);
    }
};

TEST_F(MissionRoadTest, FromAFreshStoreThroughDialogAndBriefingIntoTheBattleAndBack) {
    enterMapReady();
    ASSERT_FALSE(manager().isMapBusy);
    scenario.clickButton("Mission1");
    EXPECT_EQ(manager().currentLevel, 1);
    EXPECT_TRUE(popups().loadingPopup->gameObject().activeSelf());
    scenario.runSeconds(0.6f);
    ASSERT_TRUE(dialog().gameObject().activeSelf());
    EXPECT_FALSE(popups().loadingPopup->gameObject().activeSelf());
    const int lines = static_cast<int>(manager().dCollection.GetDialogById(1)->Dialogs.size());
    // One touch per line: the touch on the last line closes the dialog, so the count equals the
    // number of lines.
    EXPECT_EQ(playDialog(), lines);
    EXPECT_EQ(readInt("dialogShown1"), 1);
    waitForBriefing();
    SliderButton& next = *briefing().nextButton;
    // Each arrow holds the page it leads to, not the page on show. On page 1 that gives 2 for next
    // and 0 for previous.
    EXPECT_EQ(next.slideNumber, 2);
    EXPECT_EQ(briefing().prevButton->slideNumber, 0);
    // Four clicks go from page 1 to page 5, where next leads to 6. That is one past the last page,
    // so the arrow reads "start" and the fifth click begins the mission.
    for (int page = 2; page <= 5; ++page) {
        scenario.clickButton("BriefingNext");
        scenario.runFrames(2);
    }
    EXPECT_EQ(next.slideNumber, 6);
    EXPECT_EQ(next.label->text(), PopupsContainer::LocalizedText(scenario.engine(), "start"));
    scenario.clickButton("BriefingNext");
    scenario.runFrames(1);
    EXPECT_TRUE(briefing().IsStarting());
    // The start runs once: during the hatch the arrows and the close button do nothing.
    EXPECT_EQ(briefing().transform().localScale().x, 0.0f);
    // The handlers are called directly, as the briefing is now scaled to zero while its object
    // stays active. A close that got through would deactivate the object and fail the next check.
    briefing().OnButtonCloseClick();
    briefing().OnSliderButtonClick(*briefing().prevButton);
    EXPECT_TRUE(briefing().gameObject().activeSelf());
    scenario.runUntil([this] { return scenario.engine().activeSceneName() == "_zombies"; }, 200,
                      "battle loaded");
    EXPECT_EQ(manager().currentLevel, 1);
    scenario.runFrames(3);
    MainGameSystem* battle = scenario.findComponent<MainGameSystem>();
    ASSERT_NE(battle, nullptr);

    // The battle is not fought: the win is set by hand and the awards step leads back to the map.
    battle->isLevelWon = true;
    battle->GiveMissionAwards();
    scenario.runUntil([this] { return scenario.engine().activeSceneName() == "_map"; }, 10,
                      "back on the map");
    // The scene name changes before the layout pass is done, so the pass is awaited separately.
    // enterMap would not do here, since it loads the map afresh and would hide what the battle's
    // own return does.
    scenario.runUntil(
        [this] {
            return scenario.findComponent<MapMissions>() != nullptr &&
                   scenario.findComponent<MapMissions>()->initMissions;
        },
        30, "map layout");
    MapMissions& missions = *scenario.findComponent<MapMissions>();
    // The marker walks when the last completed mission equals the stored marker, here 1 and 1, and
    // its goal is mission 2.
    EXPECT_TRUE(missions.IsWalking());
    EXPECT_TRUE(manager().isMapBusy);
    scenario.clickButton("Mission1");
    scenario.runFrames(2);
    EXPECT_FALSE(dialog().gameObject().activeSelf());
    EXPECT_FALSE(briefing().gameObject().activeSelf());
    // Long enough for the walk to end, after which the marker hangs under button 2 and input is
    // released.
    scenario.runSeconds(3.2f);
    EXPECT_FALSE(manager().isMapBusy);
    EXPECT_EQ(missions.myPointer->gameObject().parent(), &button(missions, 2).gameObject());
    // The next entry does not walk.
    EXPECT_FALSE(enterMap().IsWalking());
}

TEST_F(MissionRoadTest, TheArrowsStepThePagesAndThePreviousArrowOnPageOneCloses) {
    // With the story marked as shown, the mission click goes straight to the briefing.
    store({{"dialogShown1", 1}});
    enterMapReady();
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        scenario.clickButton("Mission1");
        waitForBriefing();
        // Reopening starts on page 1.
        EXPECT_EQ(briefing().nextButton->slideNumber, 2);
        EXPECT_EQ(briefing().scrollView->transform().localPosition().x, 0.0f);
        scenario.clickButton("BriefingNext");
        scenario.clickButton("BriefingNext");
        scenario.runSeconds(1.5f);
        // Pages lie 720 units apart, so two steps forward put the scroll view at -2 * 720 = -1440.
        // The 1.5 s before this lets the slide finish.
        EXPECT_NEAR(briefing().scrollView->transform().localPosition().x, -1440.0f, 1.0f);
        scenario.clickButton("BriefingPrev");
        scenario.clickButton("BriefingPrev");
        scenario.runFrames(1);
        // The page number follows the clicks at once, without waiting for the scroll. Two steps
        // back from page 3 give 0 here, and the next click on the previous arrow closes the
        // briefing.
        EXPECT_EQ(briefing().prevButton->slideNumber, 0);
        scenario.clickButton("BriefingPrev");
        scenario.runFrames(1);
        EXPECT_FALSE(briefing().gameObject().activeSelf());
        EXPECT_EQ(popups().current, PopupsContainer::PopupType::NONE);
    }
}

TEST_F(MissionRoadTest, PopupsAndTheLoadingOverlaySwallowTouchesMeantForTheMap) {
    store({{"dialogShown1", 1}});
    MapMissions& missions = enterMapReady();
    // Taken once, before any popup opens. The point stays over the button only while the camera is
    // still, which the checks below also confirm.
    const engine::Vec2 missionOne = engine::localToScreen(button(missions, 1).gameObject(), {});
    const engine::Vec3 cameraBefore = missions.uiCamera->transform().localPosition();
    const auto tapsNothing = [&](const char* what) {
        SCOPED_TRACE(what);
        // A press that reached the button would overwrite 99 with 1. The swipe tries the other way
        // through, dragging the map's camera.
        manager().currentLevel = 99;
        scenario.tap(missionOne);
        scenario.runFrames(2);
        scenario.swipe(missionOne, {missionOne.x, missionOne.y + 300.0f}, 6);
        scenario.runSeconds(0.6f);
        EXPECT_EQ(manager().currentLevel, 99);
        EXPECT_FALSE(briefing().gameObject().activeSelf());
        EXPECT_EQ(missions.uiCamera->transform().localPosition(), cameraBefore);
    };
    scenario.clickButton("FreebiesButton");
    scenario.runFrames(2);
    tapsNothing("rewards popup");
    popups().storePopup->OnButtonCloseClick();
    popups().loadingPopup->show(true);
    tapsNothing("loading overlay");
    popups().loadingPopup->show(false);
    // The tap on the rewards popup pressed its item there (offline: a message).
    popups().messagePopup->show(false);

    // The same point works once nothing covers it, which shows that the earlier taps failed
    // because of the overlays and not because they missed the button.
    scenario.tap(missionOne);
    scenario.runFrames(2);
    EXPECT_EQ(manager().currentLevel, 1);
    waitForBriefing();
}

TEST_F(MissionRoadTest, SurvivalNeedsMissionHundredTen) {
    struct Case {
        int pointer;
        bool opens;
    };
    for (const Case c : {Case{109, false}, Case{110, true}}) {
        SCOPED_TRACE(c.pointer);
        // Completed is one below the marker, so no walk starts and the button can be clicked
        // straight away.
        store({{"lastLevelComplete", c.pointer - 1}, {"lastLevelPointer", c.pointer}});
        enterMapReady();
        scenario.clickButton("SurvivalButton");
        scenario.runSeconds(1.2f);
        // The level becomes 0 even when survival is refused; only the popup that follows tells the
        // two cases apart.
        EXPECT_EQ(manager().currentLevel, 0);
        EXPECT_EQ(briefing().gameObject().activeSelf(), c.opens);
        EXPECT_EQ(popups().messagePopup->gameObject().activeSelf(), !c.opens);
        if (!c.opens) {
            EXPECT_NE(popups().messagePopup->message->text().find("110"), std::string::npos);
            popups().messagePopup->show(false);
        }
    }
    // The hatch is still inactive while the briefing is open, so the search must include inactive
    // objects. Its text is already the survival name.
    EXPECT_EQ(scenario.find("MapHatch", engine::Inactive::Include)->getComponent<Hatch>()->mission->text(),
              PopupsContainer::LocalizedText(scenario.engine(), "survival"));
}

TEST_F(MissionRoadTest, StoryDialogsBringTheirHeroesOnlyOnTheirMission) {
    struct Case {
        int dialogId;
        int pointer;
        const char* orderKey;
        int joinedOrder;
        std::size_t card;  // the hero's card on the briefing's heroes page
    };
    // An order of 0 means the hero has not joined. Row two replays dialog 70 with the marker
    // already at 71: the dialog plays and is marked, but HUNTER stays out.
    const Case cases[] = {
        {70, 70, "hunter_order", 2, 1},
        {70, 71, "hunter_order", 0, 1},
        {121, 121, "crashgirl_order", 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dialogId) + " at " + std::to_string(c.pointer));
        // The store outlives each case, so the order and the shown mark are reset. Otherwise row
        // two would read the 2 that row one wrote.
        store({{"lastLevelComplete", c.pointer - 1},
               {"lastLevelPointer", c.pointer},
               {c.orderKey, 0},
               {"dialogShown" + std::to_string(c.dialogId), 0}});
        enterMapReady();
        scenario.clickButton("Mission" + std::to_string(c.dialogId));
        scenario.runSeconds(0.6f);
        playDialog();
        EXPECT_EQ(readInt(c.orderKey), c.joinedOrder);
        EXPECT_EQ(readInt("dialogShown" + std::to_string(c.dialogId)), 1);
        waitForBriefing();
        // The briefing that follows the dialog shows the hero's card only when he joined.
        const SliderPage& heroes = *briefing().pages.at(1);
        // Stops the test before the index below could run past the end of the cards.
        ASSERT_GT(heroes.heroeSlides.size(), c.card);
        EXPECT_EQ(heroes.heroeSlides[c.card]->gameObject().activeSelf(), c.joinedOrder > 0);
        briefing().show(false);
    }
}

TEST_F(MissionRoadTest, ADialogLinePlacesItsPortraitOnItsSide) {
    enterMapReady();
    DialogPopup& story = dialog();
    // The id picks the lines, so it is set before the dialog is shown.
    story.dialogId = 70;
    story.show(true);
    scenario.runSeconds(0.6f);
    // Line 0 is BOB on the left, line 1 HUNTER on the right, mirrored.
    EXPECT_TRUE(story.actorLeftSprite->gameObject().activeSelf());
    EXPECT_FALSE(story.actorRightSprite->gameObject().activeSelf());
    EXPECT_EQ(story.actorLeftSprite->picturePath(), "Portraits/bob");
    story.OnScreenTouch();
    EXPECT_TRUE(story.actorRightSprite->gameObject().activeSelf());
    EXPECT_FALSE(story.actorLeftSprite->gameObject().activeSelf());
    EXPECT_EQ(story.actorRightSprite->picturePath(), "Portraits/hunter");
    // Mirroring is done by a negative x scale.
    EXPECT_LT(story.actorRightSprite->transform().localScale().x, 0.0f);
}

TEST_F(MissionRoadTest, ADialogWithoutLinesIsSkippedUnmarked) {
    enterMapReady();
    struct Case {
        int id;
        bool briefing;
    };
    for (const Case c : {Case{4242, true}, Case{777, false}}) {
        SCOPED_TRACE(c.id);
        if (c.id == 777) {
            // The ending dialog the language lacks: nothing opens, nothing is marked.
            manager().dCollection = DialogCollection{};
        }
        dialog().dialogId = c.id;
        dialog().show(true);
        scenario.runSeconds(1.2f);
        EXPECT_FALSE(dialog().gameObject().activeSelf());
        EXPECT_EQ(briefing().gameObject().activeSelf(), c.briefing);
        // The fallback of 0 makes an absent key count as unmarked, in place of the usual -1.
        EXPECT_EQ(readInt("dialogShown" + std::to_string(c.id), 0), 0);
        // The map is not reloaded between the cases, so the briefing opened for 4242 must be
        // closed or it would fail the check for 777.
        briefing().show(false);
    }
}

}  // namespace
