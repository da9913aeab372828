// The battle's book-keeping: the end of the monster's attack and death (loot, experience, kill
// counters, survival record, achievement progress), the mission awards written to the store, the
// penalty for quitting from the pause popup and the base revive.

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "achievements/AchievementSites.hpp"

#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "battle/MonsterQueue.hpp"
#include "battle/UIElements.hpp"
#include "core/AudioManager.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "core/LevelManager.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/label.hpp"

namespace {

// Turns finished monster animations into battle state and loot, and turns that loot into stored
// progress when the battle is left. OnFinishedMonsterAnim sends a finished attack or death to the
// file-local helpers, which add to goldLoot, cashLoot and the hero's currentExp in memory, while
// kill counters and the survival record go to the store at once. GiveMissionAwards pays the loot
// out and SaveParamsBeforeExit charges health instead; they share leaving_, so the first to run
// decides what is stored and loads the map. ResurrectHero takes the other path and resumes an
// ended battle.
constexpr std::int32_t kSurvivalRankCycle = 50;
constexpr std::int32_t kLimitFirstClearCash = 25;

// Gold and experience per kill, in percent of the monster's maximum health; the experience rate of
// a replayed mission (and of every survival run) is far lower.
struct LootRates {
    float gold;
    float exp;
    float replayExp;
};

LootRates CurrentLootRates() {
    // The tests run from the best rates down, so a player holding both orders gets the first set,
    // 62 percent gold, and the sets never add up.
    if (EncryptedPlayerPrefs::GetInt("crashgirl_order", 0) > 0) {
        return {62.0f, 16.0f, 3.0f};
    }
    if (EncryptedPlayerPrefs::GetInt("hunter_order", 0) >= 1) {
        return {57.0f, 12.0f, 2.0f};
    }
    return {54.0f, 5.0f, 1.0f};
}

// rate × maxhp / 100 in 32-bit floats, truncated toward zero.
std::int32_t PercentOf(float rate, float maxhp) {
    // With maxhp 250, a rate of 54 gives 135 and a rate of 5 gives 12.5, which becomes 12.
    const float value = rate * maxhp / 100.0f;
    return static_cast<std::int32_t>(value);
}

// Called from OnFinishedMonsterAnim after its hasMonster() test, which is why the monster is
// dereferenced here without a check.
void MonsterAttackEnded(MainGameSystem& mgs) {
    mgs.hideShade();
    mgs.PowerReleaseStep();
    Monster& monster = *mgs._monster;
    // While one of these three still has steps left, the hero's idle animation and setIdle flag
    // are left untouched.
    const bool walksOnAfterAttack =
        (monster._name == MonsterName::BUTCHER || monster._name == MonsterName::PROFESSOR ||
         monster._name == MonsterName::SPITTLE) &&
        monster._currentStep < monster._totalSteps;
    if (Hero* hero = mgs._hero.get()) {
        if (!walksOnAfterAttack) {
            // setIdle works as a one-time skip: when it is false this attack's end leaves the
            // hero's animation alone, and the flag is raised again for the next one.
            if (hero->setIdle) {
                hero->idlePlay();
            }
            hero->setIdle = true;
        }
        if (hero->auraStep >= 3) {
            mgs.DestroyHeroAura();
        }
    }
    // A projectile that will kill the hero on landing is still in the air: the player waits for it.
    if (!mgs.LethalHitInFlight()) {
        mgs._gameState = GameState::GAME_PLAYING;
    }
}

void MonsterDied(MainGameSystem& mgs) {
    Monster& monster = *mgs._monster;
    const std::int32_t lastLevelComplete = EncryptedPlayerPrefs::GetInt("lastLevelComplete", 0);

    if (mgs.playMode == PlayMode::SURVIVAL) {
        // Counted before the achievement call, so the number passed on includes this kill.
        mgs.CountSurvivedMonster(true);
        AchievementSites::SurvivalKill(mgs.survivalMonstersNum);
    }

    for (const auto& icon : mgs.monstersQueue) {
        if (MonsterQueue* queue = icon.get(); queue != nullptr && queue->order == monster.queueOrder) {
            queue->setState(MonsterQueue::State::DEAD);
        }
    }
    mgs.zIndexMonster -= 0.01f;

    const LootRates rates = CurrentLootRates();
    // Gold adds up over the kills of the battle and stays in memory until GiveMissionAwards pays
    // it.
    mgs.goldLoot += PercentOf(rates.gold, monster._maxhp);
    float expRate = rates.exp;
    const std::int32_t currentLevel = mgs.LM ? mgs.LM->currentLevel : 0;
    // With lastLevelComplete at 7, level 7 counts as a replay and level 8 as a first try. Without
    // a level manager the level is 0, so the replay rate applies.
    if (lastLevelComplete >= currentLevel) {
        expRate = rates.replayExp;
    } else if (mgs.playMode == PlayMode::TIME_LIMIT || mgs.playMode == PlayMode::MOVE_LIMIT) {
        // On a first try of a limit mission cash replaces gold. It is assigned, not added, so a
        // second kill still leaves 25.
        mgs.goldLoot = 0;
        mgs.cashLoot = kLimitFirstClearCash;
    }
    monster.SetAnimationSpeed(0.0f);

    if (Hero* hero = mgs._hero.get()) {
        hero->currentExp += PercentOf(expRate, monster._maxhp);
        const std::string killsKey = EnumLowerName(hero->_name) + "_kills";
        EncryptedPlayerPrefs::SetInt(killsKey, EncryptedPlayerPrefs::GetInt(killsKey, 0) + 1);
    }
    AchievementSites::MonsterKilled();
    AchievementSites::StoryMonsterKill(monster._name, mgs.playMode);
    AchievementSites::BlastMonsterKill(monster._name);
    AchievementSites::WeaponKill(monster.lastHitBy);

    // The code above reads through the monster reference, so the handle is cleared last. GAME_WORK
    // is also the state ResurrectHero sets when there is no monster.
    mgs._monster.reset();
    mgs._gameState = GameState::GAME_WORK;
    mgs.hideShade();
}

}  // namespace

