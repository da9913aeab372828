/*
 * Creates popup objects under a scene's PopupsContainer, adds their components and child widgets,
 * and stores them in the container's fields. The builders that take a world and a container have
 * the signature of PopupTestRun's scene content, so a test can hand one straight to startMap or
 * startBattle, or call several from a lambda. They rest on two small helpers, one for a hidden
 * popup object and one for a child label, and buildAllPopups runs them in turn. buildMapMissions
 * stands apart: it needs no container and returns its component. The objects live in the world, so
 * references to them last no longer than the scene.
 */
#pragma once
// Builds the shared popups and the page holders they open into a test scene, wired to the scene's
// container the way the scene layouts wire them. Every popup starts hidden.

#include <string>

#include "battle/GameEndPopup.hpp"
#include "core/ConfirmPopup.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "core/SliderButton.hpp"
#include "core/TutorialPopup.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/draggable_camera.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/sprite.hpp"
#include "map/DialogPopup.hpp"
#include "map/MapMissions.hpp"
#include "map/MissionButton.hpp"
#include "online/FacebookConnectPopup.hpp"
#include "upgrades/BusPopup.hpp"
#include "upgrades/HeroPopup.hpp"
#include "upgrades/WallPopup.hpp"

namespace popup_test {

// Distance between the tutorial's pages; page 1 is not at the origin, so its snap is visible.
inline constexpr float kPageSpacing = 720.0f;
// Page n lies at 100 + 720 x (n - 1), so page 1 is at x = 100 and page 2 at x = 820.
inline constexpr float kFirstPageX = 100.0f;

// Creates a popup of type T under the container and hides it. It does not set the container's
// field: the caller does that, which lets a test use it for popups it merely wants present in the
// scene.
template <class T>
T& hiddenPopup(engine::World& world, PopupsContainer& popups, const char* name) {
    engine::GameObject& object = world.createObject(name, &popups.gameObject());
    // The component is added while the object is still active, and the object is switched off only
    // afterwards.
    T& popup = object.addComponent<T>();
    object.setActive(false);
    return popup;
}

// The label sits on an object of its own below the parent, so it shows and hides together with
// that parent.
inline engine::Label& childLabel(engine::World& world, engine::GameObject& parent, const char* name) {
    return world.createObject(name, &parent).addComponent<engine::Label>();
}

// Does not go through hiddenPopup: the box stays active until its children and their components
// are in place, and is hidden in the last step.
inline void buildMessagePopup(engine::World& world, PopupsContainer& popups) {
    engine::GameObject& box = world.createObject("MessagePopup", &popups.gameObject());
    auto& message = box.addComponent<MessagePopup>();
    message.title = &childLabel(world, box, "Title");
    message.message = &childLabel(world, box, "Message");
    engine::GameObject& picture = world.createObject("Picture", &box);
    message.sprite = &picture.addComponent<engine::Sprite>();
    picture.addComponent<engine::Button>().addClickHandler(
        [ref = engine::ComponentRef<MessagePopup>(&message)](engine::Button&) {
            if (MessagePopup* popup = ref.get()) {
                popup->OnMessageButtonClick();
            }
        });
    message.spriteLabel = &childLabel(world, box, "PictureCaption");
    popups.messagePopup = &message;
    box.setActive(false);
}

// Wires the loader and the label alone. LM and gep are left untouched, so tests can check what the
// popup has in them by itself.
inline void buildLoadingPopup(engine::World& world, PopupsContainer& popups) {
    auto& loading = hiddenPopup<LoadingPopup>(world, popups, "LoadingPopup");
    loading.loader = &world.createObject("Loader", &loading.gameObject()).addComponent<engine::Sprite>();
    loading.infoLabel = &childLabel(world, loading.gameObject(), "Info");
    popups.loadingPopup = &loading;
}

// The callback field is left for the test to set, and no button objects are made: tests call the
// two click handlers directly.
inline void buildConfirmPopup(engine::World& world, PopupsContainer& popups) {
    auto& confirm = hiddenPopup<ConfirmPopup>(world, popups, "ConfirmPopup");
    confirm.messageLabel = &childLabel(world, confirm.gameObject(), "Question");
    popups.confirmPopup = &confirm;
}

// Returns the arrow without a click handler, because the handler needs the tutorial popup, which
// this helper does not know. The caller attaches it to the Button added here.
inline SliderButton& arrow(engine::World& world, engine::GameObject& parent, const char* name,
                           SliderButton::Direction direction) {
    engine::GameObject& object = world.createObject(name, &parent);
    auto& button = object.addComponent<SliderButton>();
    button.direction = direction;
    button.label = &childLabel(world, object, "Caption");
    object.addComponent<engine::Button>();
    return button;
}

inline void buildTutorialPopup(engine::World& world, PopupsContainer& popups) {
    auto& tutorial = hiddenPopup<TutorialPopup>(world, popups, "TutorialPopup");
    engine::GameObject& root = tutorial.gameObject();
    engine::GameObject& view = world.createObject("ScrollView", &root);
    tutorial.scrollView = &view.addComponent<engine::ScrollView>();
    // Pages are numbered from 1 while the list counts from 0, so page 1 ends up at tuts[0] and the
    // position uses page - 1.
    for (int page = 1; page <= TutorialPopup::kPageCount; ++page) {
        engine::GameObject& object = world.createObject("Page" + std::to_string(page), &view);
        object.transform().setLocalPosition(
            {kFirstPageX + kPageSpacing * static_cast<float>(page - 1), 0.0f, 0.0f});
        tutorial.tuts.push_back(&object.addComponent<TutorialPage>());
    }
    tutorial.nextButton = &arrow(world, root, "NextArrow", SliderButton::Direction::NEXT);
    tutorial.prevButton = &arrow(world, root, "PrevArrow", SliderButton::Direction::PREV);
    for (SliderButton* button : {tutorial.nextButton.get(), tutorial.prevButton.get()}) {
        // Relies on arrow() having added a Button, since the result of getComponent is used
        // without a check. Both arrows get the same handler, which passes nothing on about the
        // arrow that was clicked.
        button->gameObject().getComponent<engine::Button>()->addClickHandler(
            [ref = engine::ComponentRef<TutorialPopup>(&tutorial)](engine::Button&) {
                if (TutorialPopup* popup = ref.get()) {
                    popup->OnSliderButtonClick();
                }
            });
    }
    // Kept as an object handle, because the close button has no component here that could be
    // referred to.
    tutorial.closeButton = world.createObject("CloseButton", &root).handle();
    popups.tutorialPopup = &tutorial;
}

// Of these pages the dialog alone gets a child label; the bus, wall and invitation popups are bare
// components, enough for showing and hiding them.
inline void buildPages(engine::World& world, PopupsContainer& popups) {
    popups.busPopup = &hiddenPopup<BusPopup>(world, popups, "BusPopup");
    popups.wallPopup = &hiddenPopup<WallPopup>(world, popups, "WallPopup");
    // The hero page's object stays active (it keeps the heroes' health); its children show and hide.
    engine::GameObject& heroPage = world.createObject("HeroPopup", &popups.gameObject());
    auto& hero = heroPage.addComponent<HeroPopup>();
    // The child has to exist before show(false), which hides the page through its children. With
    // no child there would be nothing to hide and nothing for a test to look at.
    world.createObject("HeroPageContent", &heroPage);
    hero.show(false);
    popups.heroPopup = &hero;
    popups.fbConnectPopup = &hiddenPopup<FacebookConnectPopup>(world, popups, "FacebookConnectPopup");
    auto& dialog = hiddenPopup<DialogPopup>(world, popups, "DialogPopup");
    // A popup with a text field of its own needs this label wired before anything writes to it.
    dialog.actorText = &childLabel(world, dialog.gameObject(), "ActorText");
    popups.dialogPopup = &dialog;
}

// The survival button at (300, -500) inside a map panel moved to (20, 40), and the map camera
// with its viewport.
inline MapMissions& buildMapMissions(engine::World& world) {
    engine::GameObject& map = world.createObject("MapMissions");
    auto& missions = map.addComponent<MapMissions>();
    engine::GameObject& panel = world.createObject("MissionsPanel", &map);
    // Neither offset is zero, so a position taken relative to the panel differs from one taken
    // relative to the map: the button's (300, -500) becomes (320, -460) one level up.
    panel.transform().setLocalPosition({20.0f, 40.0f, 0.0f});
    engine::GameObject& buttonObject = world.createObject("SurvivalButton", &panel);
    buttonObject.transform().setLocalPosition({300.0f, -500.0f, 0.0f});
    auto& button = buttonObject.addComponent<MissionButton>();
    auto& picture = buttonObject.addComponent<engine::Sprite>();
    // Two different switches are used for the starting state: the picture's component is disabled
    // while its object stays active, whereas the pointer's whole object is inactive.
    picture.setEnabled(false);
    button.buttonSprite = &picture;
    engine::GameObject& marker = world.createObject("SurvivalPointer", &buttonObject);
    button.pointer = &marker.addComponent<engine::Sprite>();
    marker.setActive(false);
    missions.survivalButton = &button;
    engine::GameObject& camera = world.createObject("MapCamera");
    camera.addComponent<engine::Camera>();
    camera.addComponent<engine::Viewport>();
    // The field refers to the DraggableCamera and not to the plain Camera; the Viewport sits on
    // the same object.
    missions.uiCamera = &camera.addComponent<engine::DraggableCamera>();
    return missions;
}

// Every shared popup and page holder of a scene.
inline void buildAllPopups(engine::World& world, PopupsContainer& popups) {
    // GameEndPopup and the map panel are not part of this set, so a test that needs either one has
    // to build it separately.
    buildMessagePopup(world, popups);
    buildLoadingPopup(world, popups);
    buildConfirmPopup(world, popups);
    buildTutorialPopup(world, popups);
    buildPages(world, popups);
}

}  // namespace popup_test
