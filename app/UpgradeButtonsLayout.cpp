// The map's entry buttons of the upgrade pages along the bottom of the portrait canvas: one per
// hero, then the bus and the wall.

#include <string>

#include "app/UpgradeLayout.hpp"
#include "app/UpgradePages.hpp"
#include "core/EnumText.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/ui/click_area.hpp"
#include "upgrades/BusPopup.hpp"
#include "upgrades/HeroButton.hpp"
#include "upgrades/HeroPopup.hpp"
#include "upgrades/NewItemMarker.hpp"
#include "upgrades/PowerupButton.hpp"
#include "upgrades/WallPopup.hpp"

namespace app {
namespace {

using layout::holder;
using layout::label;
using layout::sprite;

constexpr float kRowY = -540.0f;

// Builds a badge to the upper right of the parent's centre and hides it. The component is attached
// before the object is switched off, and the owner keeps it to reach the badge later.
NewItemMarker& marker(engine::World& world, engine::GameObject& parent, const std::string& name) {
    engine::Sprite& badge = sprite(world, parent, name, "new_marker", {45.0f, 30.0f, 0.0f}, 40, 40);
    auto& made = badge.gameObject().addComponent<NewItemMarker>();
    badge.gameObject().setActive(false);
    return made;
}

// The scene's container at the moment of a click (the buttons are built before the popups).
PopupsContainer* scenePopups(engine::Button& clicked) {
    return PopupsContainer::OfScene(clicked.world());
}

// One row of the table in buildUpgradeButtons. The name is both the button's scene name and the
// prefix for the names of its parts, so it must be unique.
struct HeroEntry {
    HeroName hero;
    const char* name;
    // The mission whose story dialog brings the hero in.
    std::int32_t availableAt;
    float x;
};

// Builds a hero's button as a plain holder with its parts as children and stores their addresses
// in HeroButton, so that it can update them. No rank or health value is set here.
void heroButton(engine::World& world, engine::GameObject& parent, const HeroEntry& entry) {
    engine::GameObject& object = holder(world, parent, entry.name, {entry.x, kRowY, 0.0f});
    auto& button = object.addComponent<HeroButton>();
    button.heroName = entry.hero;
    button.availableAt = entry.availableAt;
    const std::string base = entry.name;
    button.rankBack = &sprite(world, object, base + "Back", "ui_button", {0.0f, 0.0f, 0.0f}, 130, 150);
    button.rankBack->setDepth(-2);
    // The lower-case enum name serves twice: as the avatar's sprite name and, below, as the text
    // key of the caption.
    button.avatar =
        &sprite(world, object, base + "Avatar", EnumLowerName(entry.hero), {0.0f, 20.0f, 0.0f}, 90, 90);
    button.nameLabel =
        &layout::caption(world, object, base + "Name", {0.0f, 80.0f, 0.0f}, EnumLowerName(entry.hero), 20);
    button.rankLabel = &label(world, object, base + "Rank", {-45.0f, 50.0f, 0.0f}, 22);
    // A bar's fill and back share size and place, so depth has to separate them: the plate is at
    // -2, the bar backs at -1, and the fills keep the default depth.
    sprite(world, object, base + "RankBarBack", "hp_bar_back", {0.0f, -42.0f, 0.0f}, 110, 10).setDepth(-1);
    button.rankBar = &sprite(world, object, base + "RankBar", "exp_bar", {0.0f, -42.0f, 0.0f}, 110, 10);
    sprite(world, object, base + "HpBarBack", "hp_bar_back", {0.0f, -60.0f, 0.0f}, 110, 16).setDepth(-1);
    button.hpBar = &sprite(world, object, base + "HpBar", "hp_bar", {0.0f, -60.0f, 0.0f}, 110, 16);
    button.hpLabel = &label(world, object, base + "Hp", {0.0f, -60.0f, 0.0f}, 16);
    button.newItem = &marker(world, object, base + "New");
    // The holder has no sprite of its own, so this box sets the touch size, equal to the 130 by
    // 150 plate.
    object.addComponent<engine::ClickArea>().setBox({0.0f, 0.0f}, {130.0f, 150.0f});
    // The container, the page or the button itself may be missing at click time; the click then
    // does nothing. The button is passed along so that one hero page can serve three heroes.
    object.addComponent<engine::Button>().addClickHandler(
        [ref = engine::ComponentRef<HeroButton>(&button)](engine::Button& clicked) {
            PopupsContainer* popups = scenePopups(clicked);
            HeroButton* live = ref.get();
            HeroPopup* page = popups != nullptr ? popups->heroPopup.get() : nullptr;
            if (live != nullptr && page != nullptr) {
                page->OnHeroPageClick(*live);
            }
        });
}

// Shared by the bus and wall buttons. The page is given as a pointer to a PopupsContainer member,
// not as an object, so the click handler can read that member from the scene's container when the
// click comes and call the page if it exists.
template <class Page>
void pageButton(engine::World& world, engine::GameObject& parent, const char* name, const char* spriteName,
                const char* captionKey, float x, PowerupButton::PowerupType type,
                engine::ComponentRef<Page> PopupsContainer::*page, void (Page::*handler)()) {
    engine::Sprite& picture = sprite(world, parent, name, spriteName, {x, kRowY, 0.0f}, 130, 130);
    engine::GameObject& object = picture.gameObject();
    auto& button = object.addComponent<PowerupButton>();
    button.powerupType = type;
    button.newItem = &marker(world, object, std::string(name) + "New");
    layout::caption(world, object, std::string(name) + "Name", {0.0f, 80.0f, 0.0f}, captionKey, 20);
    object.addComponent<engine::Button>().addClickHandler([page, handler](engine::Button& clicked) {
        if (PopupsContainer* popups = scenePopups(clicked)) {
            if (Page* live = (popups->*page).get()) {
                (live->*handler)();
            }
        }
    });
}

}  // namespace

void buildUpgradeButtons(engine::World& world, engine::GameObject& parent) {
    // Centres lie 140 to 145 apart and the buttons are 130 wide, so at least 10 stays free between
    // neighbours. SpendingPolicy lists the same names as page openers and starts visiting Hunter's
    // page at mission 71 and Crashgirl's at 122, one after the missions given here.
    const HeroEntry heroes[] = {{HeroName::BOB, "BobButton", 1, -280.0f},
                                {HeroName::HUNTER, "HunterButton", 70, -140.0f},
                                {HeroName::CRASHGIRL, "CrashgirlButton", 121, 0.0f}};
    for (const HeroEntry& entry : heroes) {
        heroButton(world, parent, entry);
    }
    pageButton<BusPopup>(world, parent, "BusButton", "bus_base", "bus", 145.0f,
                         PowerupButton::PowerupType::BUS, &PopupsContainer::busPopup,
                         &BusPopup::OnBusPageClick);
    pageButton<WallPopup>(world, parent, "WallButton", "wall_button", "wall", 285.0f,
                          PowerupButton::PowerupType::WALL, &PopupsContainer::wallPopup,
                          &WallPopup::OnWallPageClick);
}

}  // namespace app
