#pragma once
// The battle screen's holder: references to the widgets, panels, spawn points and animation
// controllers that every battle and board component reaches through it. The scene layout sets the
// references; code never replaces them, except the two special-tile effects, which are made from
// their templates at the holder's first frame.

#include <string>

#include "core/NumberLabel.hpp"
#include "core/SceneHolder.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

class UIElements : public SceneHolder {
  public:
    // Drawing orders of the special-tile effects: the spark over the orb, the orb over its trail.
    static constexpr int kOrbRenderOrder = 4000;
    static constexpr int kOrbTrailRenderOrder = 3999;
    static constexpr int kSparkRenderOrder = 4001;

    // The text over the board: the start text and a move's rating.
    engine::ComponentRef<engine::Label> _descriptLabel;
    // "stage 2/5"; its object carries the "StageLabel" animation.
    engine::ComponentRef<engine::Label> _stageLabel;
    // The limit counter's tablet.
    engine::ComponentRef<engine::Label> _tabletLabel;
    engine::ComponentRef<engine::Label> _PlayerName;
    engine::ComponentRef<engine::Label> _MonsterName;
    engine::ComponentRef<NumberLabel> _heroHpLabel;
    engine::ComponentRef<NumberLabel> _monsterHpLabel;
    engine::ComponentRef<NumberLabel> _heroRankLabel;
    engine::ComponentRef<NumberLabel> _monsterRankLabel;
    // The board panel: parent of the tiles; its space is the board's space.
    engine::ObjectHandle _panel;
    // Parent of the actors and their projectiles.
    engine::ObjectHandle _panelCharacters;
    // The board's area: touches count only inside it.
    engine::ObjectHandle _board;
    // Covers the board while a move resolves.
    engine::ObjectHandle _shade;
    engine::ComponentRef<engine::Sprite> _UI_PlayerHP;
    engine::ComponentRef<engine::Sprite> _UI_PlayerAvatar;
    engine::ComponentRef<engine::Sprite> _UI_PlayerAvatarBack;
    engine::ComponentRef<engine::Sprite> _UI_MonsterHP;
    engine::ComponentRef<engine::Sprite> _UI_MonsterAvatar;
    engine::ComponentRef<engine::Sprite> _UI_MonsterAvatarBack;
    // The monster-power gauge and icon.
    engine::ComponentRef<engine::Sprite> _monsterBlock;
    engine::ComponentRef<engine::Sprite> _monsterPower;
    // The field above the board where the characters stand ("InFieldWorking" per wave).
    engine::ComponentRef<engine::AnimatorComponent> _top_field;
    // The hatch over the screen at the start of a mission (boolean "start").
    engine::ComponentRef<engine::AnimatorComponent> _hatch;
    engine::ObjectHandle _heroSpawnPoint;
    engine::ObjectHandle _monsterSpawnPoint;
    engine::ObjectHandle _kamikazeSpawnPoint;
    // The five power-strike gauges that destroyed tiles fly to.
    engine::ObjectHandle BluePowerGauge;
    engine::ObjectHandle RedPowerGauge;
    engine::ObjectHandle GreenPowerGauge;
    engine::ObjectHandle PurplePowerGauge;
    engine::ObjectHandle OrangePowerGauge;
    engine::ComponentRef<NumberLabel> _wallNumLabel;
    // The wall button.
    engine::ObjectHandle _SetWall;
    // Effects of the special tiles: instances made at the first frame from the templates named here
    // (a template that is not registered leaves its field empty).
    engine::ObjectHandle orbCenter;
    engine::ObjectHandle sparkCenter;
    std::string orbCenterPrefab;
    std::string sparkCenterPrefab;
    // The banner shown while a damage multiplier is banked.
    engine::ObjectHandle damageMultiply;

    // Registers as `uiElms` of the run-wide manager.
    void RegisterWith(LevelManager& manager) override;

  protected:
    void awake() override;
    void start() override;
};
