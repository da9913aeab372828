#pragma once
// The board's tile and cover templates: a plain tile per colour ("Prefab/Blocks/Blue" ...), the
// four specials ("Prefab/Blocks/Match4Hor", "Match4Ver", "Match5", "Match5Cross"), the fixed stone
// "Prefab/Blocks/Fixed" and the covers "Prefab/Blocks/Slime" and "Prefab/Blocks/Chain". A tile
// carries its sprite, the "Block" animator (whose destroy clips end in RemoveBlock), its Block
// with colour or special kind, the hidden selection outline "BlockStroke" and its disabled flying
// dot; specials also shine.

#include <string>

#include "core/MainGameSystemEnums.hpp"

namespace engine {
class TemplateRegistry;
}
class LevelData;

// The template path of a plain tile of that colour.
std::string BlockPrefabPath(CommonBlock colour);

// The effects of special tiles (an orb tagged "BlockExplode", a spark beam) and the tile burst.
inline constexpr const char* kOrbCenterPrefab = "Prefab/Blocks/OrbCenter";
inline constexpr const char* kSparkCenterPrefab = "Prefab/Blocks/SparkCenter";
inline constexpr const char* kDestroyParticlePrefab = "Prefab/Blocks/DestroyParticle";
inline constexpr const char* kBurstParticlePrefab = "Prefab/Blocks/BurstParticle";

// Registers (or replaces) the board's templates.
void RegisterBoardTemplates(engine::TemplateRegistry& templates);

// Points the battle holder's tile and cover template fields at the registered templates; the
// plain tiles in the order BLUE, PURPLE, ORANGE, GREEN, RED.
void FillBoardTemplateFields(LevelData& data);
