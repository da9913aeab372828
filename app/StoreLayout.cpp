// The rewards and settings popup's layout: tabs, the freebies page with its six items, the settings
// page with the volume sliders, the connection entry and the how-to-play button, and the two map
// buttons that open the popup.

#include <string>

#include "app/LayoutHelpers.hpp"
#include "app/MapPopups.hpp"
#include "app/MapScene.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "map/FreeGoldItem.hpp"
#include "map/SettingsItem.hpp"
#include "map/StorePopup.hpp"

namespace app {
namespace {

using namespace layout;

// Distance between page centres. It must exceed the view's half width plus a page's half width,
// here 300 + 280 = 580, or the neighbouring page would show inside the clipping window.
constexpr float kPageSpacing = 720.0f;
constexpr int kMapButtonsRenderOrder = 4000;

// Builds one reward card: a panel, its texts, and an award icon and a check mark at the same spot.
// FreeGoldItem keeps references to Desc, Award and Done; the title is set by its key and not kept.
// Clicks on the card go to the popup, not to the item.
void freeItem(engine::World& world, engine::GameObject& page, StorePopup& popup, FreeGoldItem::ItemType type,
              const char* name, const char* titleKey, float y) {
    engine::GameObject& object = place(world, name, &page, 0.0f, y);
    sprite(object, "ui_panel", 560, 104, -1);
    auto& item = object.addComponent<FreeGoldItem>();
    item.itemType = type;
    localizedLabel(world, object, "Title", -60.0f, 22.0f, 24, titleKey);
    item.desc = &childLabel(world, object, "Desc", -60.0f, -18.0f, 20, 2);
    engine::GameObject& award = place(world, "Award", &object, 220.0f, 0.0f);
    // One of the six types shows the cash icon; the other five, likes and follows included, show
    // gold.
    sprite(award, type == FreeGoldItem::ItemType::WATCH_VIDEO_CASH ? "icon_cash" : "icon_gold", 48, 48, 1);
    item.awardGo = award.handle();
    engine::GameObject& done = place(world, "Done", &object, 220.0f, 0.0f);
    sprite(done, "ui_check", 48, 48, 1);
    // Lies on the award icon at x 220, so it starts hidden; the two would overlap if shown
    // together.
    done.setActive(false);
    item.doneGo = done.handle();
    // The cast spells out the parameterless signature, which picks the function even when the name
    // has overloads.
    clickable(object, popup, static_cast<void (StorePopup::*)()>(&StorePopup::OnFreeGoldItemClick), 560, 104);
}

// Builds a titled slider and returns it so that the caller can store its address in the popup. The
// handler is told that something changed but not the new value, which has to be read from the
// slider.
engine::Slider& volumeSlider(engine::World& world, engine::GameObject& page, StorePopup& popup,
                             const char* name, const char* key, float y, void (StorePopup::*handler)()) {
    localizedLabel(world, page, std::string(name) + "Title", 0.0f, y + 40.0f, 26, key);
    engine::GameObject& object = place(world, name, &page, 0.0f, y);
    sprite(object, "hp_bar_back", 400, 24, 0);
    auto& slider = object.addComponent<engine::Slider>();
    engine::GameObject& fill = place(world, "Fill", &object, 0.0f, 0.0f);
    slider.setForeground(&sprite(fill, "exp_bar", 400, 24, 1));
    engine::GameObject& thumb = place(world, "Thumb", &object, 0.0f, 0.0f);
    sprite(thumb, "orb_center", 40, 40, 2);
    slider.setThumb(thumb.handle());
    // The touch box exceeds the 400 by 24 bar by 10 at each end and 12 above and below, so the
    // thin bar is easier to hit and the 40-high thumb fits within its height.
    object.addComponent<engine::ClickArea>().setBox({0.0f, 0.0f}, {420.0f, 48.0f});
    // A ComponentRef is captured instead of the popup's address, so a change that arrives after
    // the popup is gone does nothing.
    slider.addChangeHandler([ref = engine::ComponentRef<StorePopup>(&popup), handler](engine::Slider&) {
        if (StorePopup* live = ref.get()) {
            (live->*handler)();
        }
    });
    return slider;
}

}  // namespace

// The order matters: the popup component is added before the buttons and items that bind to it,
// the pages go under the clipped view, and the root is hidden once its tree is complete.
void buildStorePopup(engine::World& world, PopupsContainer& popups) {
    engine::GameObject& root = place(world, "StorePopup", &popups.gameObject(), 0.0f, 0.0f);
    touchBlocker(world, root);
    auto& popup = root.addComponent<StorePopup>();
    sprite(place(world, "Frame", &root, 0.0f, 0.0f), "ui_panel", 660, 1000, -5);
    spriteButton(world, root, "StoreClose", "ui_button_close", 300.0f, 470.0f, 64, 64, popup,
                 &StorePopup::OnButtonCloseClick);
    engine::GameObject& freeTab = spriteButton(world, root, "FreebiesTab", "ui_button", -140.0f, 400.0f, 240,
                                               64, popup, &StorePopup::OnFreeGoldButtonClick);
    localizedLabel(world, freeTab, "Caption", 0.0f, 0.0f, 24, "free_rewards", 2);
    engine::GameObject& settingsTab = spriteButton(world, root, "SettingsTab", "ui_button", 140.0f, 400.0f,
                                                   240, 64, popup, &StorePopup::OnSettingsButtonClick);
    localizedLabel(world, settingsTab, "Caption", 0.0f, 0.0f, 24, "settings", 2);

    engine::GameObject& view = place(world, "StorePages", &root, 0.0f, -60.0f);
    // The panel goes on before the scroll view, as on the wall page. It cuts off what lies outside
    // 600 by 820 and so hides the page that is not in view.
    view.addComponent<engine::Panel>().setClipping({0.0f, 0.0f}, {600.0f, 820.0f});
    auto& scroll = view.addComponent<engine::ScrollView>();
    scroll.setDraggable(false);
    popup.scrollView = &scroll;

    engine::GameObject& freebies = place(world, "FreebiesPage", &view, 0.0f, 0.0f);
    // Index 0 is the freebies page and index 1 the settings page pushed below; swapping the two
    // pushes would swap what an index means.
    popup.pagePositions.push_back(freebies.handle());
    using Type = FreeGoldItem::ItemType;
    // Cards are 115 apart and 104 high, which leaves a gap of 11; the sixth ends up at 300 - 5 *
    // 115 = -275.
    freeItem(world, freebies, popup, Type::WATCH_VIDEO_CASH, "WatchVideoCash", "reward_video_cash", 300.0f);
    freeItem(world, freebies, popup, Type::WATCH_VIDEO_GOLD, "WatchVideoGold", "reward_video_gold", 185.0f);
    freeItem(world, freebies, popup, Type::LIKE_TZ, "LikeTz", "reward_like_page", 70.0f);
    freeItem(world, freebies, popup, Type::LIKE_VEL, "LikeVel", "reward_like_page", -45.0f);
    freeItem(world, freebies, popup, Type::FOLLOW_TZ, "FollowTz", "reward_follow_page", -160.0f);
    freeItem(world, freebies, popup, Type::FOLLOW_VEL, "FollowVel", "reward_follow_page", -275.0f);
    // Needs the cards above to exist: the result of findPath is dereferenced at once, so the path
    // must match the names given to the card and its Award child.
    popup.skullmintReward =
        &childLabel(world, *freebies.findPath("WatchVideoCash/Award"), "Amount", 0.0f, -34.0f, 20, 3);
    popup.goldReward =
        &childLabel(world, *freebies.findPath("WatchVideoGold/Award"), "Amount", 0.0f, -34.0f, 20, 3);

    // Lies one page spacing to the right, so its 560-wide entry spans 440 to 1000 while the window
    // ends at 300.
    engine::GameObject& settings = place(world, "SettingsPage", &view, kPageSpacing, 0.0f);
    popup.pagePositions.push_back(settings.handle());
    popup.musicSlider = &volumeSlider(world, settings, popup, "MusicSlider", "music", 260.0f,
                                      &StorePopup::OnMusicValueChange);
    popup.sfxSlider =
        &volumeSlider(world, settings, popup, "SfxSlider", "sound", 120.0f, &StorePopup::OnSfxValueChange);
    engine::GameObject& connect = place(world, "SocialConnect", &settings, 0.0f, -40.0f);
    sprite(connect, "ui_panel", 560, 120, -1);
    auto& item = connect.addComponent<SettingsItem>();
    item.title = &childLabel(world, connect, "Title", -40.0f, 24.0f, 24, 2);
    item.desc = &childLabel(world, connect, "Desc", -40.0f, -18.0f, 20, 2);
    engine::GameObject& done = place(world, "Connected", &connect, 230.0f, 0.0f);
    sprite(done, "ui_check", 48, 48, 1);
    done.setActive(false);
    item.doneGo = done.handle();
    clickable(connect, popup, &StorePopup::OnSettingsItemClick, 560, 120);
    engine::GameObject& tutorial = spriteButton(world, settings, "HowToPlay", "ui_button", 0.0f, -200.0f, 300,
                                                72, popup, &StorePopup::OnWatchTutorialClick);
    localizedLabel(world, tutorial, "Caption", 0.0f, 0.0f, 24, "how_to_play", 2);

    popups.storePopup = &popup;
    root.setActive(false);

    // The two map buttons that open the popup at its pages, fixed on the screen.
    engine::GameObject& buttons = world.createObject("StoreButtons");
    // This layer is not a child of the popup's root, so hiding the root leaves the buttons on the
    // screen. Their clicks are still bound to the popup component.
    makeScreenLayer(buttons, kMapButtonsRenderOrder);
    engine::GameObject& free = spriteButton(world, buttons, "FreebiesButton", "goldButton", -230.0f, 320.0f,
                                            200, 72, popup, &StorePopup::OnFreebiesPopupClick);
    localizedLabel(world, free, "Caption", 0.0f, 0.0f, 22, "free_rewards", 2);
    engine::GameObject& options = spriteButton(world, buttons, "SettingsButton", "ui_button", 230.0f, 320.0f,
                                               200, 72, popup, &StorePopup::OnSettingsPopupClick);
    localizedLabel(world, options, "Caption", 0.0f, 0.0f, 22, "settings", 2);
}

}  // namespace app
