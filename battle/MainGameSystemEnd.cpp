// The end routines of a won and of a lost battle.

#include "battle/Bus.hpp"
#include "battle/GameEndPopup.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/UIElements.hpp"
#include "core/AudioManager.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/core/engine.hpp"

namespace {

constexpr float kBusDriveDistance = 3000.0f;
constexpr float kBusDriveSeconds = 10.0f;

// The object of a popup the container refers to by a type that need not be complete here.
template <class T>
engine::GameObject* popupObject(const engine::ComponentRef<T>& ref) {
    engine::Component* component = engine::ComponentRef<engine::Component>(ref.registry(), ref.id()).get();
    return component != nullptr ? &component->gameObject() : nullptr;
}

}  // namespace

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
        MoveGameobjectToPosition(
            busObject, busObject.transform().localPosition() + engine::Vec3(kBusDriveDistance, 0.0f, 0.0f),
            kBusDriveSeconds, 0.0f);
    }

    co_await engine::waitSeconds(2.0f);
    if (Hero* hero = _hero.get()) {
        hero->hidePlay();
    }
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
    if (popups == nullptr || popups->current != PopupsContainer::PopupType::PAUSE_POPUP) {
        return;
    }
    if (engine::GameObject* pause = popupObject(popups->pausePopup)) {
        PopupsContainer::ClosePopup(*pause);
    }
    popups->current = PopupsContainer::PopupType::NONE;
}

void MainGameSystem::OpenPausePopup() {
    // PausePopup's show completes this; until it has one, the standard opening and the marker.
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    if (popups == nullptr) {
        return;
    }
    if (engine::GameObject* pause = popupObject(popups->pausePopup)) {
        PopupsContainer::OpenPopup(*pause);
        popups->current = PopupsContainer::PopupType::PAUSE_POPUP;
    }
}

void MainGameSystem::HandResultsToEndPopup(bool) {
    // The end popup takes hero, goldLoot, missionRecord (and on a win cashLoot and nonTouched) and
    // clears its initGameEndPopup once it has those fields; the controller keeps the values meanwhile.
}

void MainGameSystem::ShowEndPopup() {
    // The end popup's show fills it; until it has one, the standard opening and the marker.
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    if (popups == nullptr) {
        return;
    }
    if (engine::GameObject* popup = popupObject(popups->gameEndPopup)) {
        PopupsContainer::OpenPopup(*popup);
        popups->current = PopupsContainer::PopupType::GAME_END_POPUP;
    }
}
