// The bus page's layout: the five strike cards in a column beside the bus picture.

#include "app/UpgradeLayout.hpp"
#include "app/UpgradePages.hpp"
#include "core/PopupsContainer.hpp"
#include "upgrades/BusPopup.hpp"

namespace app {

void buildBusPage(engine::World& world, PopupsContainer& popups) {
    engine::GameObject& root = world.createObject("BusPopup", &popups.gameObject());
    auto& page = root.addComponent<BusPopup>();
    layout::sprite(world, root, "BusPageBackground", "ui_panel", {0.0f, 0.0f, 0.0f}, 700, 1240).setDepth(-3);
    layout::button(world, root, "BusPageCloseButton", "ui_button_close", {300.0f, 580.0f, 0.0f}, 64, 64, page,
                   &BusPopup::OnBusPageCloseClick);
    root.setActive(false);
    popups.busPopup = &page;
}

}  // namespace app
