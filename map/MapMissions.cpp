/*
 * Lays out the mission map once, then runs the marker's walk and the mission clicks. update waits
 * for the manager to load and calls LayoutMissions, which turns the stored progress into a, the
 * missions won, and b, the marker, and treats each button by where its id falls between them. When
 * a equals b and a next button exists, control passes to MovePointer, MoveGameobjectToPosition and
 * OnFinishedMovingObject, which calls ReachMission. During the walk isMapBusy in the run-wide
 * manager makes OnMissionClick return early.
 */
#include "map/MapMissions.hpp"

#include <algorithm>
#include <string>

#include "battle/Hatch.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/Extensions.hpp"
#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MapLevelData.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/localization/text_format.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/util/random.hpp"
#include "map/DialogPopup.hpp"
#include "map/MapUIElements.hpp"
#include "map/MissionButton.hpp"
#include "map/MissionUnlocks.hpp"
#include "map/SliderPopup.hpp"

namespace {

// An inactive object cuts off its whole subtree, the starting object included, and a parent's
// button comes before those of its children.
void collectButtons(engine::GameObject& object, std::vector<MissionButton*>& out) {
    if (!object.activeSelf()) {
        return;
    }
    if (MissionButton* button = object.getComponent<MissionButton>()) {
        out.push_back(button);
    }
    for (engine::GameObject* child : object.children()) {
        collectButtons(*child, out);
    }
}

std::string text(engine::Engine& engine, std::string_view key) {
    return PopupsContainer::LocalizedText(engine, key);
}

}  // namespace

// Won and marker 5/5 gives a walk, 5/6 none, and 5/1 becomes 5/6 without a walk. 0/1 does not walk
// either, and 260/260 has no next mission to walk to.
MapMissions::Progress MapMissions::NormalizeProgress(std::int32_t lastLevelComplete,
                                                     std::int32_t lastLevelPointer) {
    Progress progress;
    progress.complete = std::clamp(lastLevelComplete, 0, kMissionCount);
    progress.pointer = std::clamp(lastLevelPointer, 1, kMissionCount);
    if (progress.pointer < progress.complete) {
        // A damaged marker (it reads 1): it stands on the next mission, without a walk.
        progress.pointer = std::min(progress.complete + 1, kMissionCount);
    }
    progress.walks = progress.complete < kMissionCount && progress.complete == progress.pointer;
    return progress;
}

void MapMissions::awake() {
    LM = &LevelManager::Instance();
    MessagePopup::RegisterSceneAction(world(), MessagePopup::MessageType::SURVIVAL_OPEN, *this,
                                      [this](const MessagePopup::Announcement&) {
                                          // An inactive map acts as no map: the action only closed the box.
                                          if (gameObject().activeInHierarchy()) {
                                              ShowSurvivalButton();
                                          }
                                      });
}

void MapMissions::ShowSurvivalButton() {
    MissionButton* button = survivalButton.get();
    if (button == nullptr) {
        return;
    }
    if (engine::Sprite* picture = button->buttonSprite.get()) {
        picture->setEnabled(true);
    }
    if (engine::Sprite* marker = button->pointer.get()) {
        marker->gameObject().setActive(true);
    }
    if (engine::DraggableCamera* camera = uiCamera.get()) {
        if (engine::Viewport* viewport = camera->gameObject().getComponent<engine::Viewport>()) {
            viewport->setFullSize(kSurvivalViewSize);
        }
        // The world origin seen from the button, negated: the camera offset that centres the button.
        const engine::Vec3 origin = button->transform().inverseTransformPoint({0.0f, 0.0f, 0.0f});
        camera->transform().setLocalPosition(-origin);
        camera->constrainToBounds();
    }
}

void MapMissions::onDestroy() {
    // The flag sits in the run-wide manager, so it has to be lowered if the map goes away
    // mid-walk; walking_ limits this to a walk started by this object.
    if (walking_ && LM) {
        LM->isPointerWalking = false;
    }
}

void MapMissions::update(float) {
    if (initMissions) {
        return;
    }
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    if (!LM->LMLoaded) {
        return;
    }
    LayoutMissions();
}

std::vector<MissionButton*> MapMissions::MissionButtons() const {
    std::vector<MissionButton*> buttons;
    collectButtons(gameObject(), buttons);
    return buttons;
}

void MapMissions::ShowButton(MissionButton& mission) {
    mission.SetShown(true);
    if (engine::Label* number = mission.numberLabel.get()) {
        number->setText(std::to_string(mission.iD));
    }
}

