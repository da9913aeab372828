// The controller's actors: creating the bus, the hero and each wave's monster, moving objects with
// the arrival dispatch by tag, and the health display.

#include <algorithm>
#include <cmath>

#include "battle/Bus.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "battle/UIElements.hpp"
#include "battle/Wall.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/Extensions.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/NumberLabel.hpp"
#include "engine/components/material_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace {

// Added to the hero's spawn point in createBus, so the bus enters from beside the hero's place: a
// spawn of (100, 50, 0) puts it at (-600, -22, -3).
constexpr engine::Vec3 kBusOffset{-700.0f, -72.0f, -3.0f};
constexpr float kFirstTalkDelay = 1.0f;
constexpr float kHatchSlideDelay = 0.1f;

// The health display of one actor: a negative health is clamped to 0, the number shows its whole
// part, the bars fill to health / maximum (empty when the maximum is not positive).
void showHealth(float& hp, float maxhp, NumberLabel* label, engine::Sprite* bar, engine::Sprite* avatar) {
    // `hp` is a reference to the actor's own field, so the clamp changes the actor's health itself
    // and not only what is shown.
    if (hp < 0.0f) {
        hp = 0.0f;
    }
    if (label != nullptr) {
        // Truncation drops the fraction: 99.7 shows 99, and 0.6 shows 0 while the bars still hold
        // a sliver, since they use the untruncated value.
        label->setNumberTo(static_cast<std::int32_t>(std::trunc(hp)), 10, "", false);
    }
    // 30 of 120 health gives 0.25. The test on the maximum avoids dividing by zero for an actor
    // whose parameters are not loaded.
    const float fill = maxhp > 0.0f ? hp / maxhp : 0.0f;
    for (engine::Sprite* sprite : {bar, avatar}) {
        if (sprite != nullptr) {
            sprite->setFillAmount(fill);
        }
    }
}

// The screen widgets an actor fills when it loads its parameters.
ActorHud heroHud(const UIElements* ui) {
    ActorHud hud;
    if (ui != nullptr) {
        hud.avatar = ui->_UI_PlayerAvatar;
        hud.avatarBack = ui->_UI_PlayerAvatarBack;
        hud.name = ui->_PlayerName;
        hud.rankLabel = ui->_heroRankLabel;
    }
    return hud;
}

// Besides the widgets both actors have, the monster's set carries its power gauge and power icon.
// Without a battle screen every entry keeps its default.
ActorHud monsterHud(const UIElements* ui) {
    ActorHud hud;
    if (ui != nullptr) {
        hud.avatar = ui->_UI_MonsterAvatar;
        hud.avatarBack = ui->_UI_MonsterAvatarBack;
        hud.name = ui->_MonsterName;
        hud.rankLabel = ui->_monsterRankLabel;
        hud.powerGauge = ui->_monsterBlock;
        hud.powerIcon = ui->_monsterPower;
    }
    return hud;
}

void stopSound(BattleActor& actor) {
    if (auto* source = actor.audio.get()) {
        source->source().stop();
    }
}

}  // namespace

ActorHud MainGameSystem::MonsterHud() const {
    return monsterHud(ui());
}

bool MainGameSystem::hasHero() const {
    return _hero.valid();
}

bool MainGameSystem::hasMonster() const {
    return _monster.valid();
}

bool MainGameSystem::hasBus() const {
    return _bus.valid();
}

