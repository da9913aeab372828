/*
 * Builds the map scene in code: backdrop, draggable camera, region pictures, mission buttons,
 * pointers and the hatch that covers the screen when a mission starts. buildMapScene is the way
 * in; it first installs the callbacks through which the map reaches the upgrade pages and the
 * adverts, then creates the objects and links them to MapMissions, CameraZoom and MapUIElements.
 * Positions along the path come from missionX and missionY, and the regions and the camera's
 * limits are derived from missionY too, so these must change together. The backdrop and the fixed
 * interface go on a separate screen layer, while the map's own objects do not.
 */
#include "app/MapScene.hpp"

#include <cmath>
#include <string>

#include "app/LayoutHelpers.hpp"
#include "battle/Hatch.hpp"
#include "core/EnumText.hpp"
#include "core/LevelCollection.hpp"
#include "core/LevelManager.hpp"
#include "core/TableResource.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/draggable_camera.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/texture_widget.hpp"
#include "engine/video/canvas.hpp"
#include "map/CameraZoom.hpp"
#include "map/MapMissions.hpp"
#include "map/MapServices.hpp"
#include "map/MapUIElements.hpp"
#include "map/MissionButton.hpp"
#include "map/Pointer.hpp"
#include "online/AdvertManager.hpp"
#include "upgrades/BusSprite.hpp"
#include "upgrades/HeroButton.hpp"
#include "upgrades/PowerInfoPopup.hpp"
#include "upgrades/PowerupButton.hpp"
#include "upgrades/UpgradePurchase.hpp"

