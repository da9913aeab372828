#include "battle/GameEndPopup.hpp"

#include "core/LoadingPopup.hpp"
#include "core/PopupsContainer.hpp"

void GameEndPopup::awake() {
    PopupsContainer* container = PopupsContainer::OfScene(world());
    if (LoadingPopup* loading = container != nullptr ? container->loadingPopup.get() : nullptr) {
        loading->RegisterEndPopup(this, [this](bool frozen) { freezeButtons = frozen; });
    }
}
