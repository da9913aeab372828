// The bus page's layout: the bus picture at the top, the five strike cards in chain order under it,
// and each strike's rank table over everything when it is opened.

#include <string>

#include "app/UpgradeLayout.hpp"
#include "app/UpgradePages.hpp"
#include "core/EnumText.hpp"
#include "core/PopupsContainer.hpp"
#include "upgrades/BusPopup.hpp"
#include "upgrades/BusSprite.hpp"
#include "upgrades/NewItemMarker.hpp"
#include "upgrades/PowerInfoPopup.hpp"
#include "upgrades/PowerStrikeUpgrade.hpp"

namespace app {
namespace {

using layout::button;
using layout::caption;
using layout::holder;
using layout::label;
using layout::sprite;

// Builds the upgrade page in two passes. The first makes a card per strike in the order of this
// table, adding each to the page's pStrikes; the second makes the rank tables and links each to
// its card. The buttons on a card and the close button of its table all call that card's
// PowerStrikeUpgrade, while the page's own close button calls BusPopup. Prices, ranks and values
// are empty labels at this stage.
constexpr PowerStrikeName kCards[] = {PowerStrikeName::MINIGUN, PowerStrikeName::MEDKIT,
                                      PowerStrikeName::FLAMETHROWER, PowerStrikeName::ICETHROWER,
                                      PowerStrikeName::LAUNCHER};
constexpr float kFirstCardY = 250.0f;
// Cards stand at 250, 60, -130, -320 and -510. They are 176 high, so 14 units separate them, and
// the last one ends at -598, just inside the background's lower edge at -620.
constexpr float kCardStep = 190.0f;

// "Minigun", "Medkit" ... for object names.
std::string titleName(PowerStrikeName strike) {
    std::string name = EnumLowerName(strike);
    // Plain letter arithmetic, 'm' - 'a' + 'A' = 'M', so the name must not be empty and must begin
    // with a letter from a to z.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// Creates the bus with its three weapon sprites, keeps references to them in BusSprite and then
// hides the weapons, so the page opens with the bare bus until something switches them on.
BusSprite& buildBus(engine::World& world, engine::GameObject& root) {
    engine::GameObject& object = holder(world, root, "BusPicture", {0.0f, 450.0f, 0.0f});
    auto& bus = object.addComponent<BusSprite>();
    bus.busBase = &sprite(world, object, "BusBase", "bus_base", {0.0f, 0.0f, 0.0f}, 360, 180);
    bus.flamethrower =
        &sprite(world, object, "BusFlamethrower", "bus_flamethrower", {-110.0f, 70.0f, 0.0f}, 90, 60);
    bus.icethrower = &sprite(world, object, "BusIcethrower", "bus_icethrower", {0.0f, 90.0f, 0.0f}, 90, 60);
    bus.launcher = &sprite(world, object, "BusLauncher", "bus_launcher", {110.0f, 70.0f, 0.0f}, 90, 60);
    for (engine::Sprite* part : {bus.flamethrower.get(), bus.icethrower.get(), bus.launcher.get()}) {
        part->gameObject().setActive(false);
    }
    return bus;
}

// Builds one strike's rank table, hidden at first. It reads card._name, so the card must be built
// before this runs. The caller stores the returned component in card.infoPopup.
PowerInfoPopup& buildInfo(engine::World& world, engine::GameObject& root, PowerStrikeUpgrade& card,
                          const std::string& name) {
    // The parent is the page root and not the card, so each table opens at the page's centre,
    // whatever the height of its card.
    engine::GameObject& object = holder(world, root, name + "Info", {0.0f, 0.0f, 0.0f});
    // Over the cards, whose widgets share the page's band.
    layout::band(object, layout::kPageOverlayRenderOrder);
    auto& info = object.addComponent<PowerInfoPopup>();
    info._name = card._name;
    sprite(world, object, name + "InfoBack", "ui_panel", {0.0f, 0.0f, 0.0f}, 620, 320).setDepth(-1);
    caption(world, object, name + "InfoTitle", {0.0f, 120.0f, 0.0f}, EnumLowerName(card._name), 30);
    for (std::size_t k = 0; k < PowerInfoPopup::kRankCount; ++k) {
        // Columns are 110 units apart, from -220 for rank 1 to 0 for rank 3. The array index
        // starts at 0, the printed rank and the object names at 1.
        const float x = -220.0f + 110.0f * static_cast<float>(k);
        const std::string rank = std::to_string(k + 1);
        label(world, object, name + "InfoRank" + rank, {x, 70.0f, 0.0f}, 22, rank);
        info.param1[k] = &label(world, object, name + "InfoFirst" + rank, {x, 20.0f, 0.0f}, 24);
        info.param2[k] = &label(world, object, name + "InfoSecond" + rank, {x, -30.0f, 0.0f}, 24);
    }
    sprite(world, object, name + "InfoBarBack", "hp_bar_back", {0.0f, -90.0f, 0.0f}, 540, 20).setDepth(-1);
    info.infoBar = &sprite(world, object, name + "InfoBar", "exp_bar", {0.0f, -90.0f, 0.0f}, 540, 20);
    button(world, object, name + "InfoCloseButton", "ui_button_close", {280.0f, 130.0f, 0.0f}, 56, 56, card,
           &PowerStrikeUpgrade::OnInfoPopupCloseClick);
    object.setActive(false);
    return info;
}

// Builds one card and sets the state it shows before any data arrives. For every strike but the
// minigun that is the early access button and the mission label, with the upgrade button, rank
// badge and upgraded mark hidden.
PowerStrikeUpgrade& buildCard(engine::World& world, BusPopup& page, PowerStrikeName strike, float y) {
    const std::string name = titleName(strike);
    engine::GameObject& object = holder(world, page.gameObject(), name + "Card", {0.0f, y, 0.0f});
    auto& card = object.addComponent<PowerStrikeUpgrade>();
    card._name = strike;
    card.busPopup = &page;
    sprite(world, object, name + "CardBack", "ui_panel", {0.0f, 0.0f, 0.0f}, 660, 176).setDepth(-2);
    sprite(world, object, name + "Picture", EnumLowerName(strike) + "_pic", {-260.0f, 0.0f, 0.0f}, 110, 110);
    caption(world, object, name + "Name", {-110.0f, 55.0f, 0.0f}, EnumLowerName(strike), 28);
    engine::GameObject& rankHolder = holder(world, object, name + "RankBadge", {-180.0f, -55.0f, 0.0f});
    card.rank = &label(world, rankHolder, name + "Rank", {0.0f, 0.0f, 0.0f}, 24);
    rankHolder.setActive(false);
    engine::GameObject& first = holder(world, object, name + "FirstValue", {-90.0f, 0.0f, 0.0f});
    card.parameter1 = &label(world, first, name + "FirstValueLabel", {0.0f, 0.0f, 0.0f}, 26);
    engine::GameObject& second = holder(world, object, name + "SecondValue", {10.0f, 0.0f, 0.0f});
    card.parameter2 = &label(world, second, name + "SecondValueLabel", {0.0f, 0.0f, 0.0f}, 26);
    // Only the medkit and the ice thrower show a second value. The label is created for the others
    // too, so parameter2 is set on every card.
    second.setActive(strike == PowerStrikeName::MEDKIT || strike == PowerStrikeName::ICETHROWER);

    engine::GameObject& buy =
        button(world, object, name + "UpgradeButton", "goldButton", {200.0f, 10.0f, 0.0f}, 220, 86, card,
               &PowerStrikeUpgrade::OnButtonUpgradeClick);
    card.upgradePrice = &label(world, buy, name + "UpgradePrice", {0.0f, -14.0f, 0.0f}, 28);
    card.upgradeLabel = &caption(world, buy, name + "UpgradeCaption", {0.0f, 22.0f, 0.0f}, "upgrade", 20);
    // The upgrade button, the early access button and the upgraded mark share the point 200, 10,
    // so showing one means hiding the other two.
    buy.setActive(false);
    engine::GameObject& early =
        button(world, object, name + "EarlyButton", "cashButton", {200.0f, 10.0f, 0.0f}, 220, 86, card,
               &PowerStrikeUpgrade::OnButtonEarlyAccessClick);
    card.earlyAccessPrice = &label(world, early, name + "EarlyPrice", {0.0f, -14.0f, 0.0f}, 28);
    card.earlyAccessLabel =
        &caption(world, early, name + "EarlyCaption", {0.0f, 22.0f, 0.0f}, "early_access", 20);
    // Has to follow the two assignments above, since it takes the raw pointers out of
    // earlyAccessPrice and earlyAccessLabel.
    card.palette.Apply(card.earlyAccessPrice.get(), card.earlyAccessLabel.get(), ButtonPalette::Tone::GREEN,
                       true);
    engine::GameObject& opens = holder(world, object, name + "OpensAt", {200.0f, -60.0f, 0.0f});
    card.opensAtMission = &label(world, opens, name + "OpensAtLabel", {0.0f, 0.0f, 0.0f}, 20);
    engine::GameObject& done = holder(world, object, name + "Upgraded", {200.0f, 10.0f, 0.0f});
    card.upgraded = &caption(world, done, name + "UpgradedLabel", {0.0f, 0.0f, 0.0f}, "fully_upgraded", 24);
    done.setActive(false);
    button(world, object, name + "InfoButton", "ui_info", {290.0f, 60.0f, 0.0f}, 44, 44, card,
           &PowerStrikeUpgrade::OnButtonInfoClick);
    engine::Sprite& badge = sprite(world, object, name + "New", "new_marker", {-300.0f, 60.0f, 0.0f}, 40, 40);
    card.newItem = &badge.gameObject().addComponent<NewItemMarker>();
    // Hides the whole object, sprite and marker together; card.newItem still refers to the marker.
    badge.gameObject().setActive(false);
    // With the upgrade button hidden above as well, the minigun's card starts with a rank badge
    // and no purchase button until one is switched on.
    if (strike == PowerStrikeName::MINIGUN) {
        // Owned from the first run: it never shows the locked parts.
        early.setActive(false);
        opens.setActive(false);
        rankHolder.setActive(true);
    }
    return card;
}

}  // namespace

// Creates the page under the popups container, leaves it inactive and registers it in
// popups.busPopup.
void buildBusPage(engine::World& world, PopupsContainer& popups) {
    engine::GameObject& root = world.createObject("BusPopup", &popups.gameObject());
    auto& page = root.addComponent<BusPopup>();
    layout::band(root, layout::kPageRenderOrder);
    sprite(world, root, "BusPageBackground", "ui_panel", {0.0f, 0.0f, 0.0f}, 700, 1240).setDepth(-3);
    page._bus = &buildBus(world, root);
    std::vector<PowerStrikeUpgrade*> cards;
    float y = kFirstCardY;
    for (PowerStrikeName strike : kCards) {
        cards.push_back(&buildCard(world, page, strike, y));
        // The page keeps the cards in table order, from top to bottom; the local vector serves
        // only for the second pass.
        page.pStrikes.push_back(cards.back());
        y -= kCardStep;
    }
    // The rank tables come last so that they draw over the cards.
    for (PowerStrikeUpgrade* card : cards) {
        card->infoPopup = &buildInfo(world, root, *card, titleName(card->_name));
    }
    button(world, root, "BusPageCloseButton", "ui_button_close", {300.0f, 580.0f, 0.0f}, 64, 64, page,
           &BusPopup::OnBusPageCloseClick);
    root.setActive(false);
    popups.busPopup = &page;
}

}  // namespace app
