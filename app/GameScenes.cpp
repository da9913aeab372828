#include "app/GameScenes.hpp"

#include <string>

#include "achievements/GPGSAuthenticate.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/InternetChecker.hpp"
#include "core/LevelData.hpp"
#include "core/MapLevelData.hpp"
#include "core/NumberLabel.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "core/Preloader.hpp"
#include "core/TZScreen.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/localization/localization.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "map/DialogPopup.hpp"
#include "map/MapUIElements.hpp"
#include "online/FacebookConnectPopup.hpp"

namespace app {
namespace {

// The asset manifest names each effect clip after the holder field that plays it.
std::string sound(const char* field) {
    return field;
}

void buildSplash(engine::World& world) {
    engine::GameObject& splash = world.createObject("TZScreen");
    splash.addComponent<TZScreen>();
    auto& logo = world.createObject("Logo", &splash).addComponent<engine::Sprite>();
    logo.setSpriteName("splash_logo");
    logo.setSize(480, 480);
}

void buildPreloader(engine::World& world) {
    engine::GameObject& root = world.createObject("Preloader");
    auto& preloader = root.addComponent<Preloader>();
    engine::GameObject& bar = world.createObject("LoaderSlider", &root);
    bar.transform().setLocalPosition({0.0f, -200.0f, 0.0f});
    auto& fill = bar.addComponent<engine::Sprite>();
    fill.setSpriteName("loader_bar");
    fill.setSize(480, 24);
    preloader.loaderSlider = bar.handle();
    root.addComponent<GPGSAuthenticate>();
}

// A currency counter near the top of the portrait canvas.
engine::ComponentRef<NumberLabel> counter(engine::World& world, engine::GameObject& parent, const char* name,
                                          float x) {
    engine::GameObject& object = world.createObject(name, &parent);
    object.transform().setLocalPosition({x, 600.0f, 0.0f});
    object.addComponent<engine::Label>().setFontSize(32);
    return &object.addComponent<NumberLabel>();
}

// The popups every scene shares, with the scene's connectivity probe.
PopupsContainer& buildPopups(engine::World& world) {
    engine::GameObject& root = world.createObject("PopupsContainer");
    auto& popups = root.addComponent<PopupsContainer>();
    popups.internetChecker = &world.createObject("InternetChecker", &root).addComponent<InternetChecker>();
    return popups;
}

void buildMap(engine::World& world) {
    engine::GameObject& sounds = world.createObject("MapLevelData");
    sounds.addComponent<engine::AudioSourceComponent>();
    auto& clips = sounds.addComponent<MapLevelData>();
    clips.buttonClick = sound("buttonClick");
    clips.popupClose = sound("popupClose");
    clips.sliderSwipe = sound("sliderSwipe");
    clips.weaponUpgrade = sound("weaponUpgrade");
    clips.weaponOpened = sound("weaponOpened");
    clips.hatchConcreteSlide = sound("hatchConcreteSlide");
    clips.hatchClose = sound("hatchClose");

    engine::GameObject& ui = world.createObject("MapUIElements");
    auto& elements = ui.addComponent<MapUIElements>();
    elements._cashLabel = counter(world, ui, "CashLabel", -200.0f);
    elements._goldLabel = counter(world, ui, "GoldLabel", 200.0f);

    PopupsContainer& popups = buildPopups(world);
    engine::GameObject& invitation = world.createObject("FacebookConnectPopup", &popups.gameObject());
    popups.fbConnectPopup = &invitation.addComponent<FacebookConnectPopup>();
    invitation.setActive(false);
    engine::GameObject& story = world.createObject("DialogPopup", &popups.gameObject());
    auto& dialog = story.addComponent<DialogPopup>();
    engine::GameObject& line = world.createObject("ActorText", &story);
    auto& text = line.addComponent<engine::Label>();
    text.setWrapWidth(600);
    dialog.actorText = &text;
    popups.dialogPopup = &dialog;
    story.setActive(false);
}

void buildBattle(engine::World& world) {
    engine::GameObject& holder = world.createObject("LevelData");
    holder.addComponent<engine::AudioSourceComponent>();
    auto& clips = holder.addComponent<LevelData>();
    clips.buttonClick = sound("buttonClick");
    clips.popupClose = sound("popupClose");
    clips.sliderSwipe = sound("sliderSwipe");
    clips.counter = sound("counter");
    buildPopups(world);
}

}  // namespace

void registerGameScenes(engine::Engine& engine) {
    engine.scenes().registerScene(kFirstScene, buildSplash);
    engine.scenes().registerScene("_preloader", buildPreloader);
    engine.scenes().registerScene("_map", buildMap);
    engine.scenes().registerScene("_zombies", buildBattle);
}

void installGameServices(engine::Engine& engine, std::shared_ptr<engine::PreferenceStore> store) {
    EncryptedPlayerPrefs::InstallStore(store);
    PlayerPrefs::InstallStore(std::move(store));
    engine.setService(std::make_shared<engine::Localization>(engine::Resources::dataDir() / "localization"));
}

}  // namespace app
