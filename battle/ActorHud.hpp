#pragma once
// The battle screen's widgets that an actor fills when it loads its parameters: avatar, name and
// rank of the hero or the monster, and for the monster its power gauge and power icon. The spawner
// hands them over from the screen holder (UIElements) when it creates the actor; a widget left
// empty is skipped.

#include "core/NumberLabel.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

struct ActorHud {
    engine::ComponentRef<engine::Sprite> avatar;      // _UI_PlayerAvatar / _UI_MonsterAvatar
    engine::ComponentRef<engine::Sprite> avatarBack;  // _UI_PlayerAvatarBack / _UI_MonsterAvatarBack
    engine::ComponentRef<engine::Label> name;         // _PlayerName / _MonsterName
    engine::ComponentRef<NumberLabel> rankLabel;      // _heroRankLabel / _monsterRankLabel
    // Monster only.
    engine::ComponentRef<engine::Sprite> powerGauge;  // _monsterBlock
    engine::ComponentRef<engine::Sprite> powerIcon;   // _monsterPower
};
