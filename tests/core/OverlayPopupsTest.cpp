// The busy overlay (caption key, loader animation, the end popup's frozen buttons) and the yes/no
// box (answers, closing, no callback).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameEndPopup.hpp"
#include "core/ConfirmPopup.hpp"
#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "engine/localization/localization.hpp"
#include "tests/core/PopupSceneBuilder.hpp"
#include "tests/core/PopupTestRun.hpp"

namespace {

// --- LoadingPopup -----------------------------------------------------------------------------------

class LoadingPopupTest : public popup_test::PopupTestRun {
  protected:
    // Builds a map scene that holds the loading popup and no other. The popup is still hidden on
    // return, so a test can change its fields before it calls show. The reference points into the
    // running scene and dies with the scenario.
    LoadingPopup& openOnMap() {
        PopupsContainer& popups = startMap(popup_test::buildLoadingPopup);
        return *popups.loadingPopup;
    }
};

TEST_F(LoadingPopupTest, OpensAtOnceWithAFullLoaderAndTheDefaultCaption) {
    LoadingPopup& loading = openOnMap();
    // Checked before the first show, so LM has to be filled in while the popup's object is still
    // inactive.
    EXPECT_EQ(loading.LM.get(), &LevelManager::Instance()) << "taken at set-up";
    // Scale, fill and direction are spoiled first, so the checks after show prove that opening
    // resets them and not that they merely kept their starting values.
    loading.transform().setLocalScale({0.2f, 0.2f, 0.2f});
    loading.loader->setFillAmount(0.3f);
    loading.loader->setInvertFill(true);
    loading.show(true);
    EXPECT_TRUE(loading.gameObject().activeSelf());
    EXPECT_EQ(loading.transform().localScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(loading.startWorking);
    EXPECT_FLOAT_EQ(loading.loader->fillAmount(), 1.0f);
    EXPECT_FALSE(loading.loader->invertFill());
    // No text service is installed in this run, so the label reads as the bare key.
    EXPECT_EQ(loading.infoLabel->text(), "loading_msg");
    // No opening tween: the scale stays 1.
    scenario->runFrames(5);
    EXPECT_EQ(loading.transform().localScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(LoadingPopupTest, TheCaptionIsTheTextOfTheKeyInTheRunsLanguage) {
    auto texts = std::make_shared<engine::Localization>(std::filesystem::path(PD_DATA_DIR) / "localization");
    // setLanguage returns an optional that is empty on success, hence the inverted check.
    ASSERT_FALSE(texts->setLanguage(engine::Language::English).has_value());
    // The service has to be in place before the scene is built and the popup is shown, because
    // show is what fills the label.
    scenario->engine().setService(texts);
    LoadingPopup& loading = openOnMap();
    loading.show(true);
    EXPECT_EQ(loading.infoLabel->text(), texts->get("loading_msg"));
    // If both sides of the check above had fallen back to the bare key it would still pass; this
    // one tells a real text from that fallback.
    EXPECT_NE(loading.infoLabel->text(), "loading_msg");
}

TEST_F(LoadingPopupTest, ACallersCaptionShowsOnceAndTheNextOpeningFallsBackToTheDefault) {
    LoadingPopup& loading = openOnMap();
    loading.infoText = "saving_msg";
    loading.show(true);
    EXPECT_EQ(loading.infoLabel->text(), "saving_msg");
    loading.show(false);
    // Closing empties infoText, and the empty value is what makes the next opening use the default
    // key. A caller therefore has to set its caption again before each opening.
    EXPECT_EQ(loading.infoText, "");
    EXPECT_FALSE(loading.startWorking);
    EXPECT_FALSE(loading.gameObject().activeSelf());
    loading.show(true);
    EXPECT_EQ(loading.infoLabel->text(), "loading_msg");
}

// The fill changes by 2 per second. From 1 it falls to 0 in 32 frames (32 x 1/32), the direction
// flips in that same frame, and 32 more frames bring it back to 1, where it flips again.
TEST_F(LoadingPopupTest, TheLoaderEmptiesInHalfASecondThenRefillsTheOtherWay) {
    LoadingPopup& loading = openOnMap();
    loading.show(true);
    // Frames of 1/64 s: the fill moves by 1/32 per frame.
    struct Checkpoint {
        // Cumulative, so the rows have to be in ascending order; the loop runs only the difference
        // between neighbours, such as 16 - 8 = 8 frames for the second row.
        int frames;  // frames since the opening
        float fill;
        bool inverted;
    };
    const std::vector<Checkpoint> checkpoints{
        {8, 0.75f, false},         {16, 0.5f, false},
        {31, 1.0f / 32.0f, false}, {32, 0.0f, true},   // empty: turns round
        {48, 0.5f, true},          {64, 1.0f, false},  // full again: turns round
        {72, 0.75f, false},
    };
    int run = 0;
    for (const Checkpoint& c : checkpoints) {
        scenario->runFrames(c.frames - run);
        run = c.frames;
        // The fill is a sum of many float steps, so it is compared with a small tolerance.
        EXPECT_NEAR(loading.loader->fillAmount(), c.fill, 1e-5f) << "after " << c.frames << " frames";
        EXPECT_EQ(loading.loader->invertFill(), c.inverted) << "after " << c.frames << " frames";
    }
}

TEST_F(LoadingPopupTest, OpeningTwiceWithoutClosingKeepsAnimating) {
    LoadingPopup& loading = openOnMap();
    loading.show(true);
    scenario->runFrames(4);
    loading.show(true);
    scenario->runFrames(4);
    // The second opening starts the loader full again and it goes on moving.
    EXPECT_TRUE(loading.startWorking);
    // Four frames after the second opening give 1 - 4/32 = 0.875. A loader that had not been
    // refilled would stand at 1 - 8/32 = 0.75, and so would one moved twice per frame since the
    // second opening.
    EXPECT_NEAR(loading.loader->fillAmount(), 0.875f, 1e-5f);
}

TEST_F(LoadingPopupTest, InTheBattleItFreezesTheEndPopupsButtonsWhileItShows) {
    PopupsContainer& popups = startBattle([](engine::World& world, PopupsContainer& container) {
        // The builder for the loading popup does not assign gep, so the end popup has to be in the
        // scene for the loading popup to have something to refer to.
        popup_test::hiddenPopup<GameEndPopup>(world, container, "GameEndPopup");
        popup_test::buildLoadingPopup(world, container);
    });
    LoadingPopup& loading = *popups.loadingPopup;
    GameEndPopup* endPopup = loading.gep.get();
    // Ends the test here when the reference is empty, before the pointer is used.
    ASSERT_NE(endPopup, nullptr);
    loading.show(true);
    EXPECT_TRUE(endPopup->freezeButtons);
    loading.show(false);
    EXPECT_FALSE(endPopup->freezeButtons);
}

// Both opening and closing touch the end popup's buttons in a battle, so both are run here with an
// empty gep to show that neither depends on it.
TEST_F(LoadingPopupTest, OnTheMapThereIsNoEndPopupToFreeze) {
    LoadingPopup& loading = openOnMap();
    EXPECT_FALSE(loading.gep);
    loading.show(true);
    loading.show(false);
    EXPECT_FALSE(loading.gameObject().activeSelf());
}

// --- ConfirmPopup -----------------------------------------------------------------------------------

class ConfirmPopupTest : public popup_test::PopupTestRun {
  protected:
    void SetUp() override {
        // The base set-up comes first because it installs the settings, the store and the audio
        // that the scene started on the next line runs with.
        PopupTestRun::SetUp();
        confirm = startBattle(popup_test::buildConfirmPopup).confirmPopup.get();
        // A fatal failure during set-up makes GoogleTest skip the test body, so the tests can use
        // the pointer without checking it.
        ASSERT_NE(confirm, nullptr);
    }
    ConfirmPopup* confirm = nullptr;
};

TEST_F(ConfirmPopupTest, YesLeavesTheBoxOpenAndNoClosesItAfterTheCallback) {
    struct Case {
        const char* name;
        std::function<void(ConfirmPopup&)> button;
        ConfirmPopup::Answer answer;
        bool openAfterwards;
    };
    const std::vector<Case> cases{
        {"yes", [](ConfirmPopup& box) { box.OnButtonYesClick(); }, ConfirmPopup::Answer::YES, true},
        {"no", [](ConfirmPopup& box) { box.OnButtonNoClick(); }, ConfirmPopup::Answer::NO, false}};
    for (const Case& c : cases) {
        std::vector<ConfirmPopup::Answer> answers;
        bool openDuringCallback = false;
        ConfirmPopup* box = confirm;
        // Notes whether the box is still showing at the moment of the call. For the No button this
        // fixes the order: the callback runs first and the box closes afterwards.
        confirm->confirm = [&answers, &openDuringCallback, box](ConfirmPopup::Answer answer) {
            answers.push_back(answer);
            openDuringCallback = box->gameObject().activeSelf();
        };
        confirm->show(true);
        c.button(*confirm);
        // Comparing whole vectors also proves that one click calls the callback exactly once.
        EXPECT_EQ(answers, std::vector<ConfirmPopup::Answer>{c.answer}) << c.name;
        EXPECT_TRUE(openDuringCallback) << c.name;
        EXPECT_EQ(confirm->gameObject().activeSelf(), c.openAfterwards) << c.name;
        EXPECT_TRUE(played(popup_test::kButtonClick)) << c.name;
        // Hides the box again so that the next case starts from a closed one. After No it is
        // closed already, so this is a second closing in a row.
        confirm->show(false);
    }
}

// The callback hides the box while OnButtonYesClick is still running, and the box has to stay
// hidden once that call returns.
TEST_F(ConfirmPopupTest, TheYesCallbackMayCloseTheBoxItself) {
    confirm->confirm = [this](ConfirmPopup::Answer answer) {
        if (answer == ConfirmPopup::Answer::YES) {
            confirm->show(false);
        }
    };
    confirm->show(true);
    confirm->OnButtonYesClick();
    EXPECT_FALSE(confirm->gameObject().activeSelf());
}

TEST_F(ConfirmPopupTest, WithoutACallbackTheAnswersOnlyPlayAndClose) {
    // Calling an empty std::function throws std::bad_function_call, so both button handlers have
    // to test the callback before using it.
    confirm->confirm = nullptr;
    confirm->show(true);
    confirm->OnButtonYesClick();
    EXPECT_TRUE(confirm->gameObject().activeSelf());
    confirm->OnButtonNoClick();
    EXPECT_FALSE(confirm->gameObject().activeSelf());
}

TEST_F(ConfirmPopupTest, ACallbackThatReplacesItselfFinishesTheAnswerGiven) {
    std::vector<std::string> calls;
    confirm->confirm = [&](ConfirmPopup::Answer) {
        // This assignment destroys the lambda stored in the field while its body is running, and
        // the next line still reads its captures. The popup therefore has to call something that
        // outlives the assignment, such as a copy.
        confirm->confirm = [&](ConfirmPopup::Answer) { calls.push_back("second"); };
        calls.push_back("first");
    };
    confirm->show(true);
    confirm->OnButtonNoClick();
    // The replacement is kept for a later answer; the answer being given must not reach it as
    // well.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(ConfirmPopupTest, NeverRecordsItselfAsTheOpenPopup) {
    PopupsContainer& popups = *PopupsContainer::OfScene(scenario->world());
    // A mark that the box itself would not set, and that differs from NONE, reveals both an
    // overwritten and a cleared mark.
    popups.current = PopupsContainer::PopupType::PAUSE_POPUP;
    confirm->show(true);
    confirm->OnButtonNoClick();
    EXPECT_EQ(popups.current, PopupsContainer::PopupType::PAUSE_POPUP);
}

}  // namespace
