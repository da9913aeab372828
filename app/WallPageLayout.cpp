// The wall page's layout: the five wall cards side by side in a paged list, the arrows and the
// page buttons under it.

#include <string>

#include "app/UpgradeLayout.hpp"
#include "app/UpgradePages.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_view.hpp"
#include "upgrades/DirectionButton.hpp"
#include "upgrades/NewItemMarker.hpp"
#include "upgrades/WallPopup.hpp"
#include "upgrades/WallUpgrade.hpp"

namespace app {
namespace {

using layout::button;
using layout::caption;
using layout::holder;
using layout::label;
using layout::sprite;

// Larger than the 620-wide window, so one card shows at a time: with wall 1 centred, the 600-wide
// card of wall 2 starts at 640 - 300 = 340, beyond the window's edge at 310.
constexpr float kCardSpacing = 640.0f;
constexpr int kWallCount = 5;

// Builds the card of one wall, numbered from 1, and stores the parts that vary in WallUpgrade. The
// blocks for in use, outdated, buy and early access share the spot at y -180 and overlap if shown
// together; none is hidden here, so the choice between them is not made at build time.
WallUpgrade& buildCard(engine::World& world, WallPopup& page, engine::GameObject& list, int wall) {
    const std::string name = "Wall" + std::to_string(wall) + "Card";
    // Wall 1 sits at 0 and wall 5 at 4 * 640 = 2560.
    engine::GameObject& object =
        holder(world, list, name, {kCardSpacing * static_cast<float>(wall - 1), 0.0f, 0.0f});
    auto& card = object.addComponent<WallUpgrade>();
    card.wallNumber = wall;
    card.wallPopup = &page;
    sprite(world, object, name + "Back", "ui_panel", {0.0f, 0.0f, 0.0f}, 600, 620).setDepth(-2);
    sprite(world, object, name + "Picture", "wall" + std::to_string(wall), {0.0f, 150.0f, 0.0f}, 320, 220);
    caption(world, object, name + "Title", {-60.0f, 285.0f, 0.0f}, "wall", 30);
    card.rank = &label(world, object, name + "Rank", {40.0f, 285.0f, 0.0f}, 30);
    sprite(world, object, name + "HealthIcon", "heart", {-150.0f, 0.0f, 0.0f}, 40, 40);
    card.hp = &label(world, object, name + "Health", {-80.0f, 0.0f, 0.0f}, 28);
    sprite(world, object, name + "DamageIcon", "damage_multiply", {60.0f, 0.0f, 0.0f}, 40, 40);
    card.damage = &label(world, object, name + "Damage", {130.0f, 0.0f, 0.0f}, 28);

    engine::GameObject& inUse = holder(world, object, name + "InUse", {0.0f, -180.0f, 0.0f});
    card.inUse = &caption(world, inUse, name + "InUseLabel", {0.0f, 0.0f, 0.0f}, "in_use", 30);
    engine::GameObject& outdated = holder(world, object, name + "Outdated", {0.0f, -180.0f, 0.0f});
    card.outdated = &caption(world, outdated, name + "OutdatedLabel", {0.0f, 0.0f, 0.0f}, "outdated", 30);
    card.outdated->setColor(engine::Color::fromBytes(150, 150, 150, 255));

    // The fifth wall is the one whose buy button gets the cash look; the click handler and the
    // price label are the same for both looks.
    const bool cashWall = wall == kWallCount;
    engine::GameObject& buy =
        button(world, object, name + "UpgradeButton", cashWall ? "cashButton" : "goldButton",
               {0.0f, -180.0f, 0.0f}, 260, 90, card, &WallUpgrade::OnButtonUpgradeClick);
    card.upgradePrice = &label(world, buy, name + "UpgradePrice", {0.0f, -14.0f, 0.0f}, 30);
    card.upgradeLabel = &caption(world, buy, name + "UpgradeCaption", {0.0f, 22.0f, 0.0f}, "buy", 20);

    // The early access button and its caption hang under one holder, so switching that one object
    // shows or hides both.
    engine::GameObject& earlyGroup = holder(world, object, name + "EarlyGroup", {0.0f, -180.0f, 0.0f});
    card.earlyAccessLabel =
        &caption(world, earlyGroup, name + "EarlyCaption", {0.0f, 62.0f, 0.0f}, "early_access", 22);
    engine::GameObject& early =
        button(world, earlyGroup, name + "EarlyButton", "cashButton", {0.0f, 0.0f, 0.0f}, 220, 80, card,
               &WallUpgrade::OnButtonEarlyAccessClick);
    card.earlyAccessPrice = &label(world, early, name + "EarlyPrice", {0.0f, 0.0f, 0.0f}, 30);
    // Placed 80 below the shared spot, clear of the 90-high buy button, so it can be read together
    // with the block shown there.
    engine::GameObject& opens = holder(world, object, name + "OpensAt", {0.0f, -260.0f, 0.0f});
    card.opensAtMission = &label(world, opens, name + "OpensAtLabel", {0.0f, 0.0f, 0.0f}, 22);
    return card;
}

// Makes both kinds of small button under the list, page numbers and arrows. The handlers take no
// argument, so direction and pageNumber on the DirectionButton are what tells the buttons apart.
DirectionButton& direction(engine::World& world, WallPopup& page, const std::string& name,
                           const std::string& look, engine::Vec3 at, int size,
                           DirectionButton::Direction kind, int pageNumber) {
    // NONE marks a page number button, which selects a wall; PREV and NEXT go to the arrow
    // handler.
    void (WallPopup::*handler)() = kind == DirectionButton::Direction::NONE ? &WallPopup::OnWallSelectClick
                                                                            : &WallPopup::OnArrowButtonClick;
    engine::GameObject& object = button(world, page.gameObject(), name, look, at, size, size, page, handler);
    auto& made = object.addComponent<DirectionButton>();
    made.direction = kind;
    made.pageNumber = pageNumber;
    return made;
}

}  // namespace

// Builds the page and leaves it hidden. The WallPopup component is created early because cards and
// buttons bind to it, and the container gets its address at the end; until then a click on the
// map's wall button finds no page and does nothing.
void buildWallPage(engine::World& world, PopupsContainer& popups) {
    engine::GameObject& root = world.createObject("WallPopup", &popups.gameObject());
    auto& page = root.addComponent<WallPopup>();
    // The page band, 5000, lies above the store's map buttons at 4000, so the page covers them.
    layout::band(root, layout::kPageRenderOrder);
    sprite(world, root, "WallPageBackground", "ui_panel", {0.0f, 0.0f, 0.0f}, 700, 1000).setDepth(-3);

    // The holder carries the offset of 80, so positions in the list count from 0.
    engine::GameObject& window = holder(world, root, "WallCardsWindow", {0.0f, 80.0f, 0.0f});
    engine::GameObject& list = world.createObject("WallCards", &window);
    // The panel first: a scroll view made during a scene build wakes only when the build ends.
    list.addComponent<engine::Panel>().setClipping({0.0f, 0.0f}, {620.0f, 640.0f});
    auto& view = list.addComponent<engine::ScrollView>();
    view.setMovement(engine::ScrollMovement::Horizontal);
    view.setDraggable(false);
    page.scrollView = &view;
    // Pushed in wall order, so walls[0] is wall 1. The loop below fills wallButtons the same way,
    // and equal indexes belong to the same wall.
    for (int wall = 1; wall <= kWallCount; ++wall) {
        page.walls.push_back(&buildCard(world, page, list, wall));
    }

    for (int wall = 1; wall <= kWallCount; ++wall) {
        // SpendingPolicy builds the same names as selectors for the shopping trip, so the two must
        // change together.
        const std::string name = "WallPage" + std::to_string(wall) + "Button";
        // Gives -160, -80, 0, 80 and 160: five 64-wide buttons with 16 between them, centred under
        // the list.
        const float x = -160.0f + 80.0f * static_cast<float>(wall - 1);
        DirectionButton& pageButton = direction(world, page, name, "ui_button", {x, -330.0f, 0.0f}, 64,
                                                DirectionButton::Direction::NONE, wall);
        layout::label(world, pageButton.gameObject(), name + "Number", {0.0f, 0.0f, 0.0f}, 26,
                      std::to_string(wall));
        engine::Sprite& mark = sprite(world, pageButton.gameObject(), name + "Selected", "ui_check",
                                      {0.0f, -44.0f, 0.0f}, 24, 24);
        // The check marks start hidden, wall 1's included; the button keeps a handle through which
        // its mark can be switched on.
        mark.gameObject().setActive(false);
        pageButton.selected = mark.gameObject().handle();
        engine::Sprite& badge =
            sprite(world, pageButton.gameObject(), name + "New", "new_marker", {24.0f, -20.0f, 0.0f}, 32, 32);
        pageButton.newItem = &badge.gameObject().addComponent<NewItemMarker>();
        badge.gameObject().setActive(false);
        page.wallButtons.push_back(&pageButton);
    }
    // The arrows start with the neighbours of page 1: 0, which is no wall, for the previous one
    // and 2 for the next.
    page.prevButton = &direction(world, page, "WallPrevArrow", "ui_arrow", {-280.0f, -330.0f, 0.0f}, 70,
                                 DirectionButton::Direction::PREV, 0);
    // One arrow picture for both: the previous arrow points back.
    page.prevButton->transform().setLocalRotationZ(180.0f);
    page.nextButton = &direction(world, page, "WallNextArrow", "ui_arrow", {280.0f, -330.0f, 0.0f}, 70,
                                 DirectionButton::Direction::NEXT, 2);

    button(world, root, "WallPageCloseButton", "ui_button_close", {300.0f, 450.0f, 0.0f}, 64, 64, page,
           &WallPopup::OnButtonCloseClick);
    root.setActive(false);
    popups.wallPopup = &page;
}

}  // namespace app
