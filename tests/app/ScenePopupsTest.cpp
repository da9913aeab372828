// The game scenes' popups as a player reaches them: the message box's action button on the map
// and in battle (where no map holder exists), and the how-to-play arrows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ConfirmPopup.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/MapLevelData.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "core/TutorialPopup.hpp"
#include "engine/harness/scenario.hpp"
#include "map/DialogPopup.hpp"
#include "online/FacebookConnectPopup.hpp"
#include "tests/support/GameRunFixture.hpp"
#include "upgrades/BusPopup.hpp"
#include "upgrades/HeroPopup.hpp"
#include "upgrades/WallPopup.hpp"

namespace {

class ScenePopupsTest : public test_support::GameRunFixture {
  protected:
    // Starts the scene and runs two frames before looking up its popups. Each test calls this
    // first and works on the container it returns.
    PopupsContainer& enter(const std::string& scene) {
        scenario.startScene(scene);
        scenario.runFrames(2);
        PopupsContainer* popups = PopupsContainer::OfScene(scenario.world());
        EXPECT_NE(popups, nullptr);
        return *popups;
    }

    // Opens the message box with an action and presses its picture button.
    void pressAction(PopupsContainer& popups, MessagePopup::MessageType type) {
        MessagePopup& box = *popups.messagePopup;
        // The type and rank are set before show(true), so the box already has its action when it
        // opens. Rank 2 is the number the map test later expects on the wall page.
        box.messageType = type;
        box.wallRank = 2;
        box.show(true);
        scenario.runFrames(2);
        scenario.clickButton("Picture");
        scenario.runFrames(2);
        // Whatever the action does, the box itself must have closed within two frames of the
        // press.
        EXPECT_FALSE(box.gameObject().activeSelf());
    }
};

TEST_F(ScenePopupsTest, TheMessageActionOpensItsPageOnTheMap) {
    PopupsContainer& popups = enter("_map");
    LevelManager::Instance().isMapBusy = false;
    pressAction(popups, MessagePopup::MessageType::WALL_NEW);
    ASSERT_TRUE(popups.wallPopup.valid());
    EXPECT_TRUE(popups.wallPopup->gameObject().activeSelf());
    // The 2 that pressAction put in the box's wallRank has to arrive here as the wall to open.
    EXPECT_EQ(popups.wallPopup->openWallNumber, 2);
    EXPECT_EQ(popups.current, PopupsContainer::PopupType::WALL_POPUP);
}

TEST_F(ScenePopupsTest, EveryMessageActionInBattleClosesTheBoxWithoutAMapHolder) {
    PopupsContainer& popups = enter("_zombies");
    // This is the condition under test: with a map holder present, the presses below would prove
    // nothing about battle.
    ASSERT_FALSE(LevelManager::Instance().mapLevelData.valid());
    // All four types go through the same box in one scene, so each round also shows that the box
    // can be opened again after the previous action.
    for (auto type : {MessagePopup::MessageType::BUS_NEW, MessagePopup::MessageType::WALL_NEW,
                      MessagePopup::MessageType::WEAPON_NEW, MessagePopup::MessageType::SURVIVAL_OPEN}) {
        SCOPED_TRACE(static_cast<int>(type));
        pressAction(popups, type);
    }
    EXPECT_EQ(popups.current, PopupsContainer::PopupType::NONE);
}

TEST_F(ScenePopupsTest, TheHowToPlayArrowsStepThroughThePagesAndCloseAtTheEnd) {
    PopupsContainer& popups = enter("_map");
    TutorialPopup& tutorial = *popups.tutorialPopup;
    tutorial.show(true);
    scenario.runFrames(2);
    EXPECT_EQ(popups.current, PopupsContainer::PopupType::TUTORIAL_POPUP);
    // The tutorial opens on its first page, so kPageCount - 1 presses must leave it open and one
    // more closes it. With three pages, two presses turn pages and the third closes.
    for (int page = 1; page < TutorialPopup::kPageCount; ++page) {
        scenario.clickButton("NextArrow");
        scenario.runFrames(2);
        EXPECT_TRUE(tutorial.gameObject().activeSelf()) << page;
    }
    scenario.clickButton("NextArrow");
    // Closing is given a full second of game time, where a page turn gets two frames.
    scenario.runSeconds(1.0f);
    EXPECT_EQ(popups.current, PopupsContainer::PopupType::NONE);
}

TEST_F(ScenePopupsTest, TheConfirmBoxAnswersThroughItsTwoButtons) {
    // Both buttons report their answer, but only No closes the box; after Yes it stays open until
    // someone calls show(false).
    struct Case {
        const char* button;
        const char* textKey;
        ConfirmPopup::Answer answer;
        bool staysOpen;
    };
    const Case cases[] = {
        {"YesButton", "yes", ConfirmPopup::Answer::YES, true},
        {"NoButton", "no", ConfirmPopup::Answer::NO, false},
    };
    PopupsContainer& popups = enter("_zombies");
    ConfirmPopup& confirm = *popups.confirmPopup;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        std::vector<ConfirmPopup::Answer> answers;
        // The handler holds a reference to this round's vector, so every round has to install a
        // new one before its button is pressed. Collecting answers in a vector also exposes a
        // press that is reported twice.
        confirm.confirm = [&answers](ConfirmPopup::Answer given) { answers.push_back(given); };
        confirm.show(true);
        scenario.runSeconds(0.5f);
        // The captions are the texts of the run's language, chosen after the scene was built.
        engine::GameObject* button = scenario.require(c.button);
        // The caption is read from the button's only child, so the count is checked before front()
        // is used.
        ASSERT_TRUE(button != nullptr && button->children().size() == 1u);
        const std::string shown = button->children().front()->getComponent<engine::Label>()->text();
        EXPECT_NE(shown, c.textKey) << "the key has a text in every language";
        EXPECT_EQ(shown, PopupsContainer::LocalizedText(scenario.engine(), c.textKey));
        scenario.clickButton(c.button);
        scenario.runFrames(2);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers.front(), c.answer);
        EXPECT_EQ(confirm.gameObject().activeSelf(), c.staysOpen);
        // Yes leaves the box open, so it is closed here to let the next round start from a closed
        // one.
        confirm.show(false);
    }
}

