#include "upgrades/HeroPopup.hpp"

#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"

namespace {

LoadingPopup* sceneLoadingPopup(engine::World& world) {
    PopupsContainer* container = PopupsContainer::OfScene(world);
    return container != nullptr ? container->loadingPopup.get() : nullptr;
}

}  // namespace

void HeroPopup::awake() {
    MessagePopup::RegisterSceneAction(world(), MessagePopup::MessageType::WEAPON_NEW, *this,
                                      [this](const MessagePopup::Announcement& shown) {
                                          InvokeHeroPageClick(shown.hero, shown.heroWeapon);
                                      });
}

void HeroPopup::InvokeHeroPageClick(HeroName hero, std::string weapon) {
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    if (LM->isMapBusy) {
        return;
    }
    PopupsContainer::PlayMapButtonClick();
    heroName = hero;
    if (LoadingPopup* loading = sceneLoadingPopup(world())) {
        loading->show(true);
    }
    showPopup = true;
    lastViewedWeapon = std::move(weapon);
    doSpring = false;
    invoke("InitHeroPopup", kOpenDelaySeconds, &HeroPopup::InitHeroPopup);
}

void HeroPopup::InitHeroPopup() {
    if (showPopup) {
        showPopup = false;
        show(true);
    }
    if (LoadingPopup* loading = sceneLoadingPopup(world())) {
        loading->show(false);
    }
}

void HeroPopup::show(bool value) {
    if (value) {
        PopupsContainer::OpenPopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::HERO_POPUP);
    } else {
        cancelInvoke("InitHeroPopup");
        showPopup = false;
        heroName = HeroName::NONE;
        PopupsContainer::ClosePopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::NONE);
    }
}

void HeroPopup::OnButtonCloseClick() {
    PopupsContainer::PlayPopupSound(PopupsContainer::PopupSound::POPUP_CLOSE);
    show(false);
}