// Makes the bus at an offset from the hero's spawn point and wires its animation events to the
// controller. If the template or its Bus component is missing, `_bus` is left as it was and no
// relay is set.
engine::GameObject* MainGameSystem::createBus() {
    const engine::Vec3 spawn = spawnPoint(ui() != nullptr ? ui()->_heroSpawnPoint : engine::ObjectHandle());
    engine::GameObject* object =
        engine().instantiate("Prefab/Bus", panelCharacters(), spawn + kBusOffset).get();
    Bus* bus = object != nullptr ? object->getComponent<Bus>() : nullptr;
    if (bus == nullptr) {
        return object;
    }
    _bus = bus;
    // The relays hold a checked reference instead of `this`, so an event that comes after the
    // controller is gone does nothing.
    auto self = refAs<MainGameSystem>();
    bus->Finish = [self](const std::string& type) {
        if (self)
            self->OnFinishedBusAnim(type);
    };
    bus->Started = [self](const std::string& type) {
        if (self)
            self->OnStartedBusAnim(type);
    };
    bus->EventDone = [self](const std::string& type, const std::string& state) {
        if (self)
            self->OnEventBusAnim(type, state);
    };
    // Looks the monster up at each call. A reference taken here would go stale, because `_monster`
    // changes with every wave.
    bus->currentMonster = [self]() -> engine::ComponentRef<Monster> {
        return self ? self->_monster : engine::ComponentRef<Monster>();
    };
    bus->lastPowerStrike = EncryptedPlayerPrefs::GetString("power_strike", "minigun");
    bus->startInit = true;
    // The stored strike name doubles as the bus's skin name; with nothing stored that is
    // "minigun".
    bus->ChangeSkin(bus->lastPowerStrike);
    bus->idlePlay();
    // The idle animation is chosen first and then held at speed 0, so the bus stands still until
    // its speed is set again.
    bus->SetAnimationSpeed(0.0f);
    return object;
}

engine::GameObject* MainGameSystem::createHero(int) {
    // Comes before the check for an existing hero, so a repeated call still takes the shade away
    // although it creates nothing.
    hideShade();
    if (Hero* existing = _hero.get()) {
        return &existing->gameObject();
    }
    const std::string heroName = EncryptedPlayerPrefs::GetString("active_hero", "bob");
    const engine::Vec3 spawn = spawnPoint(ui() != nullptr ? ui()->_heroSpawnPoint : engine::ObjectHandle());
    // A stored name that is no hero's plays BOB rather than leaving the battle without a hero.
    engine::GameObject* object =
        engine().instantiate(LevelManager::HeroTemplatePath(heroName), panelCharacters(), spawn).get();
    Hero* hero = object != nullptr ? object->getComponent<Hero>() : nullptr;
    if (hero == nullptr) {
        return object;
    }
    // The correction belongs to the hero component and is known only once the object exists, so
    // the hero is made at the plain spawn point and then moved.
    object->transform().setLocalPosition(spawn + hero->posCorrection + engine::Vec3(0.0f, 0.0f, zIndexHero));
    _hero = hero;
    // The widgets are handed over before initialisation is requested, so they are in place when
    // the hero loads its parameters.
    hero->hud = heroHud(ui());
    hero->startInit = true;
    auto self = refAs<MainGameSystem>();
    hero->Finish = [self](const std::string& type) {
        if (self)
            self->OnFinishedHeroAnim(type);
    };
    hero->Started = [self](const std::string& type) {
        if (self)
            self->OnStartedHeroAnim(type);
    };
    hero->EventDone = [self](const std::string& type, const std::string& state) {
        if (self)
            self->OnEventHeroAnim(type, state);
    };
    return object;
}