// showKills affects the label alone; the count, the record and the rotation of the next monster
// advance either way.
void MainGameSystem::CountSurvivedMonster(bool showKills) {
    ++survivalMonstersNum;
    if (engine::Label* kills = survivalKills.get(); kills != nullptr && showKills) {
        kills->setText(std::to_string(survivalMonstersNum));
    }
    // Written as soon as the record is passed, so it holds even if the run is abandoned.
    if (survivalMonstersNum > EncryptedPlayerPrefs::GetInt("recordSurvivalMonsters", 0)) {
        EncryptedPlayerPrefs::SetInt("recordSurvivalMonsters", survivalMonstersNum);
    }
    const std::int32_t lastLevelComplete = EncryptedPlayerPrefs::GetInt("lastLevelComplete", 0);
    const auto tableSize = static_cast<std::int32_t>(monsterCollection.monsters.size());
    // The last monster of the table stays out until the last mission is complete. With 12 entries
    // the ids run from 1 to 11, and 11 steps to 12, exceeds the cycle and returns to 1; afterwards
    // 12 is included.
    const std::int32_t cycle = lastLevelComplete == LevelManager::lastMission ? tableSize : tableSize - 1;
    if (++monsterIdSurvival > cycle) {
        monsterIdSurvival = 1;
    }
    if (++monsterRankSurvival > kSurvivalRankCycle) {
        monsterRankSurvival = 1;
    }
}

void MainGameSystem::OnFinishedMonsterAnim(const std::string& type) {
    if (!hasMonster()) {
        return;
    }
    // An attack that finishes after the state has moved on is ignored, so it cannot hand the turn
    // back a second time. A death is handled in whatever state it arrives.
    if (type == "range_attack" || type == "melee_attack") {
        if (_gameState == GameState::GAME_MONSTER_ANIMATING) {
            MonsterAttackEnded(*this);
        }
    } else if (type == "die") {
        MonsterDied(*this);
    } else if (type == "entry") {
        updateUI();
    }
}

