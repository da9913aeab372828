#pragma once
// The result of the static stat functions of the actors (Hero::GetHeroHealth, Monster::
// GetMonsterParameters, Wall::GetWallParameters ...): a fresh map from fixed lower-case keys
// ("health", "price", "damage", "openAtMission" ...) to 32-bit floats, owned by the caller.

#include <map>
#include <string>

using StatParameters = std::map<std::string, float>;
