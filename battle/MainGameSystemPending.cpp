// Base versions of the controller's operations that the attack, monster, wall, strike and award
// code completes. Each keeps the battle state sound on its own: a settled move hands the board back
// to the player, an arrival ends its animation state, a revive resumes the battle. The comment
// above each one says what completes it.

#include "battle/MainGameSystem.hpp"
#include "battle/UIElements.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "engine/core/engine.hpp"

namespace {
constexpr float kArrowRemoveDelay = 0.05f;
constexpr float kOrbRemoveDelay = 0.5f;
}  // namespace

// Completed by the player's attack: rating, score, multiplier bank, damage and the hero's attack.
void MainGameSystem::updatePlayerAttack() {
    if (!hasMonster()) {
        blockAfterAttackNum = 0;
        return;
    }
    if (_playerAction != PlayerActions::MOVING) {
        return;
    }
    comboSoundIndex = 0;
    _playerAction = PlayerActions::IDLE;
    DestroyWrongBlocks();
    if (blockAfterAttackNum > 0) {
        for (int x = 0; x < columns(); ++x) {
            for (int y = 0; y < rows(); ++y) {
                if (tileAt(x, y) == nullptr) {
                    // A hole left by the move: refill first; the move is taken once the board settles.
                    _gameState = GameState::GAME_BUSY;
                    _playerAction = PlayerActions::WAITING;
                    _isFilling = true;
                    return;
                }
            }
        }
    }
    _gameState = GameState::GAME_PLAYING;
    blockAfterAttackNum = 0;
}

// Completed by the player's attack: the damage label, the monster's death or its turn.
void MainGameSystem::PlayMonsterDamage() {
    if (!hasMonster()) {
        return;
    }
    isCritical = false;
    updateUI();
    if (_gameState != GameState::GAME_BUS_ANIMATING) {
        _gameState = GameState::GAME_PLAYING;
    }
}

// Completed by the player's attack: which attack animation the hero plays.
void MainGameSystem::StartHeroAttack() {
    _gameState = GameState::GAME_PLAYER_ANIMATING;
}

// Completed by the player's attack: the auto-crossbow's volley (nothing to fire without it).
void MainGameSystem::PlayAutoCrossbowAttack() {}

// Completed by the bus's power strikes: the launcher's missiles.
void MainGameSystem::PlayMissileAttack() {}

// Completed by the monster attacks: the radiation of a close PROFESSOR.
void MainGameSystem::HeroGetRadiationDamage() {}

// Completed by the monster's turn: the power's targets and its use on the board, which read the
// monster's gauge colour, its count of target blocks and its temporary power.
void MainGameSystem::updateMonsterPower() {}

// Completed by the monster's turn.
void MainGameSystem::MonsterTargetBlocks(PowerStrikePower, int) {}
void MainGameSystem::MonsterUsePower(MonsterPower) {}
void MainGameSystem::DestroyHeroAura() {}

// Completed by the monster attacks: a spare wall goes up.
void MainGameSystem::AssembleWall() {}

// Receivers of the actors' relays, completed by the attack, the monster's turn and attacks, the
// kill rewards and the power strikes.
void MainGameSystem::OnStartedHeroAnim(const std::string&) {}
void MainGameSystem::OnEventHeroAnim(const std::string&, const std::string&) {}
void MainGameSystem::OnFinishedHeroAnim(const std::string&) {}
void MainGameSystem::OnStartedMonsterAnim(const std::string&) {}
void MainGameSystem::OnEventMonsterAnim(const std::string&, const std::string&) {}
void MainGameSystem::OnStartedBusAnim(const std::string&) {}
void MainGameSystem::OnEventBusAnim(const std::string&, const std::string&) {}
void MainGameSystem::OnFinishedBusAnim(const std::string&) {}

// Completed by the monster's turn: the decision after a walk step (power, attack, aura).
void MainGameSystem::OnMonsterStepEnded(engine::GameObject&) {
    if (_gameState == GameState::GAME_MONSTER_ANIMATING) {
        _gameState = GameState::GAME_PLAYING;
    }
}

// Completed by the power strikes: the bus's sound, busy flag and animation speed.
void MainGameSystem::OnBusArrived(engine::GameObject&) {
    hideShade();
    if (_gameState == GameState::GAME_BUS_ANIMATING) {
        _gameState = GameState::GAME_PLAYING;
    }
}

// Completed by the power strikes: the explosion and the count of arrived missiles.
void MainGameSystem::OnMissileArrived(engine::GameObject& go) {
    world().destroy(go);
}

// Completed by the power strikes: the monster's hurt animation.
void MainGameSystem::OnSmokeArrived(engine::GameObject& go) {
    world().destroy(go);
}

// Completed by the monster attacks: the hit on the hero or the wall.
void MainGameSystem::OnMonsterProjectileArrived(engine::GameObject& go, int tagValue) {
    constexpr int kMeatball = 4;
    if (tagValue == kMeatball) {
        world().destroyNow(go);
    } else {
        world().destroy(go);
    }
    if (LM && LM->levelData) {
        PlaySound(tagValue == kMeatball ? LM->levelData->meatSlap : LM->levelData->steamAudio);
    }
}

// Completed by the player's attack: the count of arrived arrows and the damage of the last one.
void MainGameSystem::OnArrowArrived(engine::GameObject& go) {
    world().destroyAfter(go, kArrowRemoveDelay);
}

void MainGameSystem::OnBlockExplodeArrived(engine::GameObject& go) {
    world().destroyAfter(go, kOrbRemoveDelay);
}
