// The map's layout from the two progress keys, the completed looks, and the marker's walk to a
// newly reached mission with what opens there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MessagePopup.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/click_area.hpp"
#include "map/Pointer.hpp"
#include "tests/map/MapSceneFixture.hpp"

namespace {

using map_scene::MapSceneFixture;

class MapLayoutTest : public MapSceneFixture {};

bool shown(MissionButton& button) {
    return button.buttonSprite->enabled() && button.gameObject().getComponent<engine::ClickArea>()->isOn();
}

bool completed(MissionButton& button) {
    return button.buttonSprite->spriteName() == "tombstone_empty";
}

int markerMission(MapMissions& missions) {
    engine::GameObject* parent = missions.myPointer->gameObject().parent();
    MissionButton* button = parent != nullptr ? parent->getComponent<MissionButton>() : nullptr;
    return button != nullptr ? button->iD : -1;
}

TEST_F(MapLayoutTest, TheProgressKeysLayOutButtonsMarkerAndWalk) {
    struct Case {
        int complete;
        int pointer;
        int lastShown;      // buttons 1..lastShown are shown, the rest hidden
        int lastCompleted;  // buttons 1..lastCompleted have the completed look
        int marker;
        int storedPointer;
        bool walks;
    };
    const Case cases[] = {
        {0, 1, 1, 0, 1, 1, false},              // a new game
        {0, 0, 1, 0, 1, 1, false},              // a marker of 0 reads as a new game
        {12, 12, 12, 11, 12, 13, true},         // the first entry after a win walks
        {12, 13, 13, 12, 13, 13, false},        // the next entry does not
        {259, 259, 259, 258, 259, 260, true},   // the last walk
        {260, 260, 260, 260, 260, 260, false},  // all won
        {50, 1, 51, 50, 51, 51, false},         // a damaged marker stands on the next mission
        {300, 7, 260, 260, 260, 260, false},    // out of range: all won, never past the buttons
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.complete) + "/" + std::to_string(c.pointer));
        store({{"lastLevelComplete", c.complete}, {"lastLevelPointer", c.pointer}});
        MapMissions& missions = enterMap();
        const std::vector<MissionButton*> buttons = missions.MissionButtons();
        ASSERT_EQ(buttons.size(), 260u);
        for (MissionButton* button : buttons) {
            ASSERT_EQ(shown(*button), button->iD <= c.lastShown) << button->iD;
            ASSERT_EQ(completed(*button), button->iD <= c.lastCompleted) << button->iD;
            if (button->iD <= c.lastShown) {
                ASSERT_EQ(button->numberLabel->text(), std::to_string(button->iD));
            }
        }
        EXPECT_EQ(markerMission(missions), c.marker);
        EXPECT_EQ(missions.myPointer->transform().localPosition().y, MapMissions::kPointerOffset.y);
        EXPECT_EQ(readInt("lastLevelPointer"), c.storedPointer);
        EXPECT_EQ(missions.IsWalking(), c.walks);
        EXPECT_EQ(missions.targetMissionButton.valid(), c.walks);
        if (c.walks) {
            EXPECT_TRUE(manager().isMapBusy);
            EXPECT_EQ(missions.targetMissionButton->iD, c.complete + 1);
        }
        // The camera looks at the last won mission (mission 1 in a new game).
        const int centred = std::clamp(c.complete, 1, 260);
        EXPECT_EQ(missions.uiCamera->transform().localPosition().y,
                  button(missions, centred).transform().localPosition().y);
    }
}