void MapMissions::PutPointerOn(MissionButton& mission) {
    if (engine::Sprite* marker = myPointer.get()) {
        // Reparenting comes first because the offset is local to the mission's button.
        marker->gameObject().setParent(&mission.gameObject());
        marker->transform().setLocalPosition(kPointerOffset);
    }
}

void MapMissions::LayoutMissions() {
    const std::int32_t storedComplete = EncryptedPlayerPrefs::GetInt("lastLevelComplete", 0);
    const std::int32_t storedPointer = EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1);
    const Progress progress = NormalizeProgress(storedComplete, storedPointer);
    const std::int32_t a = progress.complete;
    const std::int32_t b = progress.pointer;
    // The store moves on at once while a and b keep the old values for this pass. With 5/5 stored,
    // 6 is written and the marker walks; the next load reads 5/6 and does not walk again.
    if (a < kMissionCount) {
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", a + 1);
    }

    const std::vector<MissionButton*> buttons = MissionButtons();
    engine::Vec3 cameraPosition{};
    if (!buttons.empty()) {
        // Mission n is expected at index n - 1: with 0 or 1 missions won the camera looks at the
        // first button, with 5 won at index 4. The cap covers a list shorter than the missions
        // won.
        const std::size_t centre =
            std::min<std::size_t>(a < 1 ? 0 : static_cast<std::size_t>(a - 1), buttons.size() - 1);
        const engine::Vec3 origin = buttons[centre]->transform().inverseTransformPoint({0.0f, 0.0f, 0.0f});
        cameraPosition = {-origin.x, -origin.y, -origin.z};
    }

    for (MissionButton* mission : buttons) {
        const std::int32_t i = mission->iD;
        // With everything won, a and b are both 260. Without this case mission 260 would land in
        // the last branch as prevMissionButton and miss its completed look, since no walk follows
        // to apply it.
        if (a == kMissionCount && i == kMissionCount) {
            ShowButton(*mission);
            PutPointerOn(*mission);
            SetMissionButtonSprite(*mission);
            EncryptedPlayerPrefs::SetInt("lastLevelPointer", kMissionCount);
            continue;
        }
        if (i > a && i <= b) {
            ShowButton(*mission);
            if (i == b) {
                PutPointerOn(*mission);
            }
        } else if (i > b) {
            // A locked mission is left as it is; the one right after the marker becomes the walk's
            // target and is shown when the marker arrives.
            if (a == b && i == b + 1) {
                targetMissionButton = mission;
            }
        } else {
            ShowButton(*mission);
            if (i == a) {
                // The mission just won keeps its old look until the walk ends, when
                // OnFinishedMovingObject restyles it as prevMissionButton.
                if (a == b) {
                    prevMissionButton = mission;
                } else {
                    SetMissionButtonSprite(*mission);
                }
                // When b is greater than a, this place is temporary: button b comes later in the
                // list and takes the marker over.
                PutPointerOn(*mission);
            } else {
                SetMissionButtonSprite(*mission);
            }
        }
    }

    if (MissionButton* survival = survivalButton.get()) {
        const std::int32_t record = EncryptedPlayerPrefs::GetInt("recordSurvivalMonsters", 0);
        if (engine::Label* label = survival->waveRecord.get()) {
            label->setText(
                engine::formatPlaceholders(text(engine(), "your_wave_record"), {std::to_string(record)}));
        }
        engine::logInfo() << "survival record " << record;
    }
    // This takes b, not the value just stored: with 109/109 the store already says 110, but this
    // pass leaves the button alone until the walk's arrival is announced through ReachMission.
    ShowSurvivalLook(b);

    if (engine::DraggableCamera* camera = uiCamera.get()) {
        camera->transform().setLocalPosition(cameraPosition);
        // A button near the path's edge is looked at from within the map, as a drag would leave it.
        camera->constrainToBounds();
        // Read back after the constraint, because the walk glides the camera to this position.
        cameraPosition = camera->transform().localPosition();
    }
    initMissions = true;

    // Set only when a equals b and the next button was found. The flags go up before the routine
    // starts and come down in OnFinishedMovingObject.
    if (targetMissionButton) {
        LM->isMapBusy = true;
        LM->isPointerWalking = true;
        walking_ = true;
        startRoutine("MovePointer", MovePointer(cameraPosition));
    } else if (EncryptedPlayerPrefs::GetInt("pointerMoved", 1) == 0 && a < kMissionCount && b == a + 1) {
        // The run ended during the last walk: what opens at the marker's mission is made up now.
        ReachMission(b);
    }
}

