// The wall page's layout: the five wall cards side by side in a paged list, the arrows and the
// page buttons under it.

#include "app/UpgradeLayout.hpp"
#include "app/UpgradePages.hpp"
#include "core/PopupsContainer.hpp"
#include "upgrades/WallPopup.hpp"

namespace app {

void buildWallPage(engine::World& world, PopupsContainer& popups) {
    engine::GameObject& root = world.createObject("WallPopup", &popups.gameObject());
    auto& page = root.addComponent<WallPopup>();
    layout::sprite(world, root, "WallPageBackground", "ui_panel", {0.0f, 0.0f, 0.0f}, 700, 900).setDepth(-3);
    layout::button(world, root, "WallPageCloseButton", "ui_button_close", {300.0f, 400.0f, 0.0f}, 64, 64,
                   page, &WallPopup::OnButtonCloseClick);
    root.setActive(false);
    popups.wallPopup = &page;
}

}  // namespace app
