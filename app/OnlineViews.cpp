/*
 * Adds the social parts to scenes that are already built and wires them to the two Facebook
 * handlers. The builders create markers, ranked lists and buttons, then put callbacks into the
 * handler's views, through which later replies reach the scene. Those callbacks hold a
 * ComponentRef and test it when called, so they do nothing once their target is gone. The marker
 * functions share the map's pointers list, whose first entry is the player's own marker. The map,
 * the briefing and the end popup must exist before the builder that extends them runs.
 */
#include "app/OnlineViews.hpp"

#include <algorithm>
#include <string>

#include "app/LayoutHelpers.hpp"
#include "battle/GameEndPopup.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/core/template_registry.hpp"
#include "engine/ui/texture_widget.hpp"
#include "map/MapMissions.hpp"
#include "map/MissionButton.hpp"
#include "map/Pointer.hpp"
#include "map/SliderPage.hpp"
#include "map/SliderPopup.hpp"
#include "map/StorePopup.hpp"
#include "online/FacebookConnectPopup.hpp"
#include "online/GameEndFriendsList.hpp"
#include "online/PlayerRecord.hpp"
#include "online/RecordsPopup.hpp"
#include "online/RecordsSlide.hpp"
#include "online/SocialHandler.hpp"

namespace app {
namespace {

using namespace layout;

constexpr const char* kPointerTemplate = "Prefab/_Pointer";
// A friend's new marker starts here and moves only when a mission button matches its score;
// without a match it stays at this place.
constexpr engine::Vec3 kOffMap{-5000.0f, 0.0f, 0.0f};
constexpr engine::Color kBossRed{1.0f, 0.0f, 0.0f, 1.0f};

// A marker's avatar widget, made on first use (the own marker is built without one).
engine::TextureWidget& avatarOf(Pointer& marker) {
    if (engine::TextureWidget* widget = marker.avatar.get())
        return *widget;
    engine::GameObject& object = place(marker.world(), "Avatar", &marker.gameObject(), 0.0f, 8.0f);
    auto& widget = object.addComponent<engine::TextureWidget>();
    widget.setSize(30, 30);
    widget.setDepth(4);
    marker.avatar = &widget;
    return widget;
}

// Runs for the map and for the end popup, on the engine's registry and not on a scene's, so the
// same names can be registered again within a run.
void registerTemplates(engine::TemplateRegistry& templates) {
    PlayerRecord::RegisterTemplates(templates);
    templates.registerTemplate(kPointerTemplate, [](engine::GameObject& root) {
        sprite(root, "map_pointer", 40, 52, 3);
        // The Pointer must sit on the template's root, because placeMarkers looks for it on the
        // instantiated object itself.
        avatarOf(root.addComponent<Pointer>());
    });
}

// Linear search that skips markers already destroyed and returns the first match, or null when the
// user has none.
Pointer* markerOf(MapMissions& missions, const std::string& userId) {
    for (const auto& ref : missions.pointers) {
        if (Pointer* marker = ref.get(); marker != nullptr && marker->userId == userId)
            return marker;
    }
    return nullptr;
}

// Own and friends' markers on their missions and the mission buttons styled by the own one.
void placeMarkers(MapMissions& missions, const FriendsViews::Markers& update) {
    engine::World& world = missions.world();
    // The front entry stands for the player's own marker, here and in clearMarkers. An empty list
    // means that the map has no such marker, and nothing is placed.
    if (missions.pointers.empty())
        return;
    // The own id and score go in first: the friends' lookup and the button pass below both compare
    // against them.
    if (Pointer* own = missions.pointers.front().get()) {
        own->userId = update.ownId;
        own->score = update.ownScore;
    }
    const auto& users = LevelManager::Instance().fbUsersData;
    for (const auto& [id, score] : update.friends) {
        // Looking the id up first keeps one marker for each user over repeated updates. The search
        // starts at the front, so an entry with the player's own id finds the own marker.
        Pointer* marker = markerOf(missions, id);
        if (marker == nullptr) {
            engine::ObjectHandle made =
                world.engine().templates().instantiate(world, kPointerTemplate, nullptr, kOffMap);
            marker = made ? made.get()->getComponent<Pointer>() : nullptr;
            if (marker == nullptr)
                continue;
            marker->userId = id;
            // Once in the list, the marker is found by the next update and removed by
            // clearMarkers.
            missions.pointers.emplace_back(marker);
        }
        marker->score = score;
        // A picture that has not arrived yet is skipped here; the markerAvatar callback sets it
        // later.
        if (auto user = users.find(id); user != users.end() && user->second.fbTexture)
            avatarOf(*marker).setPicture(user->second.fbTexture);
    }
    // Every button is checked against every marker: the own marker decides how the button looks,
    // and a marker whose score equals the button's number is hung on it. With an own score of 12,
    // buttons from 13 up are hidden with an empty number, 1 to 12 are shown, 1 to 11 also get
    // their sprite from SetMissionButtonSprite, and 12 takes the marker.
    for (MissionButton* button : missions.MissionButtons()) {
        for (const auto& ref : missions.pointers) {
            Pointer* marker = ref.get();
            if (marker == nullptr)
                continue;
            if (marker->userId == update.ownId) {
                if (marker->score < button->iD) {
                    button->SetShown(false);
                    if (engine::Label* number = button->numberLabel.get())
                        number->setText("");
                } else {
                    button->SetShown(true);
                    if (engine::Label* number = button->numberLabel.get())
                        number->setText(std::to_string(button->iD));
                    if (button->iD == marker->score) {
                        engine::Sprite* picture = button->buttonSprite.get();
                        // Only a player who still stands at mission 1 gets this picture, on that
                        // first button.
                        if (marker->score == 1 && picture != nullptr) {
                            picture->setSpriteName("mission_boss");
                            picture->setColor(kBossRed);
                            picture->setSize(35, 24);
                        }
                        if (update.centreOnOwn) {
                            if (engine::DraggableCamera* camera = missions.uiCamera.get()) {
                                // The world origin in the button's own space, negated, is the way
                                // from the origin to the button. For a button without turn or
                                // scale at (100, 800) the origin is (-100, -800), so the camera
                                // goes to (100, 800).
                                const engine::Vec3 origin =
                                    button->transform().inverseTransformPoint({0.0f, 0.0f, 0.0f});
                                camera->transform().setLocalPosition(-origin);
                            }
                        }
                    }
                    if (marker->score > button->iD)
                        missions.SetMissionButtonSprite(*button);
                }
            }
            if (marker->score == button->iD) {
                // Position and scale are relative to the parent, so they are set after the marker
                // has changed buttons. Markers with the same score get the same offset on the same
                // button.
                marker->gameObject().setParent(&button->gameObject());
                marker->transform().setLocalPosition(MapMissions::kPointerOffset);
                marker->transform().setLocalScale({1.0f, 1.0f, 1.0f});
            }
        }
    }
}

// The disconnect (or another user): friends' markers go, the own marker loses its owner.
void clearMarkers(MapMissions& missions) {
    auto& pointers = missions.pointers;
    // Starts at 1 to spare the own marker, which placeMarkers needs at the front.
    for (std::size_t i = 1; i < pointers.size(); ++i) {
        if (Pointer* marker = pointers[i].get())
            missions.world().destroy(marker->gameObject());
    }
    // The destroyed markers' entries are dropped. The size test matters, as resizing an empty list
    // to 1 would add an empty entry in the place of the own marker.
    if (pointers.size() > 1)
        pointers.resize(1);
    // Only the owner and the picture are cleared; the marker keeps its score and its place on the
    // map.
    if (Pointer* own = pointers.empty() ? nullptr : pointers.front().get()) {
        own->userId.clear();
        if (engine::TextureWidget* avatar = own->avatar.get())
            avatar->setPicture(nullptr);
    }
}

// Builds a captioned button whose click goes to the given method of target. Callers take what they
// need from the returned object: its handle, its Sprite, or the child named "Caption".
template <class T, class Handler>
engine::GameObject& button(engine::World& world, engine::GameObject& parent, const char* name, float x,
                           float y, int width, T& target, Handler handler, const char* captionKey) {
    engine::GameObject& object =
        spriteButton(world, parent, name, "ui_button", x, y, width, 64, target, handler);
    localizedLabel(world, object, "Caption", 0.0f, 0.0f, 22, captionKey, 2);
    return object;
}

void buildRecordsPopup(engine::World& world, PopupsContainer& popups) {
    engine::GameObject& root = place(world, "RecordsPopup", &popups.gameObject(), 0.0f, 0.0f);
    auto& popup = root.addComponent<RecordsPopup>();
    sprite(place(world, "Frame", &root, 0.0f, 0.0f), "ui_panel", 640, 960, -5);
    spriteButton(world, root, "RecordsClose", "ui_button_close", 290.0f, 450.0f, 64, 64, popup,
                 &RecordsPopup::OnButtonCloseClick);
    struct TabEntry {
        const char* name;
        const char* captionKey;
        void (RecordsPopup::*click)();
    };
    // The order here is the index into popup.tabs. The array's size comes from kTabCount, so a
    // larger count needs a new entry here, or the extra ones would have null names.
    const TabEntry entries[RecordsPopup::kTabCount] = {
        {"MissionTab", "records_mission", &RecordsPopup::OnMissionTabButtonClick},
        {"ChainTab", "records_chain", &RecordsPopup::OnChainTabButtonClick},
        {"DamageTab", "records_damage", &RecordsPopup::OnDamageTabButtonClick},
        {"KillsTab", "kills", &RecordsPopup::OnKillsTabButtonClick},
        {"SurvivalTab", "records_survival", &RecordsPopup::OnSurvivalTabButtonClick},
    };
    for (std::size_t i = 0; i < RecordsPopup::kTabCount; ++i) {
        // The five tabs stand at -240, -120, 0, 120 and 240; at 112 wide they leave 8 between
        // neighbours.
        const float x = -240.0f + 120.0f * static_cast<float>(i);
        engine::GameObject& tab = button(world, root, entries[i].name, x, 380.0f, 112, popup,
                                         entries[i].click, entries[i].captionKey);
        popup.tabs[i].tab = tab.getComponent<engine::Sprite>();
        engine::GameObject& view = place(world, std::string(entries[i].name) + "View", &root, 0.0f, 300.0f);
        auto& grid = place(world, "Grid", &view, 0.0f, 0.0f).addComponent<RecordsGrid>();
        popup.tabs[i].grid = &grid;
        // Each tab keeps its own view and grid, so the popup can switch lists without rebuilding
        // the others' objects.
        popup.tabs[i].scrollView = view.handle();
    }
    // This button and the invite button below take the same place, (0, -420), so only one of them
    // can usefully show at a time.
    popup.fbConnectButton = button(world, root, "RecordsConnect", 0.0f, -420.0f, 300, popup,
                                   &RecordsPopup::OnFbConnectClick, "connect_facebook")
                                .handle();
    popup.fbInviteButton = button(world, root, "RecordsInvite", 0.0f, -420.0f, 300, popup,
                                  &RecordsPopup::OnInviteClick, "invite")
                               .handle();
    // The root is switched off only after everything under it has been built and wired.
    root.setActive(false);
    popups.recordsPopup = &popup;
}

}  // namespace

// Call it after the map and its popups are built: the invitation and MapMissions are looked up
// once, here, and not again when a callback runs.
void buildMapOnlineViews(engine::World& world, engine::GameObject& mapUi, PopupsContainer& popups,
                         FacebookHandler& handler) {
    registerTemplates(world.engine().templates());
    buildRecordsPopup(world, popups);
    button(world, mapUi, "RecordsButton", 230.0f, 420.0f, 200, handler,
           &FacebookHandler::OnRecordsButtonClick, "records");

    // The invitation comes from buildMapPopups; if it is not set yet, it simply gets no connect
    // button.
    if (FacebookConnectPopup* invitation = popups.fbConnectPopup.get()) {
        button(world, invitation->gameObject(), "ConnectButton", 0.0f, -120.0f, 300, *invitation,
               &FacebookConnectPopup::OnFacebookConnectClick, "connect_facebook");
    }
    MapMissions* missions = engine::findComponent<MapMissions>(world, engine::Inactive::Include);
    const engine::ComponentRef<MapMissions> map(missions);
    handler.views.placeMarkers = [map](const FriendsViews::Markers& update) {
        if (MapMissions* live = map.get())
            placeMarkers(*live, update);
    };
    // A picture can arrive after its marker was cleared; with no marker for the id, it is dropped.
    handler.views.markerAvatar = [map](const std::string& userId, const engine::Picture& picture) {
        if (MapMissions* live = map.get()) {
            if (Pointer* marker = markerOf(*live, userId))
                avatarOf(*marker).setPicture(picture);
        }
    };
    handler.views.ownMarkerAvatar = [map](const engine::Picture& picture) {
        if (MapMissions* live = map.get(); live != nullptr && !live->pointers.empty()) {
            if (Pointer* own = live->pointers.front().get())
                avatarOf(*own).setPicture(picture);
        }
    };
    handler.views.clearMarkers = [map] {
        if (MapMissions* live = map.get())
            clearMarkers(*live);
    };
    const engine::ComponentRef<PopupsContainer> container(&popups);
    handler.views.refreshStore = [container] {
        if (PopupsContainer* live = container.get()) {
            if (StorePopup* store = live->storePopup.get())
                store->initStorePopup = false;
        }
    };
    // The settings' entries reach the social component of the scene they are clicked in; a hook
    // already installed (the first map's, or a test's) stays.
    if (!StorePopup::ConnectHook) {
        // It captures nothing from this world, because the hook is static and outlasts the scene
        // being built.
        StorePopup::ConnectHook = [](engine::World& scene) {
            if (FacebookHandler* live = engine::findComponent<FacebookHandler>(scene))
                live->FBLogin();
        };
    }
    if (!StorePopup::LogoutHook) {
        StorePopup::LogoutHook = [](engine::World& scene) {
            if (FacebookHandler* live = engine::findComponent<FacebookHandler>(scene))
                live->LogOut();
        };
    }
}

// Turns the briefing's page into the records page and links it three ways: to the social handler,
// to the briefing it refreshes, and to the page that asks it to reload.
void buildBriefingRecords(engine::World& world, SliderPopup& briefing, SliderPage& page) {
    engine::GameObject& root = page.gameObject();
    auto& slide = root.addComponent<RecordsSlide>();
    // Without this panel the slide has neither a connect button nor a notice to show.
    if (engine::GameObject* panel = page.notConnectedPanel.get()) {
        slide.notFBConnected = panel->handle();
        button(world, *panel, "SlideConnect", 0.0f, -100.0f, 300, slide, &RecordsSlide::OnFbConnectClick,
               "connect_facebook");
    }
    engine::GameObject& view = place(world, "FBPlayersScrollView", &root, 0.0f, 300.0f);
    slide.FBPlayersScrollView = view.handle();
    slide.playersGrid = &place(world, "PlayersGrid", &view, 0.0f, 0.0f).addComponent<PlayerRecordsGrid>();
    engine::GameObject& invite = button(world, root, "SlideInvite", 0.0f, -360.0f, 300, slide,
                                        &RecordsSlide::OnInviteButtonClick, "invite");
    // The child is the one that button() makes; renaming it there would leave a null pointer to be
    // dereferenced here.
    slide.inviteButtonLabel = invite.childNamed("Caption")->getComponent<engine::Label>();
    engine::GameObject& loader = place(world, "Loader", &root, 0.0f, 0.0f);
    slide.loader = &sprite(loader, "loader", 80, 80, 3);
    loader.setActive(false);
    slide.fbHandler = engine::findComponent<FacebookHandler>(world, engine::Inactive::Include);
    const engine::ComponentRef<SliderPopup> owner(&briefing);
    // The two refresh callbacks only change a flag and rebuild nothing themselves: this one clears
    // the briefing's initSliderPopup, and recordsRefresh sets the slide's startInit.
    slide.refreshBriefing = [owner] {
        if (SliderPopup* live = owner.get())
            live->initSliderPopup = false;
    };
    const engine::ComponentRef<RecordsSlide> records(&slide);
    page.recordsRefresh = [records] {
        if (RecordsSlide* live = records.get())
            live->startInit = true;
    };
    // The link back to the slide is made last, when its lists, labels and callbacks are in place.
    // The scene may have no handler, hence the test.
    if (FacebookHandler* handler = slide.fbHandler.get())
        handler->rs = &slide;
}

// Expects a popup from buildGameEndPopup, which sets notFBConnected; without that notice the
// connect button is left out.
void buildEndPopupFriends(engine::World& world, GameEndPopup& popup, FacebookHandlerGame& handler) {
    registerTemplates(world.engine().templates());
    engine::GameObject& area = place(world, "FBFriends", &popup.gameObject(), 0.0f, -120.0f);
    auto& list = area.addComponent<GameEndFriendsList>();
    list.playersGrid = &place(world, "PlayersGrid", &area, 0.0f, 0.0f).addComponent<PlayerRecordsGrid>();
    button(world, area, "EndPopupInvite", 0.0f, -150.0f, 260, handler, &FacebookHandlerGame::InviteFriends,
           "invite");
    popup.fbFriendsArea = area.handle();
    // The area starts hidden; the popup holds its handle and can show it.
    area.setActive(false);
    if (engine::GameObject* notice = popup.notFBConnected.get()) {
        button(world, *notice, "EndPopupConnect", 0.0f, -220.0f, 260, handler,
               &FacebookHandlerGame::OnFBConnectClick, "connect_facebook");
    }
    handler.gep = &list;
    const engine::ComponentRef<GameEndPopup> owner(&popup);
    // Clears the popup's init flag only, and does nothing if the popup is gone when a reply comes
    // in.
    handler.views.refreshEndPopup = [owner] {
        if (GameEndPopup* live = owner.get())
            live->initGameEndPopup = false;
    };
}

}  // namespace app
