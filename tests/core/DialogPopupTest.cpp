// The story dialog's delayed opening (and its cancelling by an early hide), the line stepping and
// the end of the ending dialog.

#include "map/DialogPopup.hpp"

#include <gtest/gtest.h>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "tests/core/PopupSceneBuilder.hpp"
#include "tests/core/PopupTestRun.hpp"

namespace {

// Exercises the story dialog of a map scene in simulated time. Each test sets dialogId, calls
// show, lets the scenario run past or short of the half-second opening delay, and reads the
// outcome from the active flag of the dialog's object. SetUp starts the map with all popups and
// keeps plain pointers to the container and its dialog, which the tests then use on the same
// scene.
class DialogPopupTest : public popup_test::PopupTestRun {
  protected:
    void SetUp() override {
        PopupTestRun::SetUp();
        popups = &startMap(popup_test::buildAllPopups);
        dialog = popups->dialogPopup.get();
        ASSERT_NE(dialog, nullptr);
        // The manager's start (the first frame) has loaded the dialog table.
        ASSERT_TRUE(manager().LMLoaded);
    }
    bool shown() { return dialog->gameObject().activeSelf(); }

    PopupsContainer* popups = nullptr;
    DialogPopup* dialog = nullptr;
};

TEST_F(DialogPopupTest, OpensHalfASecondAfterShowAndTakesTheLoadingOverlayDown) {
    popups->loadingPopup->show(true);
    dialog->dialogId = DialogPopup::kEndingDialogId;
    dialog->show(true);
    // 0.45 s is just short of the delay and the further 0.1 s passes it, so the two checks bracket
    // the opening between 0.45 s and 0.55 s.
    scenario->runSeconds(0.45f);
    EXPECT_FALSE(shown());
    scenario->runSeconds(0.1f);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(popups->loadingPopup->gameObject().activeSelf());
}

TEST_F(DialogPopupTest, HiddenBeforeItsDelayedOpeningItNeverOpens) {
    dialog->dialogId = DialogPopup::kEndingDialogId;
    dialog->show(true);
    scenario->runSeconds(0.2f);
    dialog->show(false);
    scenario->runSeconds(2.0f);
    EXPECT_FALSE(shown());
}

TEST_F(DialogPopupTest, ShowingTwiceOpensOnceFromTheSecondRequest) {
    dialog->dialogId = DialogPopup::kEndingDialogId;
    dialog->show(true);
    scenario->runSeconds(0.3f);
    dialog->show(true);
    scenario->runSeconds(0.3f);
    // By now 0.6 s have passed since the first request but only 0.3 s since the second, so a first
    // request left running would show up here.
    EXPECT_FALSE(shown());
    scenario->runSeconds(0.3f);
    EXPECT_TRUE(shown());
}

TEST_F(DialogPopupTest, PlaysTheEndingLineByLineThenMarksItShownAndCloses) {
    const DialogCollection::DialogContainer* ending =
        manager().dCollection.GetDialogById(DialogPopup::kEndingDialogId);
    ASSERT_NE(ending, nullptr);
    ASSERT_FALSE(ending->Dialogs.empty());
    const int lines = static_cast<int>(ending->Dialogs.size());

    dialog->dialogId = DialogPopup::kEndingDialogId;
    dialog->show(true);
    scenario->runSeconds(0.6f);
    ASSERT_TRUE(shown());
    EXPECT_EQ(dialog->dialogTotal, lines);
    EXPECT_EQ(dialog->actorText->text(), ending->Dialogs[0].Speach);
    // n lines take n touches: n - 1 to show the others, one to end.
    for (int line = 1; line < lines; ++line) {
        dialog->OnScreenTouch();
        EXPECT_EQ(dialog->actorText->text(), ending->Dialogs[static_cast<std::size_t>(line)].Speach);
        EXPECT_TRUE(shown());
    }
    // Showing the last line does not yet count as seen; the mark is written by the touch that
    // closes the dialog.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("dialogShown777", 0), 0);
    dialog->OnScreenTouch();
    EXPECT_FALSE(shown());
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("dialogShown777", 0), 1);
    EXPECT_TRUE(played(popup_test::kSliderSwipe));
}

TEST_F(DialogPopupTest, AnIdWithoutADialogNeverOpensAndIsNotMarkedSeen) {
    dialog->dialogId = 123456;
    dialog->show(true);
    // Longer than the opening delay, so a closed dialog here means a refused opening and not one
    // still waiting.
    scenario->runSeconds(0.6f);
    EXPECT_FALSE(shown());
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("dialogShown123456", 0), 0);
}

}  // namespace
