/*
 * Builds the battle's object tree in code, from the camera down to the controller, with small
 * helpers for objects, sprites, labels and counters. Templates are registered first. Widgets and
 * objects that the battle has to reach are stored in one UIElements component, as component
 * pointers or object handles, while a few go straight to the controller. The controller comes
 * last, since it takes the camera and score labels built before it, and only then do the wall and
 * pause buttons get their handlers. Positions are local to the parent; depth and render order
 * decide what covers what.
 */
#include "app/BattleScene.hpp"

#include <string>

#include "battle/BattleTemplates.hpp"
#include "battle/CharactersArea.hpp"
#include "battle/EffectTemplates.hpp"
#include "battle/Hatch.hpp"
#include "battle/HeroQueue.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/MonsterAttack.hpp"
#include "battle/MonsterQueue.hpp"
#include "battle/PowerStrike.hpp"
#include "battle/UIElements.hpp"
#include "board/BoardTemplates.hpp"
#include "board/GameSystem_3Match.hpp"
#include "core/LevelData.hpp"
#include "core/NumberLabel.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/texture_widget.hpp"
#include "engine/video/canvas.hpp"

namespace app {
namespace {

// The board is square and centred on kBoardCentreY, so half its side added to the centre gives its
// top edge. With a side of 600 around y -200, say, the field would begin at 100, the strip lie at
// 130 and the characters stand at 220.
constexpr float kBoardUnits = kBoardCells * kTileUnits;
constexpr float kBoardRim = 8.0f;
// The field reaches from the board's top edge to the top of the canvas; the strip of gauges and
// the wall button lies on its lower edge, the characters stand a little above it.
constexpr float kFieldBottomY = kBoardCentreY + kBoardUnits / 2.0f;
constexpr float kFieldTopY = 640.0f;
constexpr float kStripY = kFieldBottomY + 30.0f;
constexpr float kStandY = kFieldBottomY + 120.0f;
// The wave icons sit below the limit counter's tablet (which slides between y 510 and 450).
constexpr float kWaveIconsY = 380.0f;
// Objects parked at this x stay active and are merely outside the camera's view, so showing them
// takes a move, not an activation.
constexpr float kOutOfViewX = 5000.0f;
// The hatch is drawn over the battle and its effects, under the popups.
constexpr int kHatchRenderOrder = 4900;

// x and y are relative to the parent: 0 under BoardRoot means the board's centre, 0 under HUD the
// origin of the whole tree.
engine::GameObject& place(engine::World& world, const char* name, engine::GameObject& parent, float x,
                          float y, float z = 0.0f) {
    engine::GameObject& object = world.createObject(name, &parent);
    object.transform().setLocalPosition({x, y, z});
    return object;
}

engine::Sprite& sprite(engine::GameObject& object, const char* spriteName, int width, int height,
                       int depth = 0) {
    auto& widget = object.addComponent<engine::Sprite>();
    widget.setSpriteName(spriteName);
    widget.setSize(width, height);
    widget.setDepth(depth);
    return widget;
}

engine::Label& label(engine::GameObject& object, const std::string& text, int fontSize) {
    auto& widget = object.addComponent<engine::Label>();
    widget.setText(text);
    widget.setFontSize(fontSize);
    widget.setEffect(engine::LabelEffect::Outline);
    return widget;
}

// A counting label: the text widget and the NumberLabel that writes it.
engine::ComponentRef<NumberLabel> counter(engine::World& world, const char* name, engine::GameObject& parent,
                                          float x, float y, int fontSize, const char* firstText = "0") {
    engine::GameObject& object = place(world, name, parent, x, y);
    label(object, firstText, fontSize);
    return &object.addComponent<NumberLabel>();
}

// The health display of one side: bar over its back, an avatar with its back, name, number and rank.
void healthSide(engine::World& world, engine::GameObject& hud, UIElements& ui, bool hero) {
    // Mirrors the layout about x 0: the hero's bar lands at -160 and avatar at -318, the monster's
    // at 160 and 318.
    const float side = hero ? -1.0f : 1.0f;
    engine::GameObject& barBack =
        place(world, hero ? "PlayerHPBack" : "MonsterHPBack", hud, side * 160.0f, 600.0f);
    sprite(barBack, "hp_bar_back", 240, 24, -1);
    engine::GameObject& bar =
        place(world, hero ? "_UI_PlayerHP" : "_UI_MonsterHP", hud, side * 160.0f, 600.0f);
    auto& barSprite = sprite(bar, "hp_bar", 240, 24);
    // Inverting the fill on one side makes the two bars run down in mirrored directions.
    barSprite.setInvertFill(!hero);
    engine::GameObject& avatarBack =
        place(world, hero ? "_UI_PlayerAvatarBack" : "_UI_MonsterAvatarBack", hud, side * 318.0f, 585.0f);
    sprite(avatarBack, "wave_back", 72, 72, -1);
    engine::GameObject& avatar =
        place(world, hero ? "_UI_PlayerAvatar" : "_UI_MonsterAvatar", hud, side * 318.0f, 585.0f);
    auto& avatarSprite = sprite(avatar, hero ? "avatar_bob" : "basic", 64, 64);
    engine::GameObject& name =
        place(world, hero ? "_PlayerName" : "_MonsterName", hud, side * 160.0f, 625.0f);
    auto& nameLabel = label(name, "", 20);
    // Blank until the first health change counts it.
    auto hp = counter(world, hero ? "_heroHpLabel" : "_monsterHpLabel", hud, side * 160.0f, 600.0f, 18, "");
    auto rank = counter(world, hero ? "_heroRankLabel" : "_monsterRankLabel", hud, side * 318.0f, 540.0f, 18);
    if (hero) {
        ui._UI_PlayerHP = &barSprite;
        ui._UI_PlayerAvatar = &avatarSprite;
        ui._UI_PlayerAvatarBack = avatarBack.getComponent<engine::Sprite>();
        ui._PlayerName = &nameLabel;
        ui._heroHpLabel = hp;
        ui._heroRankLabel = rank;
    } else {
        ui._UI_MonsterHP = &barSprite;
        ui._UI_MonsterAvatar = &avatarSprite;
        ui._UI_MonsterAvatarBack = avatarBack.getComponent<engine::Sprite>();
        ui._MonsterName = &nameLabel;
        ui._monsterHpLabel = hp;
        ui._monsterRankLabel = rank;
    }
}

// The wave icons in a row at the top, one per wave from 1.
void waveIcons(engine::World& world, engine::GameObject& hud) {
    engine::GameObject& row = place(world, "MonstersQueue", hud, 0.0f, kWaveIconsY);
    for (int order = 1; order <= kWaveIconCount; ++order) {
        // Centres the row whatever the count: with 5 icons the first stands at (1 - 3) * 64 = -128
        // and the third at 0; with 4 the first stands at (1 - 2.5) * 64 = -96.
        const float x = (static_cast<float>(order) - (kWaveIconCount + 1) / 2.0f) * 64.0f;
        engine::GameObject& icon =
            place(world, ("MonsterQueue" + std::to_string(order)).c_str(), row, x, 0.0f);
        auto& queue = icon.addComponent<MonsterQueue>();
        queue.order = order;
        // The three sprites share one spot, so their depths 0, 1 and 2 put the monster on its back
        // and the cross over both.
        queue.back = &sprite(world.createObject("Back", &icon), "wave_back", 56, 56, 0);
        queue.monster = &sprite(world.createObject("Monster", &icon), "basic", 48, 48, 1);
        queue.cross = &sprite(world.createObject("Cross", &icon), "wave_cross", 48, 48, 2);
    }
    // The heroes' icons exist in the layout but nothing shows them.
    engine::GameObject& heroRow = place(world, "HeroesQueue", hud, -250.0f, kWaveIconsY);
    engine::GameObject& heroIcon = place(world, "HeroQueue1", heroRow, 0.0f, 0.0f);
    auto& heroQueue = heroIcon.addComponent<HeroQueue>();
    heroQueue.order = 1;
    heroQueue.back = &sprite(world.createObject("Back", &heroIcon), "wave_back", 56, 56, 0);
    heroQueue.hero = &sprite(world.createObject("Hero", &heroIcon), "avatar_bob", 48, 48, 1);
    heroQueue.cross = &sprite(world.createObject("Cross", &heroIcon), "wave_cross", 48, 48, 2);
}

engine::Button& button(engine::GameObject& object) {
    return object.addComponent<engine::Button>();
}

}  // namespace

void buildBattleScene(engine::World& world) {
    RegisterBattleTemplates(world.engine().templates());
    RegisterEffectTemplates(world.engine().templates());
    RegisterBoardTemplates(world.engine().templates());
    // LevelData is looked for even on inactive objects; if the world has none, the fill is skipped
    // and the scene is still built.
    if (auto* data = engine::findComponent<LevelData>(world, engine::Inactive::Include)) {
        FillBoardTemplateFields(*data);
    }
    engine::GameObject& cameraObject = world.createObject("UICamera");
    auto& camera = cameraObject.addComponent<engine::Camera>();

    engine::GameObject& root = world.createObject("UIElements");
    auto& ui = root.addComponent<UIElements>();
    ui.orbCenterPrefab = kOrbCenterPrefab;
    ui.sparkCenterPrefab = kSparkCenterPrefab;

    // The field where the characters stand, with the level's background.
    engine::GameObject& field = place(world, "TopField", root, 0.0f, 0.0f);
    ui._top_field = &field.addComponent<engine::AnimatorComponent>("TopField");
    field.addComponent<CharactersArea>();
    engine::GameObject& background =
        place(world, "FieldBackground", field, 0.0f, (kFieldBottomY + kFieldTopY) / 2.0f);
    // Centred between the field's edges and as high as their distance, so it fills the field;
    // depth -100 keeps it behind the other widgets built here.
    auto& picture = background.addComponent<engine::TextureWidget>();
    picture.setSize(engine::kCanvasWidth, static_cast<int>(kFieldTopY - kFieldBottomY));
    picture.setDepth(-100);

    engine::GameObject& characters = place(world, "PanelCharacters", root, 0.0f, 0.0f);
    ui._panelCharacters = characters.handle();
    // The three points share kStandY, so the actors stand on one line; the hero's point is on the
    // left, the monster's on the right and the kamikaze's between them.
    ui._heroSpawnPoint = place(world, "HeroSpawnPoint", characters, -230.0f, kStandY).handle();
    ui._monsterSpawnPoint = place(world, "MonsterSpawnPoint", characters, 300.0f, kStandY).handle();
    ui._kamikazeSpawnPoint = place(world, "KamikazeSpawnPoint", characters, -20.0f, kStandY).handle();

    // The board: its area, the tiles' panel (at its origin: the shake moves it about there) and
    // the shade parked out of view.
    engine::GameObject& boardRoot = place(world, "BoardRoot", root, 0.0f, kBoardCentreY);
    engine::GameObject& board = place(world, "Board", boardRoot, 0.0f, 0.0f);
    // The picture is wider and higher than the cells by the rim on both sides, 2 * 8 = 16 units,
    // and the controller gets the same rim as padding below; both must change together.
    sprite(board, "ui_panel", static_cast<int>(kBoardUnits + 2.0f * kBoardRim),
           static_cast<int>(kBoardUnits + 2.0f * kBoardRim), -10);
    ui._board = board.handle();
    engine::GameObject& panel = place(world, "Panel", boardRoot, 0.0f, 0.0f);
    ui._panel = panel.handle();
    engine::GameObject& shade = place(world, "Shade", boardRoot, kOutOfViewX, 0.0f);
    auto& shadeSprite =
        sprite(shade, "ui_panel", static_cast<int>(kBoardUnits), static_cast<int>(kBoardUnits), 20);
    // Black at 35 percent opacity, it darkens the board rather than hiding it once it is moved in
    // from the side.
    shadeSprite.setColor(engine::Color(0.0f, 0.0f, 0.0f, 0.35f));
    ui._shade = shade.handle();
    engine::GameObject& descript = place(world, "DescriptLabel", boardRoot, 0.0f, 0.0f);
    ui._descriptLabel = &label(descript, "", 48);
    descript.addComponent<engine::AnimatorComponent>("DescriptLabel");

    // The strip between field and board: the power-strike buttons, each holding the gauge of one
    // colour, and the wall button.
    engine::GameObject& strip = place(world, "PowerStrip", root, 0.0f, kStripY);
    // The pointer to member lets one loop store each gauge's handle in its own UIElements field; a
    // wrong pairing in the table would send a colour's gauge to another field.
    struct StrikeButton {
        const char* name;
        const char* gauge;
        engine::ObjectHandle UIElements::*field;
        const char* icon;
    };
    const StrikeButton strikes[] = {
        {"MinigunStrike", "RedPowerGauge", &UIElements::RedPowerGauge, "ps_minigun"},
        {"MedkitStrike", "GreenPowerGauge", &UIElements::GreenPowerGauge, "ps_medkit"},
        {"FireStrike", "OrangePowerGauge", &UIElements::OrangePowerGauge, "ps_flamethrower"},
        {"IceStrike", "BluePowerGauge", &UIElements::BluePowerGauge, "ps_icethrower"},
        {"LauncherStrike", "PurplePowerGauge", &UIElements::PurplePowerGauge, "ps_launcher"},
    };
    // The bound must match the rows of the table. The buttons stand 80 units apart at x -140, -60,
    // 20, 100 and 180, in table order.
    for (int i = 0; i < 5; ++i) {
        const StrikeButton& spec = strikes[i];
        engine::GameObject& object =
            place(world, spec.name, strip, -140.0f + 80.0f * static_cast<float>(i), 0.0f);
        auto& strike = object.addComponent<PowerStrike>();
        // The layers of a button rise from the icon at depth 0 through the gauge and the full
        // picture to the badge at 3.
        strike.emptyBar = &sprite(object, spec.icon, 64, 64, 0);
        engine::GameObject& gauge = place(world, spec.gauge, object, 0.0f, 0.0f);
        ui.*spec.field = gauge.handle();
        strike.bar = &sprite(gauge, "exp_bar", 56, 8, 1);
        strike.bar->setFillAmount(0.0f);
        // It lies over icon and gauge but shows nothing while its fill is 0, so a new button looks
        // uncharged.
        sprite(place(world, "full", object, 0.0f, 0.0f), "ps_full", 64, 64, 2).setFillAmount(0.0f);
        engine::GameObject& badge = place(world, "RankBadge", object, 24.0f, 24.0f);
        sprite(badge, "ui_badge", 24, 24, 3);
        strike.rank = &label(place(world, "Rank", badge, 0.0f, 0.0f), "", 16);
        badge.setActive(false);
        // The handler keeps a reference that turns null when the strike is destroyed; a plain
        // pointer would dangle if the click outlived it.
        button(object).addClickHandler([ref = engine::ComponentRef<PowerStrike>(&strike)](engine::Button&) {
            if (PowerStrike* live = ref.get())
                live->OnButtonClick();
        });
    }
    engine::GameObject& wallButton = place(world, "SetWall", strip, -300.0f, 0.0f);
    sprite(wallButton, "wall_button", 64, 64);
    ui._SetWall = wallButton.handle();
    ui._wallNumLabel = counter(world, "WallNum", wallButton, 24.0f, -24.0f, 20);
    // The monster's power gauge and icon; the monster hides their holders when it has no power.
    engine::GameObject& gauge = place(world, "MonsterGauge", strip, 300.0f, 0.0f);
    sprite(place(world, "GaugeBack", gauge, 0.0f, 0.0f), "wave_back", 64, 64, -1);
    ui._monsterBlock = &sprite(place(world, "MonsterBlock", gauge, 0.0f, 0.0f), "exp_bar", 56, 56);
    engine::GameObject& powerIcon = place(world, "MonsterPowerIcon", strip, 300.0f, 0.0f);
    ui._monsterPower = &sprite(place(world, "MonsterPower", powerIcon, 0.0f, 0.0f), "ui_badge", 32, 32, 1);

    // The head-up display.
    engine::GameObject& hud = place(world, "HUD", root, 0.0f, 0.0f);
    healthSide(world, hud, ui, true);
    healthSide(world, hud, ui, false);
    waveIcons(world, hud);
    // It sits where the wave icons do and starts hidden, so that the two do not overlap; the label
    // inside it is still handed to the controller.
    engine::GameObject& kills = place(world, "SurvivalKills", hud, 0.0f, kWaveIconsY);
    kills.setActive(false);
    engine::GameObject& killsLabel = place(world, "SurvivalKillsLabel", kills, 0.0f, 0.0f);
    auto& killsText = label(killsLabel, "0", 32);
    engine::GameObject& score = place(world, "MissionRecordScore", hud, 0.0f, 600.0f);
    label(score, "0", 24);
    auto& scoreCounter = score.addComponent<NumberLabel>();
    engine::GameObject& stage = place(world, "StageLabel", hud, 0.0f, 300.0f);
    ui._stageLabel = &label(stage, "", 56);
    stage.addComponent<engine::AnimatorComponent>("StageLabel");
    // Picture and text are on one object, so the slide moves them together; it starts at the upper
    // end, y 510.
    engine::GameObject& tablet = place(world, "TabletLabel", hud, 0.0f, 510.0f);
    sprite(tablet, "tablet", 220, 80, -1);
    ui._tabletLabel = &label(tablet, "", 36);
    engine::GameObject& multiply = place(world, "DamageMultiply", hud, kOutOfViewX, 400.0f);
    sprite(multiply, "damage_multiply", 260, 64);
    ui.damageMultiply = multiply.handle();
    engine::GameObject& pause = place(world, "PauseButton", hud, 320.0f, 470.0f);
    sprite(pause, "pause_button", 64, 64);

    // Damage labels are drawn over the actors; the red flash of a monster's hit over the field.
    place(world, "drawAfter", root, 0.0f, 0.0f);
    // The object takes its name from a constant of MonsterAttack, so the two stay in step; with
    // alpha 0 the red sprite is in place but invisible until its alpha is raised.
    engine::GameObject& flash =
        place(world, MonsterAttack::kFlashObjectName, root, 0.0f, (kFieldBottomY + kFieldTopY) / 2.0f);
    sprite(flash, "ui_panel", engine::kCanvasWidth, static_cast<int>(kFieldTopY - kFieldBottomY), 30)
        .setColor({1.0f, 0.0f, 0.0f, 0.0f});

    // The hatch over everything at the start of a mission.
    engine::GameObject& hatchObject = place(world, "Hatch", root, 0.0f, 0.0f);
    // The texts take the hatch's render order too, or they would be drawn under it; within that
    // order depth 51 lifts them above the picture's 50.
    sprite(hatchObject, "hatch", engine::kCanvasWidth, engine::kCanvasHeight, 50)
        .setRenderOrder(kHatchRenderOrder);
    ui._hatch = &hatchObject.addComponent<engine::AnimatorComponent>("Hatch");
    auto& hatch = hatchObject.addComponent<Hatch>();
    auto& missionText = label(place(world, "MissionLabel", hatchObject, 0.0f, 60.0f), "", 64);
    missionText.setRenderOrder(kHatchRenderOrder);
    missionText.setDepth(51);
    hatch.mission = &missionText;
    auto& hintText = label(place(world, "HintLabel", hatchObject, 0.0f, -120.0f), "", 28);
    hintText.setRenderOrder(kHatchRenderOrder);
    hintText.setDepth(51);
    hintText.setWrapWidth(600);
    hatch.hintLabel = &hintText;

    // The controller: the battle with the board on top.
    engine::GameObject& controllerObject = world.createObject("GameSystem");
    auto& controller = controllerObject.addComponent<GameSystem_3Match>();
    controller._tilesNum = {static_cast<float>(kBoardCells), static_cast<float>(kBoardCells)};
    controller._tileSize = {kTileUnits, kTileUnits};
    // The board widget has a rim of kBoardRim units around the cells.
    controller._boardPadding = {kBoardRim, kBoardRim};
    controller._camera = &camera;
    controller.survivalKills = &killsText;
    controller.missionRecordScore = &scoreCounter;
    controller.zIndexMonster = 0.0f;
    controller.zIndexHero = 0.0f;

    // The handlers for the wall and pause buttons are attached only here, since the controller did
    // not exist when the buttons were made. The reference to the base class turns false once the
    // controller is destroyed, which makes a late click do nothing.
    auto controllerRef = controller.refAs<MainGameSystem>();
    button(wallButton).addClickHandler([controllerRef](engine::Button&) {
        if (controllerRef)
            controllerRef->OnSetupWallClick();
    });
    button(pause).addClickHandler([controllerRef](engine::Button&) {
        if (controllerRef)
            controllerRef->OnPauseClick();
    });
}

}  // namespace app