TEST_F(MapLayoutTest, CompletedLooksTakeTheFirstMatchingRow) {
    struct Case {
        int id;
        PlayMode mode;
        int width;
        int height;
        engine::Color tint;
    };
    const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, magenta{1, 0, 1, 1}, white{1, 1, 1, 1};
    const Case cases[] = {
        {100, PlayMode::TIME_LIMIT, 70, 77, red}, {30, PlayMode::MOVE_LIMIT, 60, 66, green},
        {200, PlayMode::NORMAL, 60, 66, magenta}, {210, PlayMode::NORMAL, 70, 77, red},
        {1, PlayMode::NORMAL, 50, 55, red},       {7, PlayMode::NORMAL, 50, 55, white},
    };
    MapMissions& missions = enterMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MissionButton& target = button(missions, c.id);
        target.playMode = c.mode;
        target.buttonSprite->setColor(white);
        missions.SetMissionButtonSprite(target);
        EXPECT_EQ(target.buttonSprite->spriteName(), "tombstone_empty");
        EXPECT_EQ(target.buttonSprite->width(), c.width);
        EXPECT_EQ(target.buttonSprite->height(), c.height);
        EXPECT_EQ(target.buttonSprite->color(), c.tint);
    }
}

TEST_F(MapLayoutTest, TheMapsButtonModesComeFromTheMissionTable) {
    MapMissions& missions = enterMap();
    int limited = 0;
    for (MissionButton* button : missions.MissionButtons()) {
        limited += button->playMode == PlayMode::TIME_LIMIT || button->playMode == PlayMode::MOVE_LIMIT;
    }
    EXPECT_EQ(limited, 35);
    EXPECT_EQ(missions.survivalButton->iD, 0);
    EXPECT_EQ(missions.survivalButton->playMode, PlayMode::SURVIVAL);
}

TEST_F(MapLayoutTest, TheWalkGlidesSlidesAndOpensTheNextMissionOnce) {
    store({{"lastLevelComplete", 7}, {"lastLevelPointer", 7}, {"pointerMoved", 0}});
    MapMissions& missions = enterMap();
    engine::GameObject& marker = missions.myPointer->gameObject();
    const float startY = button(missions, 7).transform().localPosition().y + 33.0f;
    const float goalY = button(missions, 8).transform().localPosition().y + 33.0f;
    // The start-up's release of the input (2 s) does not end the walk's hold.
    scenario.runSeconds(2.5f);
    EXPECT_TRUE(manager().isMapBusy);
    EXPECT_EQ(marker.parent(), &missions.gameObject());
    const float midY = marker.transform().localPosition().y;
    EXPECT_GT(midY, startY);
    EXPECT_LT(midY, goalY);
    EXPECT_FALSE(shown(button(missions, 8)));
    scenario.runSeconds(0.7f);
    EXPECT_FALSE(manager().isMapBusy);
    EXPECT_EQ(marker.parent(), &button(missions, 8).gameObject());
    EXPECT_TRUE(shown(button(missions, 8)));
    EXPECT_TRUE(completed(button(missions, 7)));
    // Mission 8 opens the medkit: unlocked at rank 1, announced, written once.
    EXPECT_EQ(readInt("medkit_rank"), 1);
    EXPECT_EQ(readInt("medkit_new"), 1);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("power_strike", ""), "medkit");
    EXPECT_EQ(readInt("pointerMoved"), 1);
    MessagePopup& box = *popups().messagePopup;
    EXPECT_TRUE(box.gameObject().activeSelf());
    EXPECT_EQ(box.messageType, MessagePopup::MessageType::BUS_NEW);
    EXPECT_EQ(box.sprite->spriteName(), "medkit_pic");
    // A move of something else than the marker changes nothing.
    missions.OnFinishedMovingObject(missions.gameObject());
    EXPECT_EQ(readInt("medkit_rank"), 1);
}

TEST_F(MapLayoutTest, AnEntryAfterAnInterruptedWalkOpensWhatTheWalkMissed) {
    // The run ended during the walk to 8: the marker key moved, the openings were never written.
    store({{"lastLevelComplete", 7}, {"lastLevelPointer", 8}, {"pointerMoved", 0}});
    enterMap();
    EXPECT_EQ(readInt("medkit_rank"), 1);
    EXPECT_EQ(readInt("pointerMoved"), 1);
    // Owned already: a second entry announces nothing.
    popups().messagePopup->show(false);
    store({{"pointerMoved", 0}});
    enterMap();
    EXPECT_FALSE(popups().messagePopup->gameObject().activeSelf());
}