void MapMissions::ShowSurvivalLook(std::int32_t pointer) {
    MissionButton* survival = survivalButton.get();
    // Unlike ShowSurvivalButton, this leaves the camera where the layout put it.
    if (survival == nullptr || pointer < kSurvivalMission) {
        return;
    }
    // Survival is open: its button looks as the announcement's action leaves it, on every map load.
    if (engine::Sprite* picture = survival->buttonSprite.get()) {
        picture->setEnabled(true);
    }
    if (engine::Sprite* marker = survival->pointer.get()) {
        marker->gameObject().setActive(true);
    }
}

void MapMissions::SetMissionButtonSprite(MissionButton& mission) {
    engine::Sprite* picture = mission.buttonSprite.get();
    if (picture == nullptr) {
        return;
    }
    picture->setSpriteName("tombstone_empty");
    const std::int32_t i = mission.iD;
    // The order of the tests decides: 50 is also a multiple of ten but takes the boss look, a
    // time-limited mission 30 turns green, and 200 without a limit gets the look for tens. The
    // last case sets only a size and leaves the tint as it was.
    const bool boss = i == 50 || i == 100 || i == 150 || i == 210 || i == 250 || i == 260;
    if (boss) {
        picture->setSize(70, 77);
        picture->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    } else if (mission.playMode == PlayMode::TIME_LIMIT || mission.playMode == PlayMode::MOVE_LIMIT) {
        picture->setSize(60, 66);
        picture->setColor({0.0f, 1.0f, 0.0f, 1.0f});
    } else if (i % 10 == 0) {
        picture->setSize(60, 66);
        picture->setColor({1.0f, 0.0f, 1.0f, 1.0f});
    } else if (i == 1) {
        picture->setSize(50, 55);
        picture->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    } else {
        picture->setSize(50, 55);
    }
}

void MapMissions::MoveGameobjectToPosition(engine::GameObject& object, engine::Vec3 target, float time,
                                           float delay) {
    // The slide can finish after this object is gone, so the callback holds a reference and checks
    // it. The start position is read at this call, so the object must already have its parent and
    // place for the slide.
    auto self = refAs<MapMissions>();
    startRoutine(Extensions::SmoothMove(&object, object.transform().localPosition(), target, time, delay,
                                        [self](engine::GameObject& moved) {
                                            if (MapMissions* missions = self.get()) {
                                                missions->OnFinishedMovingObject(moved);
                                            }
                                        }));
}

// After 1 second of waiting, the 2-second camera glide runs next to the marker's slide, which has
// a 1-second delay and lasts 1 second, so both end about 3 seconds after the layout.
engine::Routine MapMissions::MovePointer(engine::Vec3 cameraPosition) {
    co_await engine::waitSeconds(kWalkWaitSeconds);
    // Looked up after the wait, since either object may have gone during it.
    engine::Sprite* marker = myPointer.get();
    MissionButton* target = targetMissionButton.get();
    if (marker == nullptr || target == nullptr) {
        co_return;
    }
    if (auto* sound = marker->gameObject().getComponent<engine::AudioSourceComponent>();
        sound != nullptr && sound->hasSource()) {
        sound->source().setLoop(true);
        sound->source().play();
    }
    if (engine::DraggableCamera* camera = uiCamera.get()) {
        auto self = refAs<MapMissions>();
        engine()
            .tweens()
            .moveLocal(camera->gameObject(), cameraPosition, kCameraGlideSeconds)
            .setEase(engine::Ease::InOutCubic)
            .onComplete([self] {
                if (MapMissions* missions = self.get()) {
                    missions->OnFinishedMove();
                }
            });
    }
    engine::GameObject& markerObject = marker->gameObject();
    engine::Vec3 start = kPointerOffset;
    // The marker moves from the button to this object without a visible jump: a button at (120,
    // 40) gives a start of (120, 73). This needs the buttons' local positions to be in this
    // object's space, and the parent must be read before setParent replaces it.
    if (engine::GameObject* resting = markerObject.parent()) {
        start = resting->transform().localPosition() + kPointerOffset;
    }
    markerObject.setParent(&gameObject());
    markerObject.transform().setLocalPosition(start);
    const engine::Vec3 goal = target->transform().localPosition() + kPointerOffset;
    MoveGameobjectToPosition(markerObject, goal, kSlideSeconds, kSlideDelaySeconds);
}

