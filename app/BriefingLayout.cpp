// The mission briefing's layout: a frame with a close button, five pages in a scroll view that
// only the arrows move, and on the pages the records panel, the hero cards, the strike cards, the
// wall offer and the top-weapon offers.

#include <string>

#include "app/LayoutHelpers.hpp"
#include "app/MapPopups.hpp"
#include "app/OnlineViews.hpp"
#include "core/EnumText.hpp"
#include "core/PopupsContainer.hpp"
#include "core/PowerStrikeEnums.hpp"
#include "core/SliderButton.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_view.hpp"
#include "map/HeroSlide.hpp"
#include "map/HeroesGrid.hpp"
#include "map/OnDragDropHero.hpp"
#include "map/PowerStrikeSlide.hpp"
#include "map/SliderPage.hpp"
#include "map/SliderPopup.hpp"
#include "map/TopGunSlide.hpp"
#include "map/WallSlide.hpp"
#include "upgrades/BusSprite.hpp"
#include "upgrades/PowerInfoPopup.hpp"

namespace app {
namespace {

using namespace layout;

// Builds the whole popup as a tree of objects and wires each part into the component that will
// drive it. buildBriefingPopup makes the root and the scroll view, then calls page() once per
// page; page() adds the page to popup.pages, and a page builder fills in the references that the
// page's components hold. Ranks, prices and health are left as blank labels here, and parts that
// depend on the player's progress mostly start hidden. The arrows and the close button hang on the
// root, outside the scroll view, so they stay put while the pages move.
constexpr float kPageSpacing = 720.0f;
// Size of the clipping window. Pages are 720 apart and the window is 620 wide, so with one page
// centred the next page's area begins at 720 - 310 = 410, past the window's right edge at 310.
constexpr int kPageWidth = 620;
constexpr int kPageHeight = 900;

// Adds one page to the scroll view and to popup.pages. The number sets only the object's name and
// position, while the place in popup.pages comes from the order of the calls, so the calls must
// run in number order for the two to agree.
SliderPage& page(engine::World& world, engine::GameObject& view, SliderPopup& popup, int number,
                 SliderPopup::SliderPageType type, const char* titleKey) {
    // Numbers start at 1: page 1 sits at x 0, page 3 at 1440 and page 5 at 2880.
    engine::GameObject& object = place(world, "BriefingPage" + std::to_string(number), &view,
                                       kPageSpacing * static_cast<float>(number - 1), 0.0f);
    auto& slide = object.addComponent<SliderPage>();
    slide.pageType = type;
    localizedLabel(world, object, "PageTitle", 0.0f, 420.0f, 40, titleKey).setBold(true);
    popup.pages.push_back(&slide);
    return slide;
}

// Fills the records page with its hint panel alone. The page keeps a handle to the panel, which is
// left active here, so it shows until something else hides it.
void recordsPage(engine::World& world, SliderPage& slide) {
    engine::GameObject& panel = place(world, "NotConnectedPanel", &slide.gameObject(), 0.0f, 60.0f);
    sprite(panel, "ui_panel", 540, 300, -1);
    localizedLabel(world, panel, "Hint", 0.0f, 0.0f, 28, "end_connect_hint").setWrapWidth(480);
    slide.notConnectedPanel = panel.handle();
}

// Builds one hero card under the grid and links card and page both ways: the card points to its
// page, and the page lists the card in heroeSlides. The lower-case hero name serves as object name
// suffix, portrait sprite and text key at once, so a new hero needs both a sprite and a text under
// that name.
void heroCard(engine::World& world, engine::GameObject& grid, SliderPage& slide, HeroName hero, int order) {
    const std::string name = EnumLowerName(hero);
    engine::GameObject& card = place(world, "HeroSlide_" + name, &grid, 0.0f, 0.0f);
    auto& heroSlide = card.addComponent<HeroSlide>();
    heroSlide.sliderPage = &slide;
    heroSlide.heroName = hero;
    heroSlide.order = order;
    heroSlide.bgSprite = &sprite(card, "ui_panel", 180, 320, -2);
    // The inner panel is 16 units smaller each way than the 180 x 320 one behind it, which leaves
    // a rim 8 units wide all round.
    heroSlide.bg2Sprite = &sprite(place(world, "Inner", &card, 0.0f, 0.0f), "ui_panel", 164, 304, -1);
    sprite(place(world, "Portrait", &card, 0.0f, 70.0f), name, 110, 110, 1);
    localizedLabel(world, card, "Name", 0.0f, 145.0f, 24, name);
    heroSlide.rankLabel = &childLabel(world, card, "Rank", 0.0f, -20.0f, 26, 2);
    auto& rankBar = sprite(place(world, "RankBar", &card, 0.0f, -50.0f), "exp_bar", 150, 14, 1);
    heroSlide.rankBar = &rankBar;
    heroSlide.hpLabel = &childLabel(world, card, "Health", 0.0f, -85.0f, 24, 2);
    heroSlide.hpBar = &sprite(place(world, "HealthBar", &card, 0.0f, -115.0f), "hp_bar", 150, 18, 1);
    // The click goes to the page, not to the card. The cast picks the overload without parameters,
    // since the bare name of an overloaded method would be ambiguous here.
    clickable(card, slide, static_cast<void (SliderPage::*)()>(&SliderPage::OnHeroSlideClick), 180, 320);
    card.addComponent<OnDragDropHero>().setRestriction(engine::DragRestriction::Horizontal);
    slide.heroeSlides.push_back(&heroSlide);
}

// Lays out the hero cards in a grid. The cards are created at 0, 0 because the grid is what gives
// them their places.
void heroesPage(engine::World& world, SliderPage& slide) {
    slide.heroesSliderTitle =
        &localizedLabel(world, slide.gameObject(), "HeroesTitle", 0.0f, 340.0f, 26, "heroes");
    engine::GameObject& gridObject = place(world, "HeroesGrid", &slide.gameObject(), -200.0f, 60.0f);
    auto& grid = gridObject.addComponent<HeroesGrid>();
    // Each cell is 20 units larger than a 180 x 320 card in both directions, which keeps a gap
    // between neighbours; three cells take 600 units and so fit the 620-unit window.
    grid.setCellSize(200.0f, 340.0f);
    grid.setPivot(engine::Pivot::Center);
    // Custom sorting goes with the order values 1, 2 and 3 passed to heroCard below.
    grid.setSorting(engine::GridSorting::Custom);
    slide.heroesGrid = &grid;
    heroCard(world, gridObject, slide, HeroName::BOB, 1);
    heroCard(world, gridObject, slide, HeroName::HUNTER, 2);
    heroCard(world, gridObject, slide, HeroName::CRASHGIRL, 3);
}

// Makes a button with a caption and returns the caption, not the button. A caller that needs the
// button itself takes the label's parent, as strikeCard does to hide it. Handler is a template
// parameter so that the member function pointer passes through to spriteButton with its exact
// type.
template <class Handler>
engine::Label& buttonWithLabel(engine::World& world, engine::GameObject& parent, const std::string& name,
                               const char* spriteName, float x, float y, int width, int height,
                               PowerStrikeSlide& card, Handler handler) {
    engine::GameObject& button =
        spriteButton(world, parent, name, spriteName, x, y, width, height, card, handler);
    return childLabel(world, button, "Caption", 0.0f, 0.0f, 22, 2);
}

// Builds one strike's row: picture, name, charge buttons, state markers and its own info table.
// Gold button, video button, check mark and locked panel share the right-hand side, so the
// starting visibility set here matters: the minigun begins with its rank badge and video button,
// the other strikes with neither.
void strikeCard(engine::World& world, engine::GameObject& list, SliderPage& slide, PowerStrikeName strike,
                float y) {
    const std::string name = EnumLowerName(strike);
    // Two spellings are in use: the lower-case name selects sprites and texts, while the enum's
    // own spelling ends the object names of the buttons and the info table.
    const std::string suffix = std::string(EnumName(strike));
    engine::GameObject& card = place(world, "Strike_" + name, &list, 0.0f, y);
    auto& strikeSlide = card.addComponent<PowerStrikeSlide>();
    strikeSlide.busPage = &slide;
    strikeSlide._name = strike;
    sprite(card, "ui_panel", 600, 104, -2);
    sprite(place(world, "Picture", &card, -250.0f, 0.0f), name + "_pic", 80, 80);
    // Long names ("Rocket Launcher") take two lines rather than run under the buttons.
    localizedLabel(world, card, "Name", -140.0f, 25.0f, 20, name).setWrapWidth(140);
    const bool minigun = strike == PowerStrikeName::MINIGUN;
    engine::GameObject& badge = place(world, "RankBadge", &card, -130.0f, -20.0f);
    strikeSlide.rankLabel = &childLabel(world, badge, "Rank", 0.0f, 0.0f, 24, 2);
    badge.setActive(minigun);
    engine::Label& price = buttonWithLabel(world, card, "ChargeGold" + suffix, "goldButton", 40.0f, 0.0f, 150,
                                           64, strikeSlide, &PowerStrikeSlide::OnButtonChargeClick);
    strikeSlide.chargePriceLabel = &price;
    // The label's parent is the button made by buttonWithLabel; switching that off hides the
    // caption along with it.
    price.gameObject().parent()->setActive(false);
    // Assembled by hand rather than with spriteButton: the click area sits on the holder and the
    // background is a child, so hiding the holder through its handle removes picture, caption and
    // click area together.
    engine::GameObject& video = place(world, "ChargeVideo" + suffix, &card, 200.0f, 0.0f);
    sprite(place(world, "Bg", &video, 0.0f, 0.0f), "ui_button", 150, 64, 0);
    childLabel(world, video, "Caption", 0.0f, 0.0f, 20, 2);
    clickable(video, strikeSlide, &PowerStrikeSlide::OnButtonChargeVideoClick, 150, 64);
    video.setActive(minigun);
    strikeSlide.chargeVideoGo = video.handle();
    // Stands at x 40, the same spot as the gold button, so the two are meant to be shown in turn
    // and not together.
    engine::GameObject& charged = place(world, "Charged", &card, 40.0f, 0.0f);
    sprite(charged, "ui_check", 48, 48, 2);
    charged.setActive(false);
    strikeSlide.chargedGo = charged.handle();
    engine::GameObject& locked = place(world, "LockedPanel", &card, 110.0f, 0.0f);
    // At 340 units wide around x 110 it spans -60 to 280, which covers both the gold button (-35
    // to 115) and the video button (125 to 275).
    sprite(locked, "tablet", 340, 80, 3);
    strikeSlide.opensAtMissionLabel = &childLabel(world, locked, "Opens", 0.0f, 0.0f, 22, 4);
    locked.setActive(false);
    spriteButton(world, card, "Info" + suffix, "ui_badge", -285.0f, 38.0f, 32, 32, strikeSlide,
                 &PowerStrikeSlide::OnButtonInfoClick);
    engine::GameObject& info = place(world, "PowerInfo" + suffix, &card, 0.0f, 0.0f);
    // Depth 10, with the texts and the bar at 11, lifts the table over the card's own parts, whose
    // explicit depths end at 4.
    sprite(info, "ui_panel", 560, 260, 10);
    auto& table = info.addComponent<PowerInfoPopup>();
    table._name = strike;
    for (std::size_t rank = 0; rank < PowerInfoPopup::kRankCount; ++rank) {
        // One column per rank, 100 units apart: index 0 lands at -200 and index 2 at 0. Object
        // names count from 1, so index 0 becomes Param1_1 and Param2_1.
        const float x = -200.0f + 100.0f * static_cast<float>(rank);
        table.param1[rank] = &childLabel(world, info, "Param1_" + std::to_string(rank + 1), x, 40.0f, 22, 11);
        table.param2[rank] = &childLabel(world, info, "Param2_" + std::to_string(rank + 1), x, 0.0f, 22, 11);
    }
    table.infoBar = &sprite(place(world, "InfoBar", &info, 0.0f, -60.0f), "exp_bar", 500, 16, 11);
    // The close click goes to the strike's slide, which holds the table's handle, and not to the
    // table component.
    spriteButton(world, info, "InfoClose" + suffix, "ui_button_close", 250.0f, 100.0f, 48, 48, strikeSlide,
                 &PowerStrikeSlide::OnInfoPopupCloseClick);
    info.setActive(false);
    strikeSlide.infoPopup = info.handle();
    slide.psSlides.push_back(&strikeSlide);
}

// Builds the bus picture and the list of strike rows below it.
void busPage(engine::World& world, SliderPage& slide) {
    engine::GameObject& busObject = place(world, "Bus", &slide.gameObject(), 0.0f, 290.0f);
    auto& bus = busObject.addComponent<BusSprite>();
    bus.busBase = &sprite(busObject, "bus_base", 260, 130, 0);
    // Pairs each sprite name with the BusSprite member that must refer to it, so that one loop can
    // create, assign and hide all three weapons. A new weapon needs a member in BusSprite and a
    // row here.
    const struct {
        const char* name;
        float x;
        engine::ComponentRef<engine::Sprite> BusSprite::*part;
    } parts[] = {{"bus_flamethrower", -80.0f, &BusSprite::flamethrower},
                 {"bus_icethrower", 0.0f, &BusSprite::icethrower},
                 {"bus_launcher", 80.0f, &BusSprite::launcher}};
    for (const auto& part : parts) {
        engine::GameObject& object = place(world, part.name, &busObject, part.x, 80.0f);
        bus.*(part.part) = &sprite(object, part.name, 70, 52, 1);
        // The weapon is hidden, but its BusSprite reference is already set, so it can be switched
        // on later without a search by name.
        object.setActive(false);
    }
    slide._bus = busObject.handle();
    engine::GameObject& list = place(world, "Strikes", &slide.gameObject(), 0.0f, 0.0f);
    // This order fixes both the rows from top to bottom and the sequence in slide.psSlides.
    const PowerStrikeName order[] = {PowerStrikeName::MINIGUN, PowerStrikeName::MEDKIT,
                                     PowerStrikeName::FLAMETHROWER, PowerStrikeName::ICETHROWER,
                                     PowerStrikeName::LAUNCHER};
    float y = 150.0f;
    for (PowerStrikeName strike : order) {
        strikeCard(world, list, slide, strike, y);
        // Rows stand at 150, 38, -74, -186 and -298. With cards 104 high that leaves 8 units
        // between them, and the last one ends at -350, inside the window's lower edge at -450.
        y -= 112.0f;
    }
}

// Builds the wall offer. The gold button, cash button, sold mark, locked panel and not-sold panel
// all sit at y -110 and all start hidden, so the code that refreshes the page has to show the one
// that applies and keep the others off, or they overlap.
void wallPage(engine::World& world, SliderPage& slide) {
    engine::GameObject& object = place(world, "WallSlide", &slide.gameObject(), 0.0f, 0.0f);
    auto& wall = object.addComponent<WallSlide>();
    wall.wallPic = &sprite(place(world, "WallPicture", &object, 0.0f, 200.0f), "wall1", 120, 160);
    wall.wallRankLabel = &childLabel(world, object, "WallRank", 0.0f, 90.0f, 30, 2);
    wall.hpLabel = &childLabel(world, object, "WallHealth", -100.0f, 40.0f, 26, 2);
    engine::GameObject& damageRow = place(world, "DamageRow", &object, 100.0f, 40.0f);
    wall.damageLabel = &childLabel(world, damageRow, "WallDamage", 0.0f, 0.0f, 26, 2);
    wall.wallCount = &childLabel(world, object, "WallCount", 0.0f, -20.0f, 30, 2);
    engine::GameObject& gold = spriteButton(world, object, "BuyWallGold", "goldButton", 0.0f, -110.0f, 200,
                                            72, wall, &WallSlide::OnBuyWallClick);
    wall.wallGoldPrice = &childLabel(world, gold, "Price", 0.0f, 0.0f, 26, 2);
    gold.setActive(false);
    // Uses the same component and handler as the gold button; only the sprite and the price label
    // differ.
    engine::GameObject& cash = spriteButton(world, object, "BuyWallCash", "cashButton", 0.0f, -110.0f, 200,
                                            72, wall, &WallSlide::OnBuyWallClick);
    wall.wallCashPrice = &childLabel(world, cash, "Price", 0.0f, 0.0f, 26, 2);
    cash.setActive(false);
    engine::GameObject& sold = place(world, "SoldOut", &object, 0.0f, -110.0f);
    sprite(sold, "ui_check", 64, 64, 2);
    sold.setActive(false);
    wall.soldGo = sold.handle();
    engine::GameObject& locked = place(world, "LockedPanel", &object, 0.0f, -110.0f);
    sprite(locked, "tablet", 420, 80, 1);
    wall.availableAtMission = &childLabel(world, locked, "Opens", 0.0f, 0.0f, 24, 2);
    locked.setActive(false);
    engine::GameObject& limited = place(world, "NotSoldPanel", &object, 0.0f, -110.0f);
    sprite(limited, "tablet", 420, 80, 1);
    wall.notAvailableAtMission =
        &localizedLabel(world, limited, "NotSold", 0.0f, 0.0f, 22, "wall_not_possible", 2);
    wall.notAvailableAtMission->setWrapWidth(400);
    limited.setActive(false);
    slide.wallSlide = &wall;
}

// Builds one weapon comparison, the offer on the left and the current weapon on the right. The
// side is passed by reference, so the same code fills either the ranged or the melee half of a
// single TopGunSlide. The two weapon pictures are only starting sprites.
void topGunSide(engine::World& world, engine::GameObject& parent, TopGunSlide& slide, TopGunSlide::Side& side,
                const char* panelName, float y) {
    engine::GameObject& panel = place(world, panelName, &parent, 0.0f, y);
    sprite(panel, "ui_panel", 600, 300, -2);
    side.offerPic = &sprite(place(world, "Offer", &panel, -180.0f, 40.0f), "ak74", 120, 80);
    side.offerRank = &childLabel(world, panel, "OfferRank", -180.0f, -20.0f, 22, 2);
    side.offerDamage = &childLabel(world, panel, "OfferDamage", -180.0f, -50.0f, 22, 2);
    side.offerCrit = &childLabel(world, panel, "OfferCrit", -180.0f, -80.0f, 22, 2);
    side.currentPic = &sprite(place(world, "Current", &panel, 180.0f, 40.0f), "rifle", 120, 80);
    side.currentRank = &childLabel(world, panel, "CurrentRank", 180.0f, -20.0f, 22, 2);
    side.currentDamage = &childLabel(world, panel, "CurrentDamage", 180.0f, -50.0f, 22, 2);
    side.currentCrit = &childLabel(world, panel, "CurrentCrit", 180.0f, -80.0f, 22, 2);
    sprite(place(world, "StarsBack", &panel, 180.0f, -110.0f), "hp_bar_back", 120, 12, 0);
    // Same place and size as the back strip but one depth higher, so the strip shows wherever this
    // bar does not cover it.
    side.currentStars = &sprite(place(world, "Stars", &panel, 180.0f, -110.0f), "exp_bar", 120, 12, 1);
    engine::GameObject& rent =
        spriteButton(world, panel, "Rent", "cashButton", 0.0f, -20.0f, 140, 64, slide,
                     static_cast<void (TopGunSlide::*)()>(&TopGunSlide::OnBuyGunClick));
    // Both sides create a button called Rent; adding the panel name keeps them apart, for example
    // RentRangedWeapon.
    rent.setName(std::string("Rent") + panelName);
    side.cashPrice = &childLabel(world, rent, "Price", 0.0f, 8.0f, 22, 2);
    side.cashLabel = &localizedLabel(world, rent, "Currency", 0.0f, -18.0f, 16, "buy", 2);
    engine::GameObject& overlay = place(world, "Overlay", &panel, 0.0f, 0.0f);
    sprite(overlay, "tablet", 600, 300, 5).setColor({0.1f, 0.1f, 0.1f, 0.85f});
    // The overlay has a click area of its own, as large as the panel and one depth above the
    // overlay's sprite, so it covers the Rent button for touches as well as for the eye. It starts
    // active, so it must be hidden before the offer can be used.
    overlay.addComponent<engine::ClickArea>().setBox({0.0f, 0.0f}, {600.0f, 300.0f});
    overlay.getComponent<engine::ClickArea>()->setDepth(6);
    side.availableAt = &childLabel(world, overlay, "AvailableAt", 0.0f, 0.0f, 26, 6);
    side.availableAt->setText("10+");
}

// Puts both comparisons on one component. With panels 300 high, the upper one ends at y 30 and the
// lower one begins at -10, which leaves 40 units between them.
void topGunPage(engine::World& world, SliderPage& slide) {
    engine::GameObject& object = place(world, "TopGunSlide", &slide.gameObject(), 0.0f, 0.0f);
    auto& topGun = object.addComponent<TopGunSlide>();
    topGunSide(world, object, topGun, topGun.range, "RangedWeapon", 180.0f);
    topGunSide(world, object, topGun, topGun.melee, "MeleeWeapon", -160.0f);
    slide.topGunSlide = &topGun;
}

// Creates one arrow under the popup's root. Both arrows call the same popup method, and the
// direction stored in the SliderButton is what tells them apart.
SliderButton& arrow(engine::World& world, SliderPopup& popup, const char* name,
                    SliderButton::Direction direction, float x) {
    engine::GameObject& object = place(world, name, &popup.gameObject(), x, -540.0f);
    sprite(object, "ui_arrow", 180, 72);
    auto& button = object.addComponent<SliderButton>();
    button.direction = direction;
    button.label = &childLabel(world, object, "Caption", 0.0f, 0.0f, 24, 2);
    if (direction == SliderButton::Direction::PREV) {
        // The previous arrow points back; its caption reads the right way round.
        object.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
        // The label inherits the parent's x scale of -1, so its own -1 brings it back to 1;
        // without this the caption would be mirrored.
        button.label->transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    }
    clickable(object, popup, static_cast<void (SliderPopup::*)()>(&SliderPopup::OnSliderButtonClick), 180,
              72);
    return button;
}

}  // namespace

// Assembles the popup and registers it in popups.sliderPopup. The SliderPopup component has to
// exist before the first page() call, because each page is appended to it.
void buildBriefingPopup(engine::World& world, PopupsContainer& popups) {
    engine::GameObject& root = place(world, "SliderPopup", &popups.gameObject(), 0.0f, 0.0f);
    touchBlocker(world, root);
    auto& popup = root.addComponent<SliderPopup>();
    sprite(place(world, "Frame", &root, 0.0f, -20.0f), "ui_panel", 680, 1180, -5);
    engine::GameObject& view = place(world, "BriefingPages", &root, 0.0f, 0.0f);
    // The window the pages slide under; the scroll view keeps it still while the pages move.
    view.addComponent<engine::Panel>().setClipping(
        {0.0f, 0.0f}, {static_cast<float>(kPageWidth), static_cast<float>(kPageHeight)});
    auto& scroll = view.addComponent<engine::ScrollView>();
    // The pages move only by the arrows.
    scroll.setDraggable(false);
    popup.scrollView = &scroll;

    // Kept in a variable because two builders need this page, while the later pages each go
    // straight into one.
    SliderPage& records =
        page(world, view, popup, 1, SliderPopup::SliderPageType::RECORDS, "briefing_records");
    recordsPage(world, records);
    buildBriefingRecords(world, popup, records);
    heroesPage(world, page(world, view, popup, 2, SliderPopup::SliderPageType::HEROES, "briefing_heroes"));
    busPage(world, page(world, view, popup, 3, SliderPopup::SliderPageType::BUS, "briefing_bus"));
    wallPage(world, page(world, view, popup, 4, SliderPopup::SliderPageType::WALL, "briefing_wall"));
    topGunPage(world, page(world, view, popup, 5, SliderPopup::SliderPageType::TOP_GUN, "briefing_top_gun"));

    popup.nextButton = &arrow(world, popup, "BriefingNext", SliderButton::Direction::NEXT, 210.0f);
    popup.prevButton = &arrow(world, popup, "BriefingPrev", SliderButton::Direction::PREV, -210.0f);
    spriteButton(world, root, "BriefingClose", "ui_button_close", 300.0f, 540.0f, 64, 64, popup,
                 &SliderPopup::OnButtonCloseClick);
    popups.sliderPopup = &popup;
    // Starts both inactive and at zero scale, so opening it takes two steps: activate the root and
    // bring its scale up. Activation alone would show nothing.
    root.setActive(false);
    root.transform().setLocalScale({0.0f, 0.0f, 0.0f});
}

}  // namespace app