namespace app {
namespace {

using namespace layout;

constexpr int kScreenLayer = 1;
// The orders rise from the backdrop through the fixed interface to the hatch, which has to cover
// the other two.
constexpr int kBackdropRenderOrder = 1000;
constexpr int kFixedRenderOrder = 4000;
constexpr int kHatchRenderOrder = 6000;
constexpr float kFirstMissionY = -500.0f;
constexpr float kMissionSpacing = 80.0f;
constexpr float kPathAmplitude = 220.0f;
// Radians per mission. A full swing from side to side and back takes 2 * pi / 0.42, about 15
// missions.
constexpr float kPathFrequency = 0.42f;
// Space beyond the first and the last mission. The region pictures and the camera's bounds both
// use it, so dragging to either end stops where the pictures stop.
constexpr float kMargin = 640.0f;
constexpr float kRegionBandHeight = 1280.0f;

// Both mission numbers are inclusive.
struct Region {
    const char* picture;
    int first;
    int last;
};
// The ranges must follow one another without gaps, start at 1 and end at the mission count,
// because buildRegions adds the outer margin on exactly those two values. Neighbours meet halfway
// between missions: Farm ends at missionY(50) + 40 = 3460 and Forest starts at missionY(51) - 40 =
// 3460.
constexpr Region kRegions[] = {{"Backgrounds/Farm", 1, 50},    {"Backgrounds/Forest", 51, 100},
                               {"Backgrounds/Town", 101, 150}, {"Backgrounds/Harbour", 151, 210},
                               {"Backgrounds/City", 211, 250}, {"Backgrounds/Laboratory", 251, 260}};

// Missions count from 1 and climb upwards: mission 1 is at -500, mission 2 at -420, mission 260 at
// 20220.
float missionY(int mission) {
    return kFirstMissionY + kMissionSpacing * static_cast<float>(mission - 1);
}

// Mission 1 lies on the centre line, and mission 2 at 220 * sin(0.42), about 90 to the right.
float missionX(int mission) {
    return kPathAmplitude * std::sin(kPathFrequency * static_cast<float>(mission - 1));
}

// The play mode of every mission from the mission table (NORMAL where the table has none).
PlayMode playModeOf(const LevelCollection* table, int mission) {
    // A null table is accepted and treated like a missing entry, so the map can still be built
    // when the table fails to load.
    const LevelCollection::LevelContainer* level =
        table != nullptr ? table->GetLevelByName(mission) : nullptr;
    return level != nullptr ? level->PlayMode : PlayMode::NORMAL;
}

void buildRegions(engine::World& world, engine::GameObject& map) {
    for (const Region& region : kRegions) {
        // For Farm the bottom is -500 - 640 = -1140 and the top 3460, a height of 4600. That gives
        // ceil(4600 / 1280) = 4 bands of 1150 each.
        const float bottom =
            region.first == 1 ? missionY(1) - kMargin : missionY(region.first) - kMissionSpacing * 0.5f;
        const float top = region.last == MapMissions::kMissionCount
                              ? missionY(region.last) + kMargin
                              : missionY(region.last) + kMissionSpacing * 0.5f;
        engine::GameObject& object = place(world, std::string("Region") + std::to_string(region.first), &map,
                                           0.0f, (bottom + top) * 0.5f);
        // In bands of at most a screen's height: a picture thousands of pixels tall costs the
        // renderer several milliseconds a frame even where it is off the screen.
        const int bands = static_cast<int>(std::ceil((top - bottom) / kRegionBandHeight));
        const float bandHeight = (top - bottom) / static_cast<float>(bands);
        for (int band = 0; band < bands; ++band) {
            // The centre is in map coordinates, but the band is a child of the region object,
            // which stands at the region's middle, so that middle is subtracted below. Farm's
            // first band has its centre at -565; with the middle at 1160 its local position is
            // -1725.
            const float centre = bottom + bandHeight * (static_cast<float>(band) + 0.5f);
            engine::GameObject& piece =
                place(world, "Band" + std::to_string(band), &object, 0.0f, centre - (bottom + top) * 0.5f);
            auto& picture = piece.addComponent<engine::TextureWidget>();
            picture.setPicturePath(region.picture);
            // Rounding up makes neighbouring bands overlap by a fraction rather than leave a seam:
            // City is 3200 high, so its three bands of 1066.67 are drawn 1067 high.
            picture.setSize(engine::kCanvasWidth, static_cast<int>(std::ceil(bandHeight)));
            picture.setDepth(-50);
        }
    }
}

MissionButton& missionButton(engine::World& world, engine::GameObject& parent, MapMissions& missions, int id,
                             PlayMode mode) {
    engine::GameObject& object =
        place(world, "Mission" + std::to_string(id), &parent, missionX(id), missionY(id));
    auto& button = object.addComponent<MissionButton>();
    button.iD = id;
    button.playMode = mode;
    auto& picture = sprite(object, "mission_open", 50, 55);
    picture.setEnabled(false);
    button.buttonSprite = &picture;
    button.numberLabel = &childLabel(world, object, "Number", 0.0f, -2.0f, 20, 2);
    button.numberLabel->setEffect(engine::LabelEffect::Outline);
    // The cast picks the OnMissionClick overload without arguments, the form that clickable calls;
    // the bare name would be ambiguous. The touch area is a little larger than the 50 by 55
    // picture.
    clickable(object, missions, static_cast<void (MapMissions::*)()>(&MapMissions::OnMissionClick), 60, 66);
    // Hidden until the layout shows it.
    button.SetShown(false);
    return button;
}

void buildSurvivalButton(engine::World& world, MapMissions& missions) {
    const int beside = MapMissions::kSurvivalMission;
    // Placed on the side away from the path, level with the mission it belongs to. The object has
    // no parent, so these are world coordinates; they match the missions' because the map object
    // is left at the origin.
    const float x = missionX(beside) > 0.0f ? -230.0f : 230.0f;
    engine::GameObject& object = place(world, "SurvivalButton", nullptr, x, missionY(beside));
    auto& button = object.addComponent<MissionButton>();
    // Mission numbers start at 1, so 0 cannot clash with a mission on the path.
    button.iD = 0;
    button.playMode = PlayMode::SURVIVAL;
    // The locked look until survival opens: a dim stone the player can press for the gate message.
    auto& locked = sprite(place(world, "LockedLook", &object, 0.0f, 0.0f), "mission_survival", 96, 96, -1);
    locked.setColor({0.45f, 0.45f, 0.45f, 0.8f});
    // Same size and place as the dim stone, but one depth higher: once enabled, this picture
    // covers the locked look, which therefore need not be removed.
    auto& picture = sprite(object, "mission_survival", 96, 96);
    picture.setEnabled(false);
    button.buttonSprite = &picture;
    button.waveRecord = &childLabel(world, object, "WaveRecord", 0.0f, -66.0f, 20, 2);
    button.waveRecord->setEffect(engine::LabelEffect::Outline);
    clickable(object, missions, static_cast<void (MapMissions::*)()>(&MapMissions::OnMissionClick), 96, 96);
    // Higher than the player's own pointer, since this stone is 96 tall against 55 for a mission.
    engine::GameObject& marker = place(world, "SurvivalPointer", &object, 0.0f, Pointer::kRestY + 40.0f);
    button.pointer = &sprite(marker, "map_pointer", 40, 52, 3);
    auto& bob = marker.addComponent<Pointer>();
    bob.isSurvivalPointer = true;
    bob.audio = &marker.addComponent<engine::AudioSourceComponent>();
    marker.setActive(false);
    // This pointer is reached through the button and, unlike the player's own, is not added to
    // missions.pointers.
    missions.survivalButton = &button;
}

// Picture and labels each set the hatch's render order themselves, or they would not rise above
// the fixed interface together. Within that order the labels lie at depth 51, over the picture at
// 50.
void buildHatch(engine::World& world, engine::GameObject& layer, MapUIElements& elements) {
    engine::GameObject& object = place(world, "MapHatch", &layer, 0.0f, 0.0f);
    sprite(object, "hatch", engine::kCanvasWidth, engine::kCanvasHeight, 50)
        .setRenderOrder(kHatchRenderOrder);
    elements._hatch = &object.addComponent<engine::AnimatorComponent>("MapHatch");
    auto& hatch = object.addComponent<Hatch>();
    engine::Label& mission = childLabel(world, object, "MissionLabel", 0.0f, 60.0f, 64, 51);
    mission.setRenderOrder(kHatchRenderOrder);
    hatch.mission = &mission;
    engine::Label& hint = childLabel(world, object, "HintLabel", 0.0f, -120.0f, 28, 51);
    hint.setRenderOrder(kHatchRenderOrder);
    hint.setWrapWidth(600);
    hatch.hintLabel = &hint;
    // Out of the way until a mission starts.
    object.setActive(false);
}

// What the map uses of the upgrade pages and the advert service.
void installMapServices() {
    // The callbacks capture nothing from the scene, so they hold no reference to its objects, and
    // building the scene again simply replaces them.
    MapServices::refreshPowerupButtons = [](engine::World& world) { PowerupButton::RefreshAll(world); };
    MapServices::refreshHeroButtons = [](engine::World& world) { HeroButton::RefreshAll(world); };
    // Translates between two separate currency enums: GOLD maps to GOLD, and any other value is
    // charged as CASH.
    MapServices::pay = [](MapServices::Currency currency, float price) {
        return UpgradePurchase::Pay(currency == MapServices::Currency::GOLD ? UpgradePurchase::Currency::GOLD
                                                                            : UpgradePurchase::Currency::CASH,
                                    price);
    };
    MapServices::showStrikeTable = [](engine::GameObject& holder, PowerStrikeName strike, std::int32_t rank,
                                      bool withRank) {
        PowerInfoPopup* table = holder.getComponent<PowerInfoPopup>();
        if (table == nullptr) {
            return;
        }
        // An unknown strike leaves the table's previous record in place, yet startInit is still
        // set below. It is set last, after the record and the rank are written.
        if (const auto* record =
                LevelManager::Instance().psCollection.GetPowerStrikeByName(EnumName(strike))) {
            table->powerStrike = *record;
        }
        // Without withRank the table keeps the rank it already had.
        if (withRank) {
            table->_rank = rank;
        }
        table->startInit = true;
    };
    MapServices::showBusPart = [](engine::GameObject& bus, PowerStrikeName strike, bool shown) {
        if (const BusSprite* picture = bus.getComponent<BusSprite>()) {
            picture->ShowPart(strike, shown);
        }
    };
    MapServices::zoneReady = [](const std::string& zone) {
        return AdvertManager::Instance().IsVideoAvailable(zone);
    };
    MapServices::zoneShow = [](const std::string& zone) { return AdvertManager::Instance().ShowVideo(zone); };
    // The returned id is what removeZoneListener needs, so a caller that wants to unsubscribe must
    // keep it.
    MapServices::addZoneListener = [](MapServices::RewardHandler handler) {
        return AdvertManager::Instance().AddOnV4VCResultMethod(std::move(handler));
    };
    MapServices::removeZoneListener = [](int id) { AdvertManager::Instance().RemoveOnV4VCResultMethod(id); };
}

}  // namespace

void makeScreenLayer(engine::GameObject& object, int renderOrder) {
    object.addComponent<engine::DrawLayer>(kScreenLayer);
    object.addComponent<engine::Panel>().setRenderOrder(renderOrder);
}

// The order follows the links: the backdrop picture exists before CameraZoom points to it, and the
// dragging camera before MapMissions does. The returned reference belongs to an object of the
// world.
MapUIElements& buildMapScene(engine::World& world) {
    installMapServices();
    // The backdrop behind the map, fixed on the screen; its border breathes.
    engine::GameObject& backdrop = world.createObject("MapBackdrop");
    makeScreenLayer(backdrop, kBackdropRenderOrder);
    auto& backdropPicture = backdrop.addComponent<engine::TextureWidget>();
    backdropPicture.setPicturePath("Backgrounds/Map");
    backdropPicture.setSize(engine::kCanvasWidth, engine::kCanvasHeight);
    backdropPicture.setDepth(-100);

    engine::GameObject& cameraObject = world.createObject("MapCamera");
    cameraObject.addComponent<engine::Camera>();
    cameraObject.addComponent<engine::Viewport>();
    auto& dragger = cameraObject.addComponent<engine::DraggableCamera>();
    // Vertically from -500 - 640 = -1140 up to 640 above the last mission, the same limits as the
    // region pictures; horizontally one canvas width around the centre line.
    dragger.setBounds({{-engine::kCanvasWidth * 0.5f, missionY(1) - kMargin},
                       {engine::kCanvasWidth * 0.5f, missionY(MapMissions::kMissionCount) + kMargin}});
    cameraObject.addComponent<CameraZoom>().bg = &backdropPicture;

    engine::GameObject& mapObject = world.createObject("MapMissions");
    auto& missions = mapObject.addComponent<MapMissions>();
    missions.uiCamera = &dragger;
    buildRegions(world, mapObject);

    auto table = LoadTableResource<LevelCollection>("LevelCollection");
    if (!table) {
        engine::logError() << "the map's mission kinds are unknown: " << table.error().fault;
    }
    // Points into the local table, so it is valid within this function alone; the buttons copy the
    // play mode and keep no pointer. After a failed load it is null and every mission becomes
    // NORMAL.
    const LevelCollection* levels = table ? &*table : nullptr;
    for (int id = 1; id <= MapMissions::kMissionCount; ++id) {
        missionButton(world, mapObject, missions, id, playModeOf(levels, id));
    }

    engine::GameObject& marker = place(world, "MyPointer", &mapObject, 0.0f, Pointer::kRestY);
    marker.setTag("Pointer");
    missions.myPointer = &sprite(marker, "map_pointer", 40, 52, 3);
    auto& own = marker.addComponent<Pointer>();
    own.isMyPointer = true;
    auto& walkSound = marker.addComponent<engine::AudioSourceComponent>();
    own.audio = &walkSound;
    // The player's own pointer is the one entry this layout puts in the list.
    missions.pointers.push_back(&own);

    buildSurvivalButton(world, missions);

    engine::GameObject& ui = world.createObject("MapUIElements");
    makeScreenLayer(ui, kFixedRenderOrder);
    auto& elements = ui.addComponent<MapUIElements>();
    // The hatch hangs under the interface object, and its animator is stored in elements although
    // the hatch itself starts inactive.
    buildHatch(world, ui, elements);
    return elements;
}

}  // namespace app
