/*
 * Registers the builders of the splash, preloader, map and battle scenes and installs the services
 * they rely on. A builder runs when its scene is loaded and fills the world it is given. The
 * splash and the preloader are put together here in full; the map and the battle get their sound
 * clips, counters and hooks here and call further build functions for the rest. Order counts in
 * those two, since later steps are handed the objects and the popup container that earlier ones
 * made. runGame installs the services before it loads the first scene.
 */
#include "app/GameScenes.hpp"

#include "app/BattleScene.hpp"
#include "app/MapScene.hpp"
#include "app/OnlineViews.hpp"
#include "app/ScenePopups.hpp"
#include "app/UpgradePages.hpp"
#include "battle/GameEndPopup.hpp"
#include "core/PopupsContainer.hpp"

#include <string>
#include <utility>

#include "achievements/GPGSAuthenticate.hpp"
#include "achievements/GameAchievementServices.hpp"
#include "battle/BattleVideos.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelData.hpp"
#include "core/MapLevelData.hpp"
#include "core/NumberLabel.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/Preloader.hpp"
#include "core/TZScreen.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/localization/localization.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/texture_widget.hpp"
#include "engine/video/canvas.hpp"
#include "map/MapUIElements.hpp"
#include "online/AdvertManager.hpp"
#include "online/OnlineBackend.hpp"
#include "online/SocialHandler.hpp"

