#pragma once
// The templates the battle controller instantiates: "Prefab/Bus", "Prefab/Heroes/<hero>",
// "Prefab/Monsters/<kind>" (the kind's name in camel case: "CoalMiner") and "Prefab/Wall". Each is
// filled by its actor's own template contents and carries the tag its arrivals are dispatched by.

#include <string>

#include "battle/MonsterEnums.hpp"

namespace engine {
class TemplateRegistry;
}

// The template name of a monster kind: COAL_MINER -> "CoalMiner".
std::string MonsterPrefabName(MonsterName name);

// Registers (or replaces) the battle's actor templates.
void RegisterBattleTemplates(engine::TemplateRegistry& templates);