engine::GameObject* MainGameSystem::createMonster(int type) {
    hideShade();
    // The turn state and the power gauge are reset before `type` is checked, so nothing of the
    // last monster's attack carries over even when no new monster can be made.
    monsterAttacks = false;
    monsterTargets = false;
    monsterAttackIncr = 0;
    UIElements* elements = ui();
    if (elements != nullptr && elements->_monsterBlock) {
        elements->_monsterBlock->setFillAmount(0.0f);
    }
    // With three enemies, types 0 to 2 pass; 3 or -1 is logged and returns nullptr, leaving
    // `_monster` unchanged.
    if (type < 0 || static_cast<std::size_t>(type) >= levelContainer.enemies.size()) {
        engine::logError() << "battle: level " << levelContainer.Name << " has no enemy " << type;
        return nullptr;
    }
    const LevelCollection::Enemy& enemy = levelContainer.enemies[static_cast<std::size_t>(type)];
    // Limit missions use a spawn point of their own, and their monster begins at step 5.
    const bool limit = playMode == PlayMode::TIME_LIMIT || playMode == PlayMode::MOVE_LIMIT;
    const engine::Vec3 spawn = spawnPoint(
        elements == nullptr ? engine::ObjectHandle()
                            : (limit ? elements->_kamikazeSpawnPoint : elements->_monsterSpawnPoint));
    engine::GameObject* object = engine()
                                     .instantiate("Prefab/Monsters/" + enemy.PrefabName, panelCharacters(),
                                                  spawn + engine::Vec3(0.0f, 0.0f, zIndexMonster))
                                     .get();
    Monster* monster = object != nullptr ? object->getComponent<Monster>() : nullptr;
    if (monster == nullptr) {
        return object;
    }
    _monster = monster;
    if (limit) {
        monster->_currentStep = 5;
    }
    monster->hud = monsterHud(elements);
    monster->startInit = true;
    // The queue counts from 1 while `type` counts from 0, so the first enemy gets order 1.
    monster->queueOrder = type + 1;
    monster->enemy = enemy;
    // Order matters: the relays pass events only for the monster in `_monster`, so that is set
    // first, and they are bound before the entry animation so that no event it raises is lost.
    BindMonsterRelays(*monster);
    monster->entryPlay();

    // Runs for the first monster only. The hatch animation starts at once and its sliding sound
    // 0.1 s later; the flag then keeps later waves from repeating both.
    if (!isLevelStarted) {
        if (LM && LM->levelData) {
            PlaySoundDelayed(LM->levelData->hatchConcreteSlide, kHatchSlideDelay);
        }
        if (elements != nullptr && elements->_hatch) {
            elements->_hatch->animator().setBool("start", true);
        }
        isLevelStarted = true;
    }
    // A new monster puts this hero back to her ranged skin. With the chainsaw as melee weapon the
    // idle, hurt and die animations also switch to the throwing set, and idlePlay comes last so
    // that it runs with the new names in place. A hero not yet initialised is left alone.
    if (Hero* hero = _hero.get(); hero != nullptr && hero->_name == HeroName::CRASHGIRL && hero->isInit) {
        hero->ChangeSkin(hero->weaponRange);
        if (hero->weaponMelee == "chainsaw") {
            hero->IDLE_ANIM = "throw_idle";
            hero->HURT_ANIM = "throw_hurt";
            hero->DIE_ANIM = "throw_die";
        }
        stopSound(*hero);
        hero->idlePlay();
    }
    if (!monster->talkAudio.empty()) {
        // Up to the first wave the talk waits 1 s; from wave 2 on it plays immediately.
        if (_currentStage < 2) {
            monster->startRoutine(
                monster->PlaySingleShotDelayed(monster->talkAudio.front(), kFirstTalkDelay));
        } else {
            monster->PlaySingleShot(monster->talkAudio.front());
        }
    }
    return object;
}

void MainGameSystem::BindMonsterRelays(Monster& monster) {
    auto self = refAs<MainGameSystem>();
    // Each relay remembers its own monster and compares it with `_monster` when the event arrives.
    // Nothing has to be unbound at a wave change: once B is current, a late Finish from A is
    // dropped.
    const engine::ComponentRef<Monster> bound = &monster;
    monster.Finish = [self, bound](const std::string& animation) {
        if (self && self->_monster == bound)
            self->OnFinishedMonsterAnim(animation);
    };
    monster.Started = [self, bound](const std::string& animation) {
        if (self && self->_monster == bound)
            self->OnStartedMonsterAnim(animation);
    };
    monster.EventDone = [self, bound](const std::string& animation, const std::string& state) {
        if (self && self->_monster == bound)
            self->OnEventMonsterAnim(animation, state);
    };
}

void MainGameSystem::SetIdleDelayAfter(float seconds) {
    const engine::ComponentRef<Monster> scheduledFor = _monster;
    auto self = refAs<MainGameSystem>();
    engine().delayedCalls().schedule(self, "SetIdleDelay", seconds, [self, scheduledFor] {
        // The validity test is needed besides the comparison: if there was no monster at
        // scheduling time and there is none now, the two empty references could match.
        if (self && scheduledFor.valid() && self->_monster == scheduledFor) {
            self->SetIdleDelay();
        }
    });
}

