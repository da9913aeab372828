#include "battle/GameSystem_SpecialMode.hpp"

void GameSystem_SpecialMode::update(float) {
    updateBattle();
}

void GameSystem_SpecialMode::lateUpdate(float) {
    lateUpdateBattle();
}
