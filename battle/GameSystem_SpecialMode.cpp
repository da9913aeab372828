/*
 * Runs the special battle modes on top of MainGameSystem and leaves the other modes to it. In a
 * limit mission the tablet slides in and its arrival sets startCounter; from then on
 * updateLimitCounter lowers timeLimit or watches moveLimit, which SpendMove lowers. A limit that
 * runs out on a living monster stops the counter and sets monsterBlowsUp, which becomes a melee
 * attack in a later frame with GAME_PLAYING. The health saved at that moment is what ResurrectHero
 * gives back to the monster. In survival mode createMonster draws on monsterCollection.
 */
#include "battle/GameSystem_SpecialMode.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/Hero.hpp"
#include "battle/Monster.hpp"
#include "battle/MonsterQueue.hpp"
#include "battle/NumberText.hpp"
#include "battle/PlayerAttack.hpp"
#include "battle/UIElements.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/MessagePopup.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

namespace {

constexpr float kTabletDelay = 3.0f;
constexpr engine::Vec3 kTabletShown{0.0f, 450.0f, -5.0f};
constexpr float kTabletSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kBlinkAlpha = 0.7f;
constexpr float kTimeRestore = 15.0f;
constexpr std::int32_t kMoveRestore = 3;
constexpr float kFirstTalkDelay = 1.0f;
constexpr engine::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

bool GameSystem_SpecialMode::isLimitMission() const {
    return playMode == PlayMode::TIME_LIMIT || playMode == PlayMode::MOVE_LIMIT;
}

// Minutes, seconds and tenths, all cut and not rounded: 75.37 gives 01:15.3. Values below zero
// show as 00:00.0.
std::string GameSystem_SpecialMode::TimeText(float seconds) {
    const float left = std::max(seconds, 0.0f);
    const auto tenths = static_cast<int>(std::trunc(std::fmod(left * 10.0f, 10.0f)));
    const auto whole = static_cast<int>(std::trunc(left));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d.%d", whole / 60, whole % 60, tenths);
    return text;
}

engine::Label* GameSystem_SpecialMode::tablet() const {
    UIElements* elements = ui();
    return elements != nullptr ? elements->_tabletLabel.get() : nullptr;
}

void GameSystem_SpecialMode::update(float dtSeconds) {
    // The battle step goes first, so the limit check sees the state and monster health it leaves
    // behind.
    updateBattle();
    updateLimitCounter(dtSeconds);
}

void GameSystem_SpecialMode::lateUpdate(float) {
    lateUpdateBattle();
}

// ---- the limit missions ----

void GameSystem_SpecialMode::InitLevel() {
    // A limit mission does not run the base set-up at all; it fills the first queue icon and
    // schedules the tablet.
    if (!isLimitMission()) {
        MainGameSystem::InitLevel();
        return;
    }
    if (!levelContainer.enemies.empty()) {
        for (const auto& ref : monstersQueue) {
            MonsterQueue* icon = ref.get();
            // Only the icon with order 1 is filled, with the level's first enemy; the others stay
            // as they are.
            if (icon == nullptr || icon->order != 1) {
                continue;
            }
            if (auto* picture = icon->monster.get()) {
                picture->setSpriteName(EnumLowerName(levelContainer.enemies.front().Name));
            }
            icon->setState(MonsterQueue::State::NORMAL);
        }
    }
    invoke("ShowupTablet", kTabletDelay, &GameSystem_SpecialMode::ShowupTablet);
}

void GameSystem_SpecialMode::ShowupTablet() {
    const bool time = playMode == PlayMode::TIME_LIMIT;
    engine::Label* label = tablet();
    if (label != nullptr) {
        label->setText(time ? TimeText(timeLimit) : std::to_string(moveLimit));
    }
    const char* hintKey = time ? "hint_special_time_shown" : "hint_special_moves_shown";
    // The hint appears once per mode, since time and move missions have separate keys.
    if (PlayerPrefs::GetInt(hintKey, 0) == 0) {
        if (PopupsContainer* popups = PopupsContainer::OfScene(world())) {
            if (MessagePopup* message = popups->messagePopup.get()) {
                if (message->message) {
                    message->message->setText(
                        PopupsContainer::LocalizedText(engine(), "hint_medkit_freezer_use"));
                }
                // While TUTORIAL_POPUP is current, updateLimitCounter does not let the time run,
                // so reading the hint costs nothing.
                popups->current = PopupsContainer::PopupType::TUTORIAL_POPUP;
                message->show(true);
            }
        }
        PlayerPrefs::SetInt(hintKey, 1);
    }
    // The counter is started by the end of this slide, not by its beginning. The reference covers
    // the case that the battle is gone before the tween completes.
    if (label != nullptr) {
        auto self = refAs<GameSystem_SpecialMode>();
        engine().tweens().moveLocal(label->gameObject(), kTabletShown, kTabletSeconds).onComplete([self] {
            if (self)
                self->OnTabletMoved();
        });
    }
}

void GameSystem_SpecialMode::OnTabletMoved() {
    startCounter = true;
}

// Above 10 or below 0 the tablet is white and steady, from 10 to 6 yellow and blinking, from 5 to
// 1 red, and at 0 its alpha returns to 1. Colour changes pass on the current alpha, because the
// blink tween drives it.
void GameSystem_SpecialMode::TabletLook(std::int32_t left) {
    engine::Label* label = tablet();
    if (label == nullptr) {
        return;
    }
    engine::GameObject& object = label->gameObject();
    if (left > 10 || left < 0) {
        if (isTabletBlinking) {
            label->setColor({1.0f, 1.0f, 1.0f, label->alpha()});
            engine().tweens().alpha(object, 1.0f, kBlinkSeconds);
            isTabletBlinking = false;
        }
    } else if (left >= 6) {
        label->setColor({kYellow.r, kYellow.g, kYellow.b, label->alpha()});
        // A move mission calls this every frame; without the flag each call would add another
        // endless tween.
        if (!isTabletBlinking) {
            isTabletBlinking = true;
            engine()
                .tweens()
                .alpha(object, kBlinkAlpha, kBlinkSeconds)
                .setLoops(-1, engine::LoopMode::PingPong);
        }
    } else if (left >= 1) {
        // Red starts no blink of its own; it carries on the one begun in yellow.
        label->setColor({kRed.r, kRed.g, kRed.b, label->alpha()});
    } else {
        engine().tweens().alpha(object, 1.0f, kBlinkSeconds);
    }
}

void GameSystem_SpecialMode::updateLimitCounter(float dtSeconds) {
    const LevelData* data = LM ? LM->levelData.get() : nullptr;
    Monster* monster = _monster.get();
    if (monsterBlowsUp && (monster == nullptr || monster->_hp <= 0.0f)) {
        // Its monster has died: nothing is left to blow up.
        monsterBlowsUp = false;
    }
    if (startCounter && playMode == PlayMode::TIME_LIMIT) {
        const PopupsContainer::PopupType open = PopupsContainer::Current(world());
        // Time stands still while the monster is frozen and while the pause or tutorial popup is
        // open.
        const bool frozen = monster != nullptr && monster->isFrozen();
        if (!frozen && open != PopupsContainer::PopupType::PAUSE_POPUP &&
            open != PopupsContainer::PopupType::TUTORIAL_POPUP) {
            timeLimit -= dtSeconds;
        }
        const float left = std::max(timeLimit, 0.0f);
        // In spite of its name this holds tenths of a second, 0 to 9: 75.37 s gives 3.
        displayMiliseconds = static_cast<std::int32_t>(std::trunc(std::fmod(left * 10.0f, 10.0f)));
        displaySeconds = static_cast<std::int32_t>(std::trunc(left)) % 60;
        displayMinutes = static_cast<std::int32_t>(std::trunc(left)) / 60;
        if (engine::Label* label = tablet()) {
            label->setText(TimeText(timeLimit));
        }
        // Rounded up, so the second changes at whole values: 9.4 counts as 10, 9.0 as 9. A small
        // step past zero, such as -0.01, still gives 0 and so the zero sound.
        const auto c = static_cast<std::int32_t>(std::ceil(timeLimit));
        // Look and sound change once per second, not per frame. A prevTimeLimit of 0 means that no
        // second has been announced yet and lets the next one through.
        if (c < prevTimeLimit || prevTimeLimit == 0) {
            prevTimeLimit = c;
            TabletLook(c);
            if (data != nullptr) {
                // The bands are those of TabletLook; keep the two in step so that sound and colour
                // agree.
                if (c > 10 || c < 0) {
                    PlaySound(data->countdownTick);
                } else if (c >= 6) {
                    PlaySound(data->countdownAlert);
                } else if (c >= 1) {
                    PlaySound(data->coundownAlarm);
                } else {
                    PlaySound(data->coundownZero);
                }
            }
        }
        if (timeLimit <= 0.0f) {
            // The attack is only noted here; the return leaves it to a later frame, and the test
            // at the top drops it if the monster has died by then.
            monsterBlowsUp = monster != nullptr && monster->_hp > 0.0f;
            startCounter = false;
            return;
        }
    }
    if (startCounter && playMode == PlayMode::MOVE_LIMIT) {
        if (engine::Label* label = tablet()) {
            label->setText(std::to_string(moveLimit));
        }
        TabletLook(moveLimit);
        if (moveLimit <= 0 && monster != nullptr && monster->_hp > 0.0f) {
            monsterBlowsUp = true;
            startCounter = false;
            return;
        }
    }
    // A pending blow-up waits here until the battle is back in GAME_PLAYING, so it does not cut
    // into another animation.
    if (monsterBlowsUp && _gameState == GameState::GAME_PLAYING && monster != nullptr) {
        // Saved before the attack. ResurrectHero restores this health, and SpendMove reads a value
        // above 0 as a sign that a blow-up has taken place.
        lastMonsterHp = monster->_hp;
        _gameState = GameState::GAME_MONSTER_ANIMATING;
        monster->isFrozen(false);
        monster->meleeAttackPlay();
        monsterBlowsUp = false;
    }
}

bool GameSystem_SpecialMode::limitRunOut() const {
    return playMode == PlayMode::TIME_LIMIT ? timeLimit <= 0.0f : moveLimit <= 0;
}

// Moves against a frozen monster are free. Time missions lower moveLimit too, but limitRunOut
// looks at timeLimit there.
void GameSystem_SpecialMode::SpendMove() {
    Monster* monster = _monster.get();
    if (monster != nullptr && monster->isFrozen()) {
        return;
    }
    --moveLimit;
    // The limit ran out before and the monster survived its blow-up: every further move sets it
    // off again, so the limit never lapses.
    if (!startCounter && limitRunOut() && monster != nullptr && monster->_hp > 0.0f && lastMonsterHp > 0.0f) {
        monsterBlowsUp = true;
    }
}

void GameSystem_SpecialMode::updatePlayerAttack() {
    if (!isLimitMission()) {
        MainGameSystem::updatePlayerAttack();
        return;
    }
    playerAttack_->TakeSettledMove([this] {
        _gameState = GameState::GAME_PLAYING;
        hideShade();
        // Runs before the unfreeze below; the other way round, a move made against a frozen
        // monster would be charged.
        SpendMove();
        if (Monster* monster = _monster.get(); monster != nullptr && monster->_turn <= 1) {
            monster->_turn = 1;
            monster->isFrozen(false);
        }
    });
}

// The limit missions' answer to a hit: show the damage, then either let the monster die or charge
// the move and return to GAME_PLAYING. A killing blow returns early and costs no move.
void GameSystem_SpecialMode::PlayMonsterDamage() {
    if (!isLimitMission()) {
        MainGameSystem::PlayMonsterDamage();
        return;
    }
    Monster* monster = _monster.get();
    if (monster == nullptr) {
        return;
    }
    const std::string text = (isCritical ? "CRITICAL \n" : "") + PlainNumberText(_monsterGetDamage);
    ShowDamageLabel(text,
                    monster->gameObject().transform().localPosition() + engine::Vec3(0.0f, 100.0f, 0.0f),
                    kGreenLabel);
    // Cleared only after the label text has used it, so the next hit starts as a normal one.
    isCritical = false;
    updateUI();
    if (monster->_hp <= 0.0f) {
        RestoreMonsterShader();
        monster->SetAnimationSpeed(1.0f);
        _gameState = GameState::GAME_MONSTER_ANIMATING;
        monster->diePlay();
        return;
    }
    // The freeze ends here, before SpendMove is called, so the hit that ends it is charged as a
    // move.
    if (monster->_turn <= 0) {
        if (monster->isFrozen()) {
            monster->isFrozen(false);
            monster->idlePlay();
        }
        monster->_turn = 1;
        monster->_maxturn = 1;
    }
    // While the bus is animating, the hit neither costs a move nor changes the state.
    if (_gameState == GameState::GAME_BUS_ANIMATING) {
        return;
    }
    SpendMove();
    hideShade();
    _gameState = GameState::GAME_PLAYING;
}

void GameSystem_SpecialMode::RestoreLimitPoints() {
    MainGameSystem::RestoreLimitPoints();
    if (playMode == PlayMode::TIME_LIMIT) {
        timeLimit = std::min(timeLimit + kTimeRestore, kTimeLimit);
        // The restored time has a higher second than the last one announced. Going from 8 to 23 s
        // with 8 still stored, the tablet would keep its old look and stay silent until second 7.
        prevTimeLimit = 0;
    } else {
        moveLimit = std::min(moveLimit + kMoveRestore, kMoveLimit);
    }
}

void GameSystem_SpecialMode::ResurrectHero(int reviveValue) {
    MainGameSystem::ResurrectHero(reviveValue);
    if (!isLimitMission()) {
        return;
    }
    if (playMode == PlayMode::MOVE_LIMIT) {
        moveLimit = reviveValue * kMoveLimit < 2300 ? reviveValue * kMoveLimit / 100 : kMoveLimit;
    } else {
        // The revive value acts as a percentage of 90 seconds: 40 gives 36 s, 70 gives 63 s and
        // 100 gives 90 s, each capped at kTimeLimit.
        timeLimit = std::min(static_cast<float>(reviveValue * 90 / 100), kTimeLimit);
        prevTimeLimit = 0;
    }
    // The counter was stopped when the limit ran out; without this the new allowance would not be
    // watched.
    startCounter = true;
    if (Monster* monster = _monster.get()) {
        monster->gameObject().transform().setLocalPosition(
            spawnPoint(ui() != nullptr ? ui()->_kamikazeSpawnPoint : engine::ObjectHandle()));
        // The monster comes back with the health it had before its blow-up and plays its entry
        // again from the kamikaze spawn point.
        monster->_hp = lastMonsterHp;
        monster->entryPlay();
    }
}

// ---- survival spawning ----

engine::GameObject* GameSystem_SpecialMode::createMonster(int type) {
    if (playMode != PlayMode::SURVIVAL) {
        return MainGameSystem::createMonster(type);
    }
    return createSurvivalMonster();
}

engine::GameObject* GameSystem_SpecialMode::createSurvivalMonster() {
    // Attack state left by the previous monster is cleared before the next one is made, even if
    // the lookup below fails.
    hideShade();
    monsterAttacks = false;
    monsterTargets = false;
    monsterAttackIncr = 0;
    UIElements* elements = ui();
    if (elements != nullptr && elements->_monsterBlock) {
        elements->_monsterBlock->setFillAmount(0.0f);
    }
    // monsterIdSurvival counts from 1, so id 1 is record 0. An id of 0 would wrap to a huge index;
    // the test below catches it before the collection is read.
    const auto index = static_cast<std::size_t>(monsterIdSurvival - 1);
    if (monsterIdSurvival < 1 || index >= monsterCollection.monsters.size()) {
        engine::logError() << "survival: no monster " << monsterIdSurvival << " in MonsterCollection";
        return nullptr;
    }
    const MonsterCollection::MonsterContainer& record = monsterCollection.monsters[index];
    const engine::Vec3 spawn =
        spawnPoint(elements != nullptr ? elements->_monsterSpawnPoint : engine::ObjectHandle());
    engine::GameObject* object = engine()
                                     .instantiate("Prefab/Monsters/" + record.PrefabName, panelCharacters(),
                                                  spawn + engine::Vec3(0.0f, 0.0f, zIndexMonster))
                                     .get();
    Monster* monster = object != nullptr ? object->getComponent<Monster>() : nullptr;
    // An object without a Monster component is returned as it is, with no HUD, relays or place in
    // _monsters.
    if (monster == nullptr) {
        return object;
    }
    _monster = monster;
    monster->hud = MonsterHud();
    monster->startSpecialInit = true;
    monster->specialEnemy = record;
    monster->monsterRankSurvival = monsterRankSurvival;
    BindMonsterRelays(*monster);
    // Started last, when the HUD, the record, the rank and the relays are in place.
    monster->entryPlay();
    // The hatch opens for the first monster only; isLevelStarted blocks it for the later ones.
    if (!isLevelStarted) {
        if (elements != nullptr && elements->_hatch) {
            elements->_hatch->animator().setBool("start", true);
        }
        isLevelStarted = true;
    }
    _monsters.emplace_back(monster);
    // The list is in spawn order, so the front is the oldest. Its entry is removed even if the
    // monster is already gone, which keeps the list within kSurvivalMonstersOnScreen.
    if (_monsters.size() > kSurvivalMonstersOnScreen) {
        if (Monster* oldest = _monsters.front().get()) {
            world().destroy(oldest->gameObject());
        }
        _monsters.erase(_monsters.begin());
    }
    if (!monster->talkAudio.empty()) {
        // Up to stage 1 the first line waits kFirstTalkDelay, 1 s; from stage 2 on it plays at
        // once.
        if (_currentStage < 2) {
            monster->startRoutine(
                monster->PlaySingleShotDelayed(monster->talkAudio.front(), kFirstTalkDelay));
        } else {
            monster->PlaySingleShot(monster->talkAudio.front());
        }
    }
    return object;
}