namespace app {
namespace {

// The map and the battle have the run-wide holder's advert service; it registers with the run-wide
// manager when it wakes.
void addRunServices() {
    // The result is not used; the call is made so that the manager is there before the scene's
    // objects are built.
    AdvertManager::Instance();
}

// The end popup's revive video reaches the zone-based service through these.
void installBattleVideos() {
    // The hooks belong to BattleVideos itself and not to an object of the scene, so each battle
    // load sets them again. They ask for the manager when called instead of keeping a reference to
    // it.
    BattleVideos::zoneReady = [](const std::string& zone) {
        return AdvertManager::Instance().IsVideoAvailable(zone);
    };
    BattleVideos::zoneShow = [](const std::string& zone) {
        return AdvertManager::Instance().ShowVideo(zone);
    };
    // Hands back the id the manager gave the handler. The caller has to keep it, because
    // removeZoneListener finds the handler by that id alone.
    BattleVideos::addZoneListener = [](BattleVideos::RewardHandler handler) {
        return AdvertManager::Instance().AddOnV4VCResultMethod(std::move(handler));
    };
    BattleVideos::removeZoneListener = [](int id) { AdvertManager::Instance().RemoveOnV4VCResultMethod(id); };
}

// The asset manifest names each effect clip after the holder field that plays it.
std::string sound(const char* field) {
    // The name is passed on unchanged, so odd spellings such as coundownAlarm have to match the
    // manifest letter for letter.
    return field;
}

// A whole-screen picture behind everything else of the scene.
void fullScreenPicture(engine::World& world, engine::GameObject& parent, const char* path) {
    auto& picture = world.createObject("Background", &parent).addComponent<engine::TextureWidget>();
    picture.setPicturePath(path);
    picture.setSize(engine::kCanvasWidth, engine::kCanvasHeight);
    picture.setDepth(-100);
}

void buildSplash(engine::World& world) {
    engine::GameObject& splash = world.createObject("TZScreen");
    splash.addComponent<TZScreen>();
    // The splash object is the parent of the picture and the title, which keeps the whole screen
    // under one root.
    fullScreenPicture(world, splash, "Screens/Splash");
    auto& title = world.createObject("Title", &splash).addComponent<engine::Label>();
    title.setText("Puzzle Defence");
    title.setFontSize(56);
    title.setBold(true);
}

void buildPreloader(engine::World& world) {
    engine::GameObject& root = world.createObject("Preloader");
    auto& preloader = root.addComponent<Preloader>();
    fullScreenPicture(world, root, "Screens/Preloader");
    engine::GameObject& bar = world.createObject("LoaderSlider", &root);
    // Relative to the root. y grows upwards, as the counters at 580 near the top show, so -200
    // puts the bar below the root's origin.
    bar.transform().setLocalPosition({0.0f, -200.0f, 0.0f});
    auto& fill = bar.addComponent<engine::Sprite>();
    fill.setSpriteName("exp_bar");
    fill.setSize(480, 24);
    // The preloader gets a handle to the bar's object, not to its sprite, so it has to find the
    // sprite through the object.
    preloader.loaderSlider = bar.handle();
    root.addComponent<GPGSAuthenticate>();
}

// A currency counter near the top of the portrait canvas.
engine::ComponentRef<NumberLabel> counter(engine::World& world, engine::GameObject& parent, const char* name,
                                          const char* iconSprite, float x) {
    engine::GameObject& object = world.createObject(name, &parent);
    // Both counters share the height of 580 and differ only in x: -200 for cash and 200 for gold.
    object.transform().setLocalPosition({x, 580.0f, 0.0f});
    auto& label = object.addComponent<engine::Label>();
    label.setFontSize(32);
    label.setEffect(engine::LabelEffect::Outline);
    // The layout's text until the counter first moves (a stored 0 never moves it).
    label.setText("0");
    engine::GameObject& icon = world.createObject("Icon", &object);
    // Relative to the counter, so in the parent's coordinates the cash icon lands at x -270 and
    // the gold icon at 130.
    icon.transform().setLocalPosition({-70.0f, 0.0f, 0.0f});
    auto& picture = icon.addComponent<engine::Sprite>();
    picture.setSpriteName(iconSprite);
    picture.setSize(44, 44);
    // Added last, when the label on the same object already has its font and first text. The
    // caller gets a reference to the component, not ownership of it; the object stays with the
    // world.
    return &object.addComponent<NumberLabel>();
}

void buildMap(engine::World& world) {
    addRunServices();
    engine::GameObject& sounds = world.createObject("MapLevelData");
    // The audio source goes on the object before MapLevelData, so it is already there when that
    // component is added. The battle's holder keeps the same order.
    sounds.addComponent<engine::AudioSourceComponent>();
    auto& clips = sounds.addComponent<MapLevelData>();
    clips.buttonClick = sound("buttonClick");
    clips.popupClose = sound("popupClose");
    clips.sliderSwipe = sound("sliderSwipe");
    clips.weaponUpgrade = sound("weaponUpgrade");
    clips.weaponOpened = sound("weaponOpened");
    clips.hatchConcreteSlide = sound("hatchConcreteSlide");
    clips.hatchClose = sound("hatchClose");

    // The map, its camera and missions; the fixed layer holds the counters and the map's buttons.
    MapUIElements& elements = buildMapScene(world);
    // The counters hang on the object that buildMapScene returned and are stored in its fields, so
    // that call has to come first. The cash label must also be set before buildAchievements, which
    // is given it.
    engine::GameObject& ui = elements.gameObject();
    elements._cashLabel = counter(world, ui, "CashLabel", "icon_cash", -200.0f);
    elements._goldLabel = counter(world, ui, "GoldLabel", "icon_gold", 200.0f);
    buildUpgradeButtons(world, ui);

    auto& social = world.createObject("FacebookHandler").addComponent<FacebookHandler>();
    // One container is passed through all the popup steps below, so the shared popups are built
    // first and finishMapPopups comes last, when the map, achievement and online steps have run.
    PopupsContainer& popups = buildSharedPopups(world);
    buildMapPopups(world, popups);
    buildAchievements(world, ui, popups, elements._cashLabel);
    buildMapOnlineViews(world, ui, popups, social);
    finishMapPopups(world, popups);
}

void buildBattle(engine::World& world) {
    addRunServices();
    // Made at the start because the end popup's friends part, built last, is handed this
    // component.
    auto& social = world.createObject("FacebookHandlerGame").addComponent<FacebookHandlerGame>();
    engine::GameObject& holder = world.createObject("LevelData");
    holder.addComponent<engine::AudioSourceComponent>();
    auto& clips = holder.addComponent<LevelData>();
    using Clip = std::string LevelData::*;
    // Each row pairs a field of LevelData with its clip name, so one loop can fill them all. A new
    // battle sound needs a field, a row here and a manifest entry; without the row the loop leaves
    // the field untouched. Being static, the table is set up once and reused by later battles.
    static const std::pair<Clip, const char*> battleClips[] = {
        {&LevelData::hatchConcreteSlide, "hatchConcreteSlide"},
        {&LevelData::hatchFallDown, "hatchFallDown"},
        {&LevelData::buttonClick, "buttonClick"},
        {&LevelData::sliderSwipe, "sliderSwipe"},
        {&LevelData::popupClose, "popupClose"},
        {&LevelData::levelUp, "levelUp"},
        {&LevelData::counter, "counter"},
        {&LevelData::countdownAlert, "countdownAlert"},
        {&LevelData::coundownAlarm, "coundownAlarm"},
        {&LevelData::coundownZero, "coundownZero"},
        {&LevelData::countdownTick, "countdownTick"},
        {&LevelData::missionFailed, "missionFailed"},
        {&LevelData::missionWon, "missionWon"},
        {&LevelData::blockFall, "blockFall"},
        {&LevelData::swipeBlock, "swipeBlock"},
        {&LevelData::electricity, "electricity"},
        {&LevelData::chainStart, "chainStart"},
        {&LevelData::chainBreak, "chainBreak"},
        {&LevelData::slimeStart, "slimeStart"},
        {&LevelData::slimeBreak, "slimeBreak"},
        {&LevelData::fixedStart, "fixedStart"},
        {&LevelData::specBlockActivate, "specBlockActivate"},
        {&LevelData::powerupReady, "powerupReady"},
        {&LevelData::powerupActivate, "powerupActivate"},
        {&LevelData::hearbeat, "hearbeat"},
        {&LevelData::missileLaunch, "missileLaunch"},
        {&LevelData::missileExplode, "missileExplode"},
        {&LevelData::minigun, "minigun"},
        {&LevelData::medkitThrow, "medkitThrow"},
        {&LevelData::medkitUse, "medkitUse"},
        {&LevelData::flamethrower, "flamethrower"},
        {&LevelData::icethrower, "icethrower"},
        {&LevelData::busArrive, "busArrive"},
        {&LevelData::setupWall, "setupWall"},
        {&LevelData::destroyWall, "destroyWall"},
        {&LevelData::meatSlap, "meatSlap"},
        {&LevelData::steamAudio, "steamAudio"},
    };
    // clips.*field is the member the row points at: the row for blockFall sets clips.blockFall to
    // "blockFall".
    for (const auto& [field, name] : battleClips) {
        clips.*field = sound(name);
    }
    // Appended in rising order, combo1 first and combo7 last. Code that picks a clip by its place
    // in the list depends on this order.
    for (int combo = 1; combo <= 7; ++combo) {
        clips.comboSounds.push_back("combo" + std::to_string(combo));
    }
    // Set before the battle and its popups are built, so the end popup can ask for a video from
    // its first moment.
    installBattleVideos();
    buildBattleScene(world);
    PopupsContainer& popups = buildSharedPopups(world);
    buildBattlePopups(world, popups);
    // Checked only after both popup steps have had their chance to fill the container. If there is
    // no end popup, the friends part is left out and the battle still loads.
    if (GameEndPopup* end = popups.gameEndPopup.get())
        buildEndPopupFriends(world, *end, social);
}

}  // namespace

void registerGameScenes(engine::Engine& engine) {
    // runGame loads this same constant first. The other names are plain strings, and runGame
    // compares the active scene with "_map" to end a bot's mission, so renaming that scene means
    // changing both places.
    engine.scenes().registerScene(kFirstScene, buildSplash);
    engine.scenes().registerScene("_preloader", buildPreloader);
    engine.scenes().registerScene("_map", buildMap);
    engine.scenes().registerScene("_zombies", buildBattle);
}

void installGameServices(engine::Engine& engine, std::shared_ptr<engine::PreferenceStore> store) {
    // Both preference classes get the same store, so they share one set of saved values. The
    // pointer is copied here and moved in the next call, which therefore has to stay the last use
    // of it.
    EncryptedPlayerPrefs::InstallStore(store);
    PlayerPrefs::InstallStore(std::move(store));
    // Reads the data folder at this moment, so a folder given with --data must have been set
    // before; setting it later would not move the localisation.
    engine.setService(std::make_shared<engine::Localization>(engine::Resources::dataDir() / "localization"));
    GameAchievementServices::Install(engine);
    OnlineBackend::Register(engine);
}

}  // namespace app