void MainGameSystem::RestoreMonsterShaderAfter(float seconds) {
    const engine::ComponentRef<Monster> scheduledFor = _monster;
    auto self = refAs<MainGameSystem>();
    // Guarded like the idle call above, so a delay that outlasts its monster cannot change the
    // shader of the next one.
    engine().delayedCalls().schedule(self, "RestoreMonsterShader", seconds, [self, scheduledFor] {
        if (self && scheduledFor.valid() && self->_monster == scheduledFor) {
            self->RestoreMonsterShader();
        }
    });
}

void MainGameSystem::SetIdleDelay() {
    if (Monster* monster = _monster.get()) {
        monster->idlePlay();
    }
}

void MainGameSystem::RestoreMonsterShader() {
    if (Monster* monster = _monster.get()) {
        if (auto* material = monster->gameObject().getComponent<engine::MaterialComponent>()) {
            // Sets the fixed skeleton shader; the shader in use before an effect is not remembered
            // anywhere here.
            material->material().setShader(engine::Material::kSkeletonShader);
        }
    }
}

// An absent actor is skipped, so its widgets keep the last values shown, for instance between
// waves.
void MainGameSystem::updateUI() {
    UIElements* elements = ui();
    if (elements == nullptr) {
        return;
    }
    if (Monster* monster = _monster.get()) {
        showHealth(monster->_hp, monster->_maxhp, elements->_monsterHpLabel.get(),
                   elements->_UI_MonsterHP.get(), elements->_UI_MonsterAvatar.get());
    }
    if (Hero* hero = _hero.get()) {
        showHealth(hero->_hp, hero->_maxhp, elements->_heroHpLabel.get(), elements->_UI_PlayerHP.get(),
                   elements->_UI_PlayerAvatar.get());
    }
}

void MainGameSystem::MoveGameobjectToPosition(engine::GameObject& go, engine::Vec3 newPos, float time,
                                              float delay) {
    auto self = refAs<MainGameSystem>();
    // The start position is read now, before `delay` has passed, and the controller runs the
    // routine, not the moved object.
    startRoutine(Extensions::SmoothMove(&go, go.transform().localPosition(), newPos, time, delay,
                                        [self](engine::GameObject& moved) {
                                            if (self)
                                                self->OnFinishedMovingObject(moved);
                                        }));
}

std::optional<int> MainGameSystem::ArrivalTagValue(std::string_view tag) {
    // A tag's place in this table is its value, and the switch in OnFinishedMovingObject relies on
    // it. Reordering the entries would send arrivals to the wrong handler.
    static constexpr std::string_view tags[] = {"Monster", "Bus",    "Missile", "Smoke",       "Meatball",
                                                "Spit",    "Liquid", "Arrow",   "BlockExplode"};
    for (int value = 0; value < static_cast<int>(std::size(tags)); ++value) {
        if (tags[value] == tag) {
            return value;
        }
    }
    return std::nullopt;
}

void MainGameSystem::OnFinishedMovingObject(engine::GameObject& go) {
    const std::optional<int> value = ArrivalTagValue(go.tag());
    // An object with any other tag simply ends its move, with no further effect.
    if (!value) {
        return;
    }
    switch (*value) {
        case 0:
            OnMonsterStepEnded(go);
            break;
        case 1:
            OnBusArrived(go);
            break;
        case 2:
            OnMissileArrived(go);
            break;
        case 3:
            OnSmokeArrived(go);
            break;
        // Meatball, Spit and Liquid share one handler, which receives the value to tell them
        // apart.
        case 4:
        case 5:
        case 6:
            OnMonsterProjectileArrived(go, *value);
            break;
        case 7:
            OnArrowArrived(go);
            break;
        // Only 8, BlockExplode, gets here, as unknown tags have already returned. A tag added to
        // the table would also land here until it has its own case.
        default:
            OnBlockExplodeArrived(go);
            break;
    }
}
