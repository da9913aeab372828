// The hero page's layout on the portrait canvas: the hero block at the top, the health block under
// it, the row of weapon icons, and the weapon cards side by side in a horizontal list.

#include <string>

#include "app/UpgradeLayout.hpp"
#include "app/UpgradePages.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_view.hpp"
#include "upgrades/HeroPopup.hpp"
#include "upgrades/HeroWeapons.hpp"
#include "upgrades/NewItemMarker.hpp"
#include "upgrades/WeaponButton.hpp"
#include "upgrades/WeaponUpgrade.hpp"

namespace app {
namespace {

using layout::button;
using layout::caption;
using layout::holder;
using layout::label;
using layout::sprite;

// Distance between the centres of neighbouring cards. A card is 640 wide, so the gap is 40. With
// one card centred, the next begins at 680 - 320 = 360, past the clipping window's edge at 330,
// and stays out of sight.
constexpr float kCardSpacing = 680.0f;
// The 76-wide buttons leave a gap of 8. The 84-wide selection badge reaches 42 to either side, so
// it ends in the middle of that gap and never covers a neighbour.
constexpr float kIconSpacing = 84.0f;

// The badge starts hidden. Its object is switched off once the component is added, and the caller
// keeps the returned component as its way to the badge, so showing the marker means activating its
// object.
NewItemMarker& marker(engine::World& world, engine::GameObject& parent, const std::string& name,
                      engine::Vec3 at) {
    engine::Sprite& badge = sprite(world, parent, name, "new_marker", at, 40, 40);
    auto& made = badge.gameObject().addComponent<NewItemMarker>();
    badge.gameObject().setActive(false);
    return made;
}

// A bar is two sprites of equal size at one position: a back that stays whole and a fill over it.
// Just the fill is returned, so hiding the result leaves the back standing; to hide a whole bar,
// switch off an object above both.
engine::Sprite& bar(engine::World& world, engine::GameObject& parent, const std::string& name,
                    const std::string& spriteName, engine::Vec3 at, int width, int height) {
    sprite(world, parent, name + "Back", "hp_bar_back", at, width, height).setDepth(-1);
    engine::Sprite& fill = sprite(world, parent, name, spriteName, at, width, height);
    fill.setFillDirection(engine::FillDirection::Horizontal);
    return fill;
}

// Rank stars: a bar in five parts (rank r fills r of them).
engine::Sprite& starBar(engine::World& world, engine::GameObject& parent, const std::string& name,
                        engine::Vec3 at) {
    constexpr int kWidth = 200;
    constexpr int kHeight = 22;
    engine::Sprite& fill = bar(world, parent, name, "stars_bar", at, kWidth, kHeight);
    for (int part = 1; part < 5; ++part) {
        // Counted from the bar's left edge. With a width of 200 the dividers fall at -60, -20, 20
        // and 60 from the centre; a fill for rank 2 is 80 wide and so ends exactly at the second
        // divider.
        const float x = at.x - kWidth / 2.0f + kWidth * static_cast<float>(part) / 5.0f;
        // The dividers use the back's sprite, so they look like gaps between the parts, and they
        // need a depth above the fill to stay visible on the filled ones.
        sprite(world, parent, name + "Divider" + std::to_string(part), "hp_bar_back", {x, at.y, 0.0f}, 4,
               kHeight)
            .setDepth(1);
    }
    return fill;
}

// These widgets hang directly on the page's root, so their positions are page coordinates. The
// ones whose content changes are linked to the page's fields; the labels get no text here and stay
// blank until the page writes to them.
void buildHeroBlock(engine::World& world, HeroPopup& page) {
    engine::GameObject& root = page.gameObject();
    page.nameLabel = &label(world, root, "HeroName", {0.0f, 560.0f, 0.0f}, 40);
    page.nameLabel->setBold(true);
    page.avatar = &sprite(world, root, "HeroAvatar", "bob", {-210.0f, 400.0f, 0.0f}, 200, 200);
    page.avatarWeapons = &sprite(world, root, "HeroWeapons", "bob_weapons", {-210.0f, 260.0f, 0.0f}, 200, 60);
    sprite(world, root, "HeroRankStar", "StarFull", {60.0f, 480.0f, 0.0f}, 40, 40);
    page.rankLabel = &label(world, root, "HeroRank", {110.0f, 480.0f, 0.0f}, 30);
    page.rankBar = &bar(world, root, "HeroRankBar", "exp_bar", {130.0f, 440.0f, 0.0f}, 300, 20);
    // Each figure beside its caption.
    caption(world, root, "HeroKillsCaption", {40.0f, 405.0f, 0.0f}, "kills");
    page.killsLabel = &label(world, root, "HeroKills", {210.0f, 405.0f, 0.0f}, 26);
    caption(world, root, "HeroDamageCaption", {40.0f, 370.0f, 0.0f}, "damage");
    page.curDmgLabel = &label(world, root, "HeroDamage", {210.0f, 370.0f, 0.0f}, 26);
    caption(world, root, "HeroCritCaption", {40.0f, 335.0f, 0.0f}, "crit");
    page.curCritLabel = &label(world, root, "HeroCrit", {210.0f, 335.0f, 0.0f}, 26);
    // Centred on 120, a text 400 wide runs from -80 to 320, which keeps a long description clear
    // of the pictures on the left, whose edge is at -110.
    page.aboutHeroLabel = &label(world, root, "HeroAbout", {120.0f, 255.0f, 0.0f}, 20);
    page.aboutHeroLabel->setWrapWidth(400);
}

// Positions in this block are relative to its holder: the heart at y 20 stands at 160 + 20 = 180
// on the page. Moving the holder moves the whole block.
void buildHealthBlock(engine::World& world, HeroPopup& page) {
    engine::GameObject& block = holder(world, page.gameObject(), "HealthBlock", {0.0f, 160.0f, 0.0f});
    sprite(world, block, "HealthIcon", "heart", {-290.0f, 20.0f, 0.0f}, 44, 44);
    page.hpBar = &bar(world, block, "HealthBar", "hp_bar", {-100.0f, 20.0f, 0.0f}, 300, 28);
    page.hpLabel = &label(world, block, "Health", {-100.0f, 20.0f, 0.0f}, 22);
    // The health rank on the heart; under the bar the full health and the next rank's gain.
    page.hpRankLabel = &label(world, block, "HealthRank", {-290.0f, 22.0f, 0.0f}, 20);
    page.hpRankLabel->setBold(true);
    page.hpValueLabel = &label(world, block, "HealthFull", {-150.0f, -30.0f, 0.0f}, 24);
    page.hpNextValueLabel = &label(world, block, "HealthGain", {-60.0f, -30.0f, 0.0f}, 24);
    page.hpNextValueLabel->setColor(engine::Color::fromBytes(146, 235, 159, 255));

    // The price, the gold icon, the caption and the marker are children of the button, so they
    // move, hide and show with it.
    engine::GameObject& buy = button(world, block, "HealthUpgradeButton", "goldButton", {200.0f, 0.0f, 0.0f},
                                     220, 80, page, &HeroPopup::OnHeroHpUpgradeClick);
    page.upgradeHpPriceLabel = &label(world, buy, "HealthUpgradePrice", {20.0f, -12.0f, 0.0f}, 28);
    sprite(world, buy, "HealthUpgradeGold", "icon_gold", {-70.0f, -12.0f, 0.0f}, 30, 30);
    engine::Label& action = caption(world, buy, "HealthUpgradeCaption", {0.0f, 20.0f, 0.0f}, "upgrade", 20);
    // The page keeps no reference to the caption, so its colours have to be applied here, while it
    // is at hand, together with those of the price.
    page.palette.Apply(page.upgradeHpPriceLabel.get(), &action, ButtonPalette::Tone::GOLD, true);
    page.newHpRankItem = &marker(world, buy, "HealthRankNew", {95.0f, -60.0f, 0.0f});

    // This holder stands at the buy button's own position, so the two are alternatives: shown
    // together they would overlap. The layout hides neither and leaves the choice to the page.
    engine::GameObject& notYet = holder(world, block, "HealthNotYet", {200.0f, 0.0f, 0.0f});
    page.availableAt = &label(world, notYet, "HealthAvailableAt", {0.0f, 0.0f, 0.0f}, 22);
    page.availableAt->setWrapWidth(240);
}

// Slots are numbered from 1 and the icons are appended in slot order, so slot n ends up at index n
// - 1 of the page's weaponButtons. Keep the loop ascending.
void buildIcons(engine::World& world, HeroPopup& page) {
    engine::GameObject& row = holder(world, page.gameObject(), "WeaponIcons", {0.0f, 20.0f, 0.0f});
    for (std::int32_t slot = 1; slot <= HeroWeapons::kSlotCount; ++slot) {
        const std::string name = "WeaponIcon" + std::to_string(slot);
        // 4.5 is the middle of the numbers 1 to 8: slot 1 lands at -3.5 * 84 = -294 and slot 8 at
        // 294. The value does not follow kSlotCount, so another number of slots needs another
        // middle to keep the row centred.
        const float x = (static_cast<float>(slot) - 4.5f) * kIconSpacing;
        engine::GameObject& object = button(world, row, name, "ui_button", {x, 0.0f, 0.0f}, 76, 76, page,
                                            &HeroPopup::OnWeaponSelectClick);
        // All icons share one click handler on the page, so the number stored here is what sets
        // one icon apart from another.
        auto& icon = object.addComponent<WeaponButton>();
        icon.heroPopup = &page;
        icon.weaponNumber = slot;
        icon.selected = sprite(world, object, name + "Selected", "ui_badge", {0.0f, 0.0f, 0.0f}, 84, 84)
                            .gameObject()
                            .handle();
        // Behind the button, the larger badge shows as a rim 4 wide around it.
        icon.selected->getComponent<engine::Sprite>()->setDepth(-1);
        // Every slot starts with the same picture; the weapon's own has to be set before the icon
        // means anything.
        icon.weaponSprite = &sprite(world, object, name + "Picture", "rifle", {0.0f, 0.0f, 0.0f}, 64, 64);
        icon.tick = sprite(world, object, name + "Tick", "ui_check", {-26.0f, 26.0f, 0.0f}, 26, 26)
                        .gameObject()
                        .handle();
        icon.rankLabel = &label(world, object, name + "Rank", {24.0f, -26.0f, 0.0f}, 20);
        icon.newItem = &marker(world, object, name + "New", {26.0f, 26.0f, 0.0f});
        icon.selected->setActive(false);
        icon.tick->setActive(false);
        page.weaponButtons.push_back(&icon);
    }
}

// Cards lie side by side in the list's coordinates: slot 1 at 0, slot 2 at 680, slot 3 at 1360.
// The card component receives links to its widgets, while its buttons call the page.
void buildCard(engine::World& world, HeroPopup& page, engine::GameObject& list, std::int32_t slot) {
    const std::string name = "WeaponCard" + std::to_string(slot);
    engine::GameObject& object =
        holder(world, list, name, {kCardSpacing * static_cast<float>(slot - 1), 0.0f, 0.0f});
    auto& card = object.addComponent<WeaponUpgrade>();
    card.heroPopup = &page;
    card.weaponNumber = slot;
    // Depth -2 keeps the panel below the backs of the star bars, which lie at -1.
    sprite(world, object, name + "Back", "ui_panel", {0.0f, 0.0f, 0.0f}, 640, 470).setDepth(-2);
    card.nameLabel = &label(world, object, name + "Name", {0.0f, 200.0f, 0.0f}, 32);
    card.weaponAvatar = &sprite(world, object, name + "Picture", "rifle", {-190.0f, 90.0f, 0.0f}, 200, 120);
    card.rankLabel = &label(world, object, name + "Rank", {-190.0f, 0.0f, 0.0f}, 24);
    card.starsCurrent = &starBar(world, object, name + "Stars", {-190.0f, -35.0f, 0.0f});
    card.damageLabel = &label(world, object, name + "Damage", {-230.0f, -80.0f, 0.0f}, 26);
    card.critLabel = &label(world, object, name + "Crit", {-140.0f, -80.0f, 0.0f}, 26);

    engine::GameObject& nextBlock = holder(world, object, name + "NextRank", {150.0f, 130.0f, 0.0f});
    card.nextRankLabel = &label(world, nextBlock, name + "NextRankLevel", {0.0f, 0.0f, 0.0f}, 24);
    // The star bar consists of a back, a fill and four dividers, and starsNext refers to the fill
    // alone. This holder is the one object that can hide them all together.
    engine::GameObject& nextStars = holder(world, object, name + "NextStarsBlock", {150.0f, 95.0f, 0.0f});
    card.starsNext = &starBar(world, nextStars, name + "NextStars", {0.0f, 0.0f, 0.0f});
    engine::GameObject& plus = holder(world, object, name + "NextFigures", {150.0f, 50.0f, 0.0f});
    card.damagePlusLabel = &label(world, plus, name + "NextDamage", {-45.0f, 0.0f, 0.0f}, 26);
    card.critPlusLabel = &label(world, plus, name + "NextCrit", {45.0f, 0.0f, 0.0f}, 26);
    card.damagePlusLabel->setColor(engine::Color::fromBytes(146, 235, 159, 255));
    card.critPlusLabel->setColor(engine::Color::fromBytes(146, 235, 159, 255));

    engine::GameObject& locked = holder(world, object, name + "Locked", {150.0f, -20.0f, 0.0f});
    card.availableAtLabel = &label(world, locked, name + "AvailableAt", {0.0f, 0.0f, 0.0f}, 22);

    // The upgrade button, the early access button and the fully upgraded caption share the
    // position (150, -150), so one of them at a time may be visible. All three are created active.
    engine::GameObject& buy =
        button(world, object, name + "UpgradeButton", "goldButton", {150.0f, -150.0f, 0.0f}, 240, 90, page,
               &HeroPopup::OnWeaponUpgradeClick);
    card.upgradePrice = &label(world, buy, name + "UpgradePrice", {0.0f, -14.0f, 0.0f}, 30);
    // A plain label, unlike the early access caption below with its fixed text key: the wording
    // here is left to the card.
    card.upgradeLabel = &label(world, buy, name + "UpgradeCaption", {0.0f, 22.0f, 0.0f}, 20);

    engine::GameObject& early =
        button(world, object, name + "EarlyButton", "cashButton", {150.0f, -150.0f, 0.0f}, 240, 90, page,
               &HeroPopup::OnEarlyAccessClick);
    card.earlyAccessPrice = &label(world, early, name + "EarlyPrice", {0.0f, -14.0f, 0.0f}, 30);
    card.earlyAccessLabel =
        &caption(world, early, name + "EarlyCaption", {0.0f, 22.0f, 0.0f}, "early_access", 20);

    // The equip button and the equipped mark also share one place. The card keeps handles to both
    // objects, so that either can be switched off with all its children.
    engine::GameObject& equip =
        button(world, object, name + "EquipButton", "ui_button", {-190.0f, -170.0f, 0.0f}, 200, 70, page,
               &HeroPopup::OnEquipButtonClick);
    caption(world, equip, name + "EquipCaption", {0.0f, 0.0f, 0.0f}, "equip");
    card.equipButton = equip.handle();
    engine::GameObject& equipped = holder(world, object, name + "Equipped", {-190.0f, -170.0f, 0.0f});
    sprite(world, equipped, name + "EquippedTick", "ui_check", {-80.0f, 0.0f, 0.0f}, 30, 30);
    caption(world, equipped, name + "EquippedCaption", {10.0f, 0.0f, 0.0f}, "equipped");
    card.equipped = equipped.handle();
    card.fullyUpgraded =
        caption(world, object, name + "FullyUpgraded", {150.0f, -150.0f, 0.0f}, "fully_upgraded", 26)
            .gameObject()
            .handle();
    // Appended in slot order like the icons, so the same index in weapons and weaponButtons means
    // the same slot.
    page.weapons.push_back(&card);
}

// The window fixes the place on the page and the list hangs under it, so the list starts at a
// local zero and can shift without losing that place.
void buildCards(engine::World& world, HeroPopup& page) {
    engine::GameObject& window = holder(world, page.gameObject(), "WeaponCardsWindow", {0.0f, -330.0f, 0.0f});
    engine::GameObject& list = world.createObject("WeaponCards", &window);
    // The panel first: a scroll view made during a scene build wakes only when the build ends.
    list.addComponent<engine::Panel>().setClipping({0.0f, 0.0f}, {660.0f, 480.0f});
    auto& view = list.addComponent<engine::ScrollView>();
    view.setMovement(engine::ScrollMovement::Horizontal);
    page.scrollView = &view;
    for (std::int32_t slot = 1; slot <= HeroWeapons::kSlotCount; ++slot) {
        buildCard(world, page, list, slot);
    }
}

}  // namespace

// The component is created before the blocks because each builder writes its widgets into it.
void buildHeroPage(engine::World& world, PopupsContainer& popups) {
    engine::GameObject& root = world.createObject("HeroPopup", &popups.gameObject());
    auto& page = root.addComponent<HeroPopup>();
    layout::band(root, layout::kPageRenderOrder);
    // The lowest depth on the page, below the card panels at -2.
    sprite(world, root, "HeroPageBackground", "ui_panel", {0.0f, 0.0f, 0.0f}, 700, 1240).setDepth(-3);
    buildHeroBlock(world, page);
    buildHealthBlock(world, page);
    buildIcons(world, page);
    buildCards(world, page);
    // Has to be made before the page is hidden below: hiding works on the children, so one added
    // afterwards would stay visible on a closed page.
    button(world, root, "HeroPageCloseButton", "ui_button_close", {300.0f, 580.0f, 0.0f}, 64, 64, page,
           &HeroPopup::OnButtonCloseClick);
    // The object stays active for the health restoring; only its children show and hide.
    page.show(false);
    popups.heroPopup = &page;
}

}  // namespace app