TEST_F(ScenePopupsTest, EveryPageAndTheInvitationOnTheMapCloseByTheirCloseButton) {
    PopupsContainer& popups = enter("_map");
    struct Case {
        const char* what;
        std::function<engine::GameObject&()> open;
        const char* closeButton;
    };
    // A page opened by its show(true).
    const auto shown = [](auto& page) -> std::function<engine::GameObject&()> {
        // Captures the popup reference by reference and opens the page only when called, so
        // building the table opens nothing. It returns the object whose active flag shows whether
        // the page is open.
        return [&page]() -> engine::GameObject& {
            page->show(true);
            return page->gameObject();
        };
    };
    const Case cases[] = {
        {"bus page", shown(popups.busPopup), "BusPageCloseButton"},
        {"wall page", shown(popups.wallPopup), "WallPageCloseButton"},
        // The hero page's object stays active for its health step: its first child shows it.
        {"hero page",
         [&]() -> engine::GameObject& {
             popups.heroPopup->show(true);
             return *popups.heroPopup->gameObject().child(0);
         },
         "HeroPageCloseButton"},
        {"invitation",
         [&]() -> engine::GameObject& {
             // The invitation is opened with setShow(true); its show() takes no argument and
             // reports the state, which is read after the loop.
             popups.fbConnectPopup->setShow(true);
             return popups.fbConnectPopup->gameObject();
         },
         "CloseButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The object returned on opening is kept, so the same one is checked before and after the
        // close button is pressed.
        engine::GameObject& page = c.open();
        scenario.runSeconds(0.5f);
        ASSERT_TRUE(page.activeSelf());
        scenario.clickButton(c.closeButton);
        scenario.runFrames(2);
        EXPECT_FALSE(page.activeSelf());
        // The container must be back at NONE before the next page opens; a page that only hid its
        // object would fail here.
        EXPECT_EQ(popups.current, PopupsContainer::PopupType::NONE);
    }
    EXPECT_FALSE(popups.fbConnectPopup->show());
}

TEST_F(ScenePopupsTest, TouchesPlayTheEndingDialogToItsEndAndRecordIt) {
    PopupsContainer& popups = enter("_map");
    DialogPopup& dialog = *popups.dialogPopup;
    // The line count comes from the dialog data, so the loop below follows the text if lines are
    // added or removed.
    const auto* ending = LevelManager::Instance().dCollection.GetDialogById(LevelManager::endingDialogId);
    ASSERT_NE(ending, nullptr);
    // The id is chosen before show(true), so the dialog opens on the ending.
    dialog.dialogId = LevelManager::endingDialogId;
    dialog.show(true);
    scenario.runSeconds(0.6f);
    ASSERT_TRUE(dialog.gameObject().activeSelf());
    // One touch is spent per line: the dialog must still be open before each touch and closed
    // after the last. With four lines, the fourth touch closes it.
    for (std::size_t line = 0; line < ending->Dialogs.size(); ++line) {
        ASSERT_TRUE(dialog.gameObject().activeSelf()) << "line " << line;
        scenario.clickButton("ScreenTouch");
        scenario.runFrames(2);
    }
    EXPECT_FALSE(dialog.gameObject().activeSelf());
    // The default is 0, so reading 1 means that playing the dialog through stored the mark.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("dialogShown777", 0), 1);
}

}  // namespace