void MapMissions::OnFinishedMovingObject(engine::GameObject& moved) {
    // Other objects can be slid with MoveGameobjectToPosition too; only the marker's arrival
    // changes the map.
    if (moved.tag() != "Pointer") {
        return;
    }
    MissionButton* target = targetMissionButton.get();
    if (target == nullptr) {
        return;
    }
    if (auto* sound = moved.getComponent<engine::AudioSourceComponent>();
        sound != nullptr && sound->hasSource()) {
        sound->source().stop();
    }
    moved.setParent(&target->gameObject());
    moved.transform().setLocalPosition(kPointerOffset);
    if (engine::Label* number = target->numberLabel.get()) {
        number->setText(std::to_string(target->iD));
    }
    if (MissionButton* previous = prevMissionButton.get()) {
        SetMissionButtonSprite(*previous);
    }
    target->SetShown(true);
    ReachMission(target->iD);
    walking_ = false;
    LM->isPointerWalking = false;
    LM->isMapBusy = false;
}

// Called at the end of a walk, or by the layout when pointerMoved still reads 0; a missing key
// reads 1 there and makes nothing up. The mark is written after the announcement, so a run that
// ends before that write leaves the old value for the next layout.
void MapMissions::ReachMission(std::int32_t mission) {
    MissionUnlocks::Announce(world(), mission);
    EncryptedPlayerPrefs::SetInt("pointerMoved", 1);
}

void MapMissions::OnMissionClick() {
    engine::Button* clicked = engine::Button::current();
    MissionButton* mission =
        clicked != nullptr ? clicked->gameObject().getComponent<MissionButton>() : nullptr;
    if (mission == nullptr) {
        return;
    }
    OnMissionClick(*mission);
}

void MapMissions::OnMissionClick(MissionButton& mission) {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    LevelManager& manager = *LM;
    if (const MapLevelData* sounds = manager.mapLevelData.get()) {
        manager.PlaySingleShot(sounds->buttonClick);
    }
    // The click sound plays even while the walk blocks the click.
    if (manager.isMapBusy) {
        return;
    }
    const std::int32_t id = mission.iD;
    manager.currentLevel = id;
    manager.missionPlayMode = mission.playMode;
    const auto hints = static_cast<std::int32_t>(manager.hintsArray.size());
    // Needs at least one entry in hintsArray; the entry is a text key, translated below for the
    // hatch.
    manager.levelHint =
        manager.hintsArray[static_cast<std::size_t>(engine::RandomStreams::stream("map").range(0, hints))];

    PopupsContainer* popups = manager.popupContainer.get();
    // Id 0 is survival. A stored marker of 109 brings up the message box and opens nothing; from
    // 110 on it opens like the others.
    if (id == 0 && EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1) < kSurvivalMission) {
        if (MessagePopup* box = popups != nullptr ? popups->messagePopup.get() : nullptr) {
            if (engine::Label* message = box->message.get()) {
                message->setText(engine::formatPlaceholders(text(engine(), "survival_mode_available"),
                                                            {std::to_string(kSurvivalMission)}));
            }
            box->show(true);
        }
        return;
    }
    OpenMission(mission);

    if (MapUIElements* elements = manager.mapUiElms.get()) {
        if (engine::AnimatorComponent* hatchAnimator = elements->_hatch.get()) {
            if (Hatch* hatch = hatchAnimator->gameObject().getComponent<Hatch>()) {
                if (engine::Label* caption = hatch->mission.get()) {
                    caption->setText(id <= 0 ? text(engine(), "survival")
                                             : text(engine(), "day") + "\n" + std::to_string(id));
                }
                if (engine::Label* hint = hatch->hintLabel.get()) {
                    hint->setText(text(engine(), manager.levelHint));
                }
            }
        }
    }
}

void MapMissions::OpenMission(MissionButton& mission) {
    PopupsContainer* popups = LM->popupContainer.get();
    if (popups == nullptr) {
        return;
    }
    const std::int32_t id = mission.iD;
    if (LoadingPopup* loading = popups->loadingPopup.get()) {
        loading->show(true);
    }
    // A story dialog not yet shown comes before the briefing and returns, so only one of the two
    // opens here. For mission 12 the key is dialogShown12, which is read but not set here.
    DialogPopup* dialog = popups->dialogPopup.get();
    if (dialog != nullptr && DialogPopup::HasDialog(*LM, id) &&
        EncryptedPlayerPrefs::GetInt("dialogShown" + std::to_string(id), 0) == 0) {
        dialog->dialogId = id;
        dialog->show(true);
        return;
    }
    if (SliderPopup* briefing = popups->sliderPopup.get()) {
        briefing->RequestOpening();
    }
}