void MainGameSystem::GiveMissionAwards() {
    // The awards and the quit penalty are two ways out of one battle: only the first one counts.
    if (leaving_) {
        return;
    }
    leaving_ = true;
    const std::int32_t cash = EncryptedPlayerPrefs::GetInt("cash", 0);
    // The balances are written back only near the end, because the hero's part below can still add
    // a rank bonus to the gain.
    const std::int32_t gold = EncryptedPlayerPrefs::GetInt("gold", 0);

    std::int32_t gain = goldLoot;
    if (!isLevelWon) {
        // Of 250 gold, a lost survival run keeps 200 and another lost mission 25. Cash is not
        // reduced.
        gain = playMode == PlayMode::SURVIVAL ? goldLoot * 80 / 100 : goldLoot * 10 / 100;
    }
    if (nonTouched) {
        // The untouched bonus is half of the full loot, not of the reduced gain: the lost mission
        // with 250 gold pays 25 + 125 = 150.
        gain += goldLoot / 2;
    }

    if (Hero* hero = _hero.get()) {
        const std::string heroKey = EnumLowerName(hero->_name);
        const std::int32_t earned = isLevelWon ? hero->currentExp : hero->currentExp * 10 / 100;
        // Added to the stored value, not to the set-up's copy: a restore made on the end popup
        // (a backup reply of a connect there) must not be undone by the award.
        const std::int64_t storedExp =
            EncryptedPlayerPrefs::GetInt(heroKey + "_exp", static_cast<std::int32_t>(hero->_exp));
        // The sum is made in 64 bits and clamped, so a huge stored value stops at the 32-bit
        // maximum instead of wrapping to a negative one.
        const std::int32_t exp = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(storedExp + earned, 0, std::numeric_limits<std::int32_t>::max()));
        const std::int32_t rank = Hero::GetRankByExperience(static_cast<float>(exp));
        // Ranks only rise here. The bonus follows the rank reached, not the number of ranks
        // gained: going from 2 to 4 pays 400.
        if (rank > EncryptedPlayerPrefs::GetInt(heroKey + "_rank", hero->_rank)) {
            EncryptedPlayerPrefs::SetInt(heroKey + "_rank", rank);
            EncryptedPlayerPrefs::SetInt(heroKey + "_rank_new", 1);
            gain += 100 * rank;
            AchievementSites::HeroRankRaised(rank);
        }
        EncryptedPlayerPrefs::SetInt(heroKey + "_exp", exp);
        // A living hero leaves with the full health of his health rank, whatever he had left in
        // the battle; a dead one is stored with 0.
        if (hero->isDead) {
            EncryptedPlayerPrefs::SetInt(heroKey + "_hp", 0);
        } else {
            const StatParameters health = Hero::GetHeroHealth(hero->_hpRank, hero->_name);
            EncryptedPlayerPrefs::SetInt(heroKey + "_hp", static_cast<std::int32_t>(health.at("health")));
            AchievementSites::MissionEndHealth(hero->_hp, hero->_maxhp, hero->isDead);
        }
    }

    EncryptedPlayerPrefs::SetInt("cash", cash + cashLoot);
    EncryptedPlayerPrefs::SetInt("gold", gold + gain);
    AchievementSites::MissionGold(gain);

    const std::int32_t currentLevel = LM ? LM->currentLevel : 0;
    // Progress only moves forward, so winning an earlier level again leaves lastLevelComplete as
    // it is.
    if (LM && isLevelWon && EncryptedPlayerPrefs::GetInt("lastLevelComplete", 0) < currentLevel) {
        EncryptedPlayerPrefs::SetInt("lastLevelComplete", currentLevel);
        EncryptedPlayerPrefs::SetInt("pointerMoved", 0);
        LM->isMapBusy = false;
    }
    engine().loadScene("_map");
}

void MainGameSystem::SaveParamsBeforeExit() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    if (Hero* hero = _hero.get()) {
        // Quitting costs a quarter of maximum health and pays no loot or experience. With a
        // maximum of 400, 350 becomes 250, while 90 would fall below zero, is held at 0 and marks
        // the hero dead.
        hero->_hp = std::max(0.0f, hero->_hp - hero->_maxhp * 25.0f / 100.0f);
        if (hero->_hp <= 0.0f) {
            hero->isDead = true;
        }
        const std::string hpKey = EnumLowerName(hero->_name) + "_hp";
        EncryptedPlayerPrefs::SetInt(hpKey, hero->isDead ? 0 : static_cast<std::int32_t>(hero->_hp));
    }
    engine().loadScene("_map");
}

void MainGameSystem::ResurrectHero(int reviveValue) {
    if (Hero* hero = _hero.get()) {
        const engine::Vec3 spawn =
            spawnPoint(ui() != nullptr ? ui()->_heroSpawnPoint : engine::ObjectHandle());
        hero->gameObject().transform().setLocalPosition(spawn + hero->posCorrection +
                                                        engine::Vec3(0.0f, 0.0f, zIndexHero));
        // reviveValue is a percentage of maximum health: 50 with a maximum of 400 gives 200.
        hero->_hp = static_cast<float>(reviveValue) * hero->_maxhp / 100.0f;
        hero->isDead = false;
        hero->isDying = false;
        hero->entryPlay();
    }
    hideShade();
    if (!hasMonster()) {
        _gameState = GameState::GAME_WORK;
    } else if (Monster& monster = *_monster;
               monster._name == MonsterName::FISHERMAN || monster._name == MonsterName::KAMIKAZE) {
        // A blast monster comes back half way along its path with the health it had before its blast.
        monster.gameObject().transform().setLocalPosition(GetStepPosition(monster._totalSteps / 2));
        monster._hp = monster._lasthp;
        monster.entryPlay();
    }
    // Both end routines set this flag and stop the music, so a revive has to clear the one and
    // restart the other.
    _gameEnd = false;
    updateUI();
    if (AM && AM->audio) {
        AM->audio->source().play();
    }
}

void MainGameSystem::RestoreLimitPoints() {}