TEST_F(MapLayoutTest, OpeningsAtOneMissionAreAllWrittenAndTheBoxShowsTheLast) {
    struct Case {
        int mission;
        std::vector<std::string> flags;
        MessagePopup::MessageType shownType;
    };
    const Case cases[] = {
        {40, {"wall1_new"}, MessagePopup::MessageType::WALL_NEW},
        {110, {}, MessagePopup::MessageType::SURVIVAL_OPEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        store({{"lastLevelComplete", c.mission - 1}, {"lastLevelPointer", c.mission}, {"pointerMoved", 0}});
        enterMap();
        for (const std::string& flag : c.flags) {
            EXPECT_EQ(readInt(flag), 1) << flag;
        }
        EXPECT_EQ(popups().messagePopup->messageType, c.shownType);
        popups().messagePopup->show(false);
    }
}

TEST_F(MapLayoutTest, WhatOpensIsAnnouncedOnlyWhenNotOwnedAndTheStrikeChainIsOpen) {
    struct Case {
        const char* what;
        int mission;
        const char* powerStrike;
        int medkitRank;
        std::vector<std::pair<std::string, int>> expected;
        bool announced;
        const char* shownPicture;
    };
    const Case cases[] = {
        // The first strike unlock counts KILL_MACHINE from its absent value of 1.
        {"medkit opens",
         8,
         "minigun",
         0,
         {{"medkit_rank", 1}, {"medkit_new", 1}, {"ACHIEVEMENT_KILL_MACHINE", 2}},
         true,
         "medkit_pic"},
        {"bought early", 8, "minigun", 2, {{"medkit_rank", 2}, {"ACHIEVEMENT_KILL_MACHINE", 2}}, false, ""},
        {"chain ended", 8, "launcher", 0, {{"medkit_rank", 0}, {"ACHIEVEMENT_KILL_MACHINE", 2}}, false, ""},
        // Two weapons at one mission: both flags; the box shows the later one.
        {"two weapons",
         121,
         "launcher",
         0,
         {{"knife_melee_new", 1}, {"knife_range_new", 1}},
         true,
         "knife_range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeText("power_strike", c.powerStrike);
        // Reached in an earlier run whose walk was cut short: the entry makes the openings up.
        store({{"lastLevelComplete", c.mission - 1},
               {"lastLevelPointer", c.mission},
               {"pointerMoved", 0},
               {"medkit_rank", c.medkitRank},
               {"medkit_new", 0},
               {"knife_melee_rank", 0},
               {"knife_range_rank", 0}});
        enterMap();
        for (const auto& [key, value] : c.expected) {
            EXPECT_EQ(readInt(key, 0), value) << key;
        }
        MessagePopup& box = *popups().messagePopup;
        EXPECT_EQ(box.gameObject().activeSelf(), c.announced);
        if (c.announced) {
            EXPECT_EQ(box.sprite->spriteName(), c.shownPicture);
        }
        box.show(false);
    }
}

TEST_F(MapLayoutTest, SurvivalIsFoundOnTheMapOnceItIsOpen) {
    for (int pointer : {109, 110, 200}) {
        SCOPED_TRACE(pointer);
        store({{"lastLevelComplete", pointer - 1}, {"lastLevelPointer", pointer}});
        MapMissions& missions = enterMap();
        MissionButton& survival = *missions.survivalButton;
        EXPECT_EQ(survival.buttonSprite->enabled(), pointer >= 110);
        EXPECT_EQ(survival.pointer->gameObject().activeSelf(), pointer >= 110);
    }
}

}  // namespace
