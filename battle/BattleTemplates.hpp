#pragma once
// The templates the battle controller instantiates: "Prefab/Bus", "Prefab/Heroes/<hero>",
// "Prefab/Monsters/<kind>" (the kind's name in camel case: "CoalMiner") and "Prefab/Wall", each
// filled by its actor's own template contents; and the projectiles "Prefab/Meatball", "Prefab/Smoke",
// "Prefab/Missile", "Prefab/Arrow", "Prefab/ArrowCross", "Prefab/Particles/Spit" and
// "Prefab/Particles/Liquid". Moved objects carry the tag their arrival is dispatched by.

#include <string>

#include "core/MonsterEnums.hpp"

namespace engine {
class TemplateRegistry;
}

// The template name of a monster kind: COAL_MINER -> "CoalMiner".
std::string MonsterPrefabName(MonsterName name);

// Registers (or replaces) the battle's actor templates.
void RegisterBattleTemplates(engine::TemplateRegistry& templates);
