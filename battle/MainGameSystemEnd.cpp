// The end routines of a won and of a lost battle.

#include "battle/Bus.hpp"
#include "battle/GameEndPopup.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/PausePopup.hpp"
#include "battle/UIElements.hpp"
#include "core/AudioManager.hpp"
#include "core/ConfirmPopup.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/core/engine.hpp"

namespace {

// Plays the two endings of a battle as timed routines. Both raise _gameEnd, record the outcome in
// isLevelWon, which GiveMissionAwards reads later, close an open pause popup, fill the end popup
// and then show it. The helpers look up their objects on each call and do nothing when one is
// absent, since a routine may resume after a wait with the scene changed.
constexpr float kBusDriveDistance = 3000.0f;
// Equal to the 2 + 1 + 7 seconds GameClear waits in total, so the engine sound stops as the drive
// ends.
constexpr float kBusDriveSeconds = 10.0f;

}  // namespace

// Counted from the start, the bus leaves at 0 s, the hero hides at 2 s, the popup appears at 3 s
// and the bus falls silent at 10 s.
engine::Routine MainGameSystem::GameClear() {
    _gameEnd = true;
    StopHeroSound();
    isLevelWon = true;
    DestroyHeroAura();
    if (LM && LM->levelData) {
        PlaySound(LM->levelData->powerupReady);
    }
    if (Bus* bus = _bus.get()) {
        if (auto* source = bus->audio.get()) {
            source->source().setClip(bus->engineIdle);
            source->source().setLoop(true);
            source->source().play();
        }
        bus->SetAnimationSpeed(1.0f);
        bus->walkPlay();
        engine::GameObject& busObject = bus->gameObject();
        // The target is relative to where the bus stands now, so it drives the same distance from
        // any position.
        MoveGameobjectToPosition(
            busObject, busObject.transform().localPosition() + engine::Vec3(kBusDriveDistance, 0.0f, 0.0f),
            kBusDriveSeconds, 0.0f);
    }

    co_await engine::waitSeconds(2.0f);
    if (Hero* hero = _hero.get()) {
        hero->hidePlay();
    }
    // Done after the wait, so a pause opened during the first two seconds is closed too.
    ClosePausePopupIfOpen();
    HandResultsToEndPopup(true);

    co_await engine::waitSeconds(1.0f);
    StopMusic();
    if (LM && LM->levelData) {
        PlaySound(LM->levelData->missionWon);
    }
    ShowEndPopup();

    co_await engine::waitSeconds(7.0f);
    if (Bus* bus = _bus.get(); bus != nullptr && bus->audio) {
        bus->audio->source().stop();
    }
}

// Shorter than a win: the pause closes at once and the popup follows half a second later.
engine::Routine MainGameSystem::GameOver() {
    _gameEnd = true;
    StopHeroSound();
    isLevelWon = false;
    ClosePausePopupIfOpen();
    HandResultsToEndPopup(false);

    co_await engine::waitSeconds(0.5f);
    StopMusic();
    if (LM && LM->levelData) {
        PlaySound(LM->levelData->missionFailed);
    }
    ShowEndPopup();
}

void MainGameSystem::StopHeroSound() {
    if (Hero* hero = _hero.get(); hero != nullptr && hero->audio) {
        hero->audio->source().stop();
    }
}

void MainGameSystem::StopMusic() {
    if (AM && AM->audio) {
        AM->audio->source().stop();
    }
}

void MainGameSystem::ClosePausePopupIfOpen() {
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    // With another popup current nothing is touched.
    if (popups == nullptr || popups->current != PopupsContainer::PopupType::PAUSE_POPUP) {
        return;
    }
    if (PausePopup* pause = popups->pausePopup.get()) {
        pause->show(false);
    }
    // An exit question asked from the pause goes with it: the ending decides now.
    if (ConfirmPopup* confirm = popups->confirmPopup.get();
        confirm != nullptr && confirm->gameObject().activeSelf()) {
        confirm->show(false);
    }
    popups->current = PopupsContainer::PopupType::NONE;
}

void MainGameSystem::OpenPausePopup() {
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    if (popups == nullptr) {
        return;
    }
    if (PausePopup* pause = popups->pausePopup.get()) {
        pause->show(true);
    }
}

// Must run before ShowEndPopup. The numbers are copies, so loot gained later does not reach the
// popup unless this runs again.
void MainGameSystem::HandResultsToEndPopup(bool) {
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    GameEndPopup* popup = popups != nullptr ? popups->gameEndPopup.get() : nullptr;
    if (popup == nullptr) {
        return;
    }
    popup->hero = _hero;
    // This is the raw loot; the percentages for a loss are applied in GiveMissionAwards.
    popup->goldLoot = static_cast<float>(goldLoot);
    popup->missionRecord = missionRecord;
    // Both endings hand over what the awards pay: the cash of a limit mission's first try and the
    // untouched bonus count after a loss too.
    popup->cashLoot = static_cast<float>(cashLoot);
    popup->nonTouched = nonTouched;
    popup->initGameEndPopup = false;
}

void MainGameSystem::ShowEndPopup() {
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    if (GameEndPopup* popup = popups != nullptr ? popups->gameEndPopup.get() : nullptr) {
        popup->show(true);
    }
}
