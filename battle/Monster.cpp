/*
 * Turns a rank and a stat line into one enemy's health, attack points and power, shows them on the
 * battle screen and plays the enemy's animations. Nothing is loaded until a start flag is set:
 * update() sees the flag and runs the wave or the survival load once. Both loads end in
 * LoadParameters, which stores the numbers first and then draws the screen from them. From then on
 * update() keeps the power gauge blinking or still. The play methods share overridePlaying, which
 * decides whether an entry animation may still run. FillTemplate builds the object that all of
 * this works on.
 */
#include "battle/Monster.hpp"

#include <array>

#include "battle/MainGameSystem.hpp"

#include "core/EnumText.hpp"
#include "core/Extensions.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/PlayerPrefs.hpp"
#include "engine/components/material_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/core/world.hpp"
#include "engine/localization/localization.hpp"
#include "engine/util/random.hpp"

namespace {

// Replaces the computed melee points in a limit mission. The highest computed value is 4220: a
// blast kind with the BOSS line at rank 50, 422 times ten.
constexpr float kLimitMissionMeleePoints = 999999.0f;
// The glow of a frozen monster, in 8-bit channels.
constexpr engine::Rgba kFrozenGlow{0, 75, 223, 255};

// In these two modes a wave load overrides the melee points and puts on the anvil skin.
bool IsLimitMission(PlayMode mode) {
    return mode == PlayMode::TIME_LIMIT || mode == PlayMode::MOVE_LIMIT;
}

// Null when the object has no material component, so callers check before they touch the shader.
engine::Material* MaterialOf(engine::GameObject& object) {
    auto* material = object.getComponent<engine::MaterialComponent>();
    return material != nullptr ? &material->material() : nullptr;
}

}  // namespace

// Each value is a base plus a fixed gain per rank above 1. At rank 10 n is 9, so a BASIC monster
// gets 270 + 144 * 9 = 1566 health and 74 melee points, a BOSS 3285 health, 102 melee and 60 range
// points. The range value stays 0 for other types than BOSS.
StatParameters Monster::GetMonsterParameters(std::int32_t rank, MonsterType type) {
    // Rank 1 gives the bare base values. A rank of 0 or below counts as 50 too, so a bad rank
    // yields the strongest monster, not the weakest.
    const auto n = static_cast<float>(rank >= 1 && rank <= 50 ? rank - 1 : 49);
    float health = 270.0f + 144.0f * n;
    float melee = 20.0f + 6.0f * n;
    float range = 0.0f;
    if (type == MonsterType::MIDDLE) {
        health = 459.0f + 244.0f * n;
        melee = 30.0f + 7.0f * n;
    } else if (type == MonsterType::BOSS) {
        health = 567.0f + 302.0f * n;
        melee = 30.0f + 8.0f * n;
        range = 15.0f + 5.0f * n;
    }
    return StatParameters{{"health", health}, {"meleeAttack", melee}, {"rangeAttack", range}};
}

bool Monster::IsBlastKind(Name name) {
    return name == Name::FISHERMAN || name == Name::KAMIKAZE;
}

// BUTCHER, PROFESSOR and SPITTLE throw a projectile that lands later, while the shots of COP and
// MARINE hit at once; MonsterAttack::IsProjectileKind makes that split.
bool Monster::IsRangedKind(Name name) {
    return name == Name::BUTCHER || name == Name::COP || name == Name::MARINE || name == Name::PROFESSOR ||
           name == Name::SPITTLE;
}

void Monster::awake() {
    BattleActor::awake();
}

// Puts on the same shader that isFrozen(false) goes back to.
void Monster::start() {
    if (engine::Material* material = MaterialOf(gameObject())) {
        material->setShader(engine::Material::kSkeletonShader);
    }
    initialize();
}

// The spawner may play the entry before the monster's first frame; binding then takes the manager.
void Monster::onBound() {
    LM = &LevelManager::Instance();
}

void Monster::update(float) {
    // The isInit flag matters because a load sets _hp to its starting value: running it again in
    // mid-battle would heal the monster.
    if (startInit && !isInit) {
        InitializeMonsterParameters();
    }
    if (startSpecialInit && !isSpecialInit) {
        InitializeSpecialMonsterParameters();
    }
    // Checked after the loads, so a monster loaded in this frame already has its own block colour
    // and maximum here.
    if (_monsterBlock != PowerStrikePower::NONE) {
        UpdatePowerBlink();
    }
}

// Reads `enemy`, which must be filled before startInit is set.
void Monster::InitializeMonsterParameters() {
    // The braces fill Source by position, so their order must follow its fields: rank, type,
    // power, power block count, block, block maximum.
    LoadParameters({enemy.Rank, enemy.Type, enemy.MonsterPower, enemy.PowerBlocksNum, enemy.MonsterBlock,
                    enemy.BlockMaxValue},
                   true);
    isInit = true;
}

// Unlike the wave load, this takes the rank from monsterRankSurvival and not from the entry.
void Monster::InitializeSpecialMonsterParameters() {
    // LoadParameters writes _tempPower only for a DAMAGE monster that is no BOSS, so a value from
    // before would otherwise survive the load.
    _tempPower = MonsterPower::NONE;
    LoadParameters({monsterRankSurvival, specialEnemy.Type, specialEnemy.MonsterPower,
                    specialEnemy.PowerBlocksNum, specialEnemy.MonsterBlock, specialEnemy.BlockMaxValue},
                   false);
    isSpecialInit = true;
}

// Stores stats and power before the two show methods run, since those read the fields and not
// `source`. waveLoad turns on the rules that belong to missions: the reduced starting health and
// the limit mission override.
void Monster::LoadParameters(const Source& source, bool waveLoad) {
    if (engine::AudioSourceComponent* sound = audio.get()) {
        sound->source().setVolume(PlayerPrefs::GetFloat("sfxVolume", 1.0f));
    }
    const LevelManager* manager = LM.get();
    // A survival load skips the mode lookup altogether and so can never become a limit mission.
    const bool limitMission = waveLoad && IsLimitMission(MissionPlayMode());

    StatParameters stats = GetMonsterParameters(source.rank, source.type);
    _rank = source.rank;
    _maxhp = stats["health"];
    _hp = stats["health"];
    // The first three missions start their monsters with the health bar at 80 %.
    if (waveLoad && manager != nullptr && manager->currentLevel <= 3) {
        // _maxhp keeps the full value: a BASIC monster of rank 1 starts with 216 of 270.
        _hp = stats["health"] * 80.0f / 100.0f;
    }
    // A BASIC blast monster of rank 1 gets 200 points where other kinds get 20.
    _meleeAtackPoint = stats["meleeAttack"] * (IsBlastKind(_name) ? 10.0f : 1.0f);
    // Comes after the tenfold rule so that it replaces that result as well.
    if (limitMission) {
        _meleeAtackPoint = kLimitMissionMeleePoints;
    }
    // Even a ranged kind gets 0 here unless its stat line is BOSS, the only one with range points.
    if (IsRangedKind(_name)) {
        _rangedAttackPoint = stats["rangeAttack"];
    }

    _monsterPower = source.power;
    _powerBlocksNum = source.powerBlocksNum;
    _monsterBlock = source.block;
    _monsterBlockMax = source.blockMax;
    // DAMAGE is not used while walking, so such a monster draws one of four other powers for its
    // steps. NONE is among them, so the draw may leave it without a walking power.
    if (_monsterPower == MonsterPower::DAMAGE && source.type != MonsterType::BOSS) {
        static constexpr std::array<MonsterPower, 4> kWalkingPowers{
            MonsterPower::CHAINED, MonsterPower::DIRTY, MonsterPower::HEAL, MonsterPower::NONE};
        // The 4 must match the size of kWalkingPowers, because the draw is used as an index
        // without a check.
        const std::int32_t draw = engine::RandomStreams::stream("battle.monster").range(0, 4);
        _tempPower = kWalkingPowers[static_cast<std::size_t>(draw)];
    }
    ShowPowerOnScreen();
    if (limitMission) {
        ChangeSkin("anvil");
    }
    ShowOnScreen();
}

PlayMode Monster::MissionPlayMode() {
    // The scene's controller knows the mission's mode from its level record; without one (a
    // scene that only shows actors) the mode the map chose stands in.
    if (const MainGameSystem* controller = engine::findComponent<MainGameSystem>(world())) {
        return controller->playMode;
    }
    // With no manager either, the mission counts as NORMAL and the computed melee points stand.
    const LevelManager* manager = LM.get();
    return manager != nullptr ? manager->missionPlayMode : PlayMode::NORMAL;
}

// Gauge and icon are shown and hidden through their parents, so the frame around each goes with
// it.
void Monster::ShowPowerOnScreen() {
    engine::Sprite* gauge = hud.powerGauge.get();
    engine::Sprite* icon = hud.powerIcon.get();
    engine::GameObject* gaugeParent = gauge != nullptr ? gauge->gameObject().parent() : nullptr;
    engine::GameObject* iconParent = icon != nullptr ? icon->gameObject().parent() : nullptr;
    // Both parents are switched off explicitly, so a gauge that was visible before does not stay
    // on the screen.
    if (_monsterBlock == PowerStrikePower::NONE) {
        for (engine::GameObject* parent : {gaugeParent, iconParent}) {
            if (parent != nullptr) {
                parent->setActive(false);
            }
        }
        return;
    }
    // Sprite names are built from the enum name: "_ps" is added for the gauge and "_ps_gs" for the
    // "empty" picture in the same parent. Renaming an enum value therefore needs matching sprites.
    const std::string colour = EnumLowerName(_monsterBlock);
    if (gauge != nullptr) {
        gauge->setSpriteName(colour + "_ps");
        if (gaugeParent != nullptr) {
            if (engine::GameObject* empty = Extensions::Search(gaugeParent, "empty")) {
                if (auto* back = empty->getComponent<engine::Sprite>()) {
                    back->setSpriteName(colour + "_ps_gs");
                }
            }
            gaugeParent->setActive(true);
        }
    }
    if (icon != nullptr) {
        // The width is set along with each picture because the same sprite is reused: after the 51
        // wide "scull" a 60 wide icon would otherwise stay too narrow.
        switch (_monsterPower) {
            case MonsterPower::DIRTY:
                icon->setSpriteName("slime");
                icon->setWidth(60);
                break;
            case MonsterPower::CHAINED:
                icon->setSpriteName("chain");
                icon->setWidth(60);
                break;
            case MonsterPower::FIXED:
                icon->setSpriteName("block_fixed");
                icon->setWidth(60);
                break;
            case MonsterPower::HEAL:
                icon->setSpriteName("heart");
                icon->setWidth(60);
                break;
            case MonsterPower::DAMAGE:
                icon->setSpriteName("scull");
                icon->setWidth(51);
                break;
            case MonsterPower::NONE:
                break;
        }
        if (iconParent != nullptr) {
            iconParent->setActive(true);
        }
    }
}

void Monster::ShowOnScreen() {
    if (NumberLabel* rankLabel = hud.rankLabel.get()) {
        rankLabel->setNumberTo(_rank, 10, "", false);
    }
    // One string serves as the avatar's sprite name and as the localization key; without the
    // localization service it is shown as it is.
    const std::string kind = EnumLowerName(_name);
    for (const auto& avatar : {hud.avatar, hud.avatarBack}) {
        if (engine::Sprite* sprite = avatar.get()) {
            sprite->setSpriteName(kind);
            sprite->setEnabled(true);
        }
    }
    if (engine::Label* label = hud.name.get()) {
        const engine::Localization* texts = engine().service<engine::Localization>();
        label->setText(texts != nullptr ? texts->get(kind) : kind);
    }
}

// Acts only on a change, with isPowerBlinking as its memory. With a maximum of 5, a charge of 7 is
// cut to 5 and starts the pulse once; later frames do nothing until the charge drops below 5,
// which stops it.
void Monster::UpdatePowerBlink() {
    // The start test below compares for equality, so an overshoot must be cut back first.
    if (_monsterBlockCurrent > _monsterBlockMax) {
        _monsterBlockCurrent = _monsterBlockMax;
    }
    engine::Sprite* gauge = hud.powerGauge.get();
    engine::GameObject* parent = gauge != nullptr ? gauge->gameObject().parent() : nullptr;
    if (_monsterBlockCurrent == _monsterBlockMax && !isPowerBlinking) {
        if (parent != nullptr) {
            engine()
                .tweens()
                .scaleLocal(*parent, {1.1f, 1.1f, 1.1f}, 0.5f)
                .setEase(engine::Ease::InOutSine)
                .setLoops(-1, engine::LoopMode::PingPong);
        }
        if (gauge != nullptr) {
            gauge->setFillAmount(1.0f);
        }
        isPowerBlinking = true;
    } else if (_monsterBlockCurrent < _monsterBlockMax && isPowerBlinking) {
        isPowerBlinking = false;
        if (gauge != nullptr) {
            gauge->setFillAmount(0.0f);
        }
        if (parent != nullptr) {
            // The tween loops without end and can stop anywhere between scale 1 and 1.1, so it is
            // cancelled before the scale is set back.
            engine().tweens().cancelAll(*parent);
            parent->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
}

// The flag is stored first, so it holds even for an object without a material. MonsterAttack reads
// it to suspend radiation.
void Monster::isFrozen(bool frozen) {
    _isFrozen = frozen;
    engine::Material* material = MaterialOf(gameObject());
    if (frozen) {
        if (material != nullptr) {
            const LevelManager* manager = LM.get();
            const LevelData* battle = manager != nullptr ? manager->levelData.get() : nullptr;
            // Without level data the shader stays as it is and only the glow colour is set.
            if (battle != nullptr) {
                material->setShader(battle->specialShader);
            }
            material->setColor("_EmisColor", kFrozenGlow);
        }
        SetOwnEffects(false);
        stopBloodNow();
        return;
    }
    if (material != nullptr) {
        material->setShader(engine::Material::kSkeletonShader);
    }
    SetOwnEffects(true);
    // idlePlay() also sets the animation speed back to 1.
    idlePlay();
}

void Monster::SetOwnEffects(bool playing) {
    if (_name != Name::BURNED && _name != Name::SPITTLE) {
        return;
    }
    for (const auto& effect : ownEffects) {
        if (engine::ParticleSystemComponent* particles = effect.get()) {
            playing ? particles->play() : particles->stop();
        }
    }
}

// Idle, walk, attack and death clear overridePlaying, so an entry requested after one of them does
// not cut it off.
void Monster::entryPlay() {
    if (overridePlaying) {
        playOnceThenLoop("entry", "idle");
    }
}

void Monster::idlePlay() {
    SetAnimationSpeed(1.0f);
    playLoop("idle");
    overridePlaying = false;
}

void Monster::walkPlay() {
    startRoutine(StopBloodEffect(0.5f));
    playLoop("walk");
    if (engine::SkeletonAnimation* player = skeleton()) {
        // Must follow playLoop, because the duration is that of the animation now playing.
        walkAnimDur = player->currentDuration();
    }
    overridePlaying = false;
}

void Monster::meleeAttackPlay() {
    // A blast kind has no idle to return to: the hit of this attack sets its health to 0 in
    // MonsterAttack::BlowUp.
    if (IsBlastKind(_name)) {
        playOnce("melee_attack");
    } else {
        playOnceThenLoop("melee_attack", "idle");
    }
    overridePlaying = false;
}

void Monster::rangeAttackPlay() {
    playOnceThenLoop("range_attack", "idle");
    overridePlaying = false;
}

void Monster::attackedPlay(bool thenIdle, bool playSound) {
    SetAnimationSpeed(1.0f);
    // Reads the health at the time of the call, so callers subtract the damage first; a monster at
    // 0 or below then stays silent here.
    if (!isPlaying(hurtAudio) && playSound && _hp > 0.0f) {
        startRoutine(PlaySingleShotDelayed(hurtAudio, 0.1f));
    }
    if (thenIdle) {
        playOnceThenLoop("hurt", "idle");
    } else {
        playLoop("hurt");
    }
    startRoutine(StopBloodEffect(0.5f));
    startBlood();
}

// Changes neither _hp nor the game state; the caller sets those.
void Monster::diePlay() {
    PlaySingleShot(dieAudio);
    startRoutine(StopBloodEffect(0.5f));
    SetAnimationSpeed(1.0f);
    playOnce("die");
    overridePlaying = false;
}

void Monster::FlipSkeleton() {
    if (engine::SkeletonAnimation* player = skeleton()) {
        // Sets the flip and does not toggle it, so a second call changes nothing. The vertical
        // flip is kept.
        player->setFlip(true, player->flipY());
    }
}

// The skeleton and the audio source are added before the Monster, so both are in place when it
// joins the object.
void Monster::FillTemplate(engine::GameObject& root, const std::string& templatePath, Name name) {
    root.addComponent<engine::SkeletonAnimationComponent>(templatePath);
    root.addComponent<engine::AudioSourceComponent>();
    engine::World& world = root.world();
    engine::GameObject& hitPoint = world.createObject("HitPoint", &root);
    hitPoint.transform().setLocalPosition({0.0f, 90.0f, 0.0f});
    engine::GameObject& shootPoint = world.createObject("ShootPoint", &root);
    // Projectiles start here, to the left of the monster and above its hit point.
    shootPoint.transform().setLocalPosition({-50.0f, 110.0f, 0.0f});
    engine::GameObject& blood = world.createObject("Blood", &root);
    blood.transform().setLocalPosition({0.0f, 100.0f, 0.0f});
    engine::ParticleSystemSettings bloodLook;
    bloodLook.startColor = engine::MaterialColor{0.45f, 0.6f, 0.1f, 1.0f};
    // Keeps bleeding until stopped: a hurt without return to idle lasts until idle or death.
    bloodLook.loop = true;
    auto& bloodFx = blood.addComponent<engine::ParticleSystemComponent>(bloodLook);

    Monster& actor = root.addComponent<Monster>();
    actor._name = name;
    actor._hitPointPos = hitPoint.handle();
    actor._shootPointPos = shootPoint.handle();
    actor.slapFX = &bloodFx;
    // BUTCHER gets "butcher_hurt", "butcher_melee" and "butcher_range"; a kind that is not ranged,
    // such as FARMER, gets an empty range clip.
    const std::string kind = EnumLowerName(name);
    actor.hurtAudio = kind + "_hurt";
    actor.dieAudio = kind + "_die";
    actor.tombstoneAudio = "tombstone";
    actor.meleeAttackAudio = kind + "_melee";
    actor.rangeAttackAudio = IsRangedKind(name) ? kind + "_range" : std::string();
    actor.talkAudio = {kind + "_talk1", kind + "_talk2", kind + "_talk3"};

    const int ownEffectCount = name == Name::BURNED ? 2 : name == Name::SPITTLE ? 1 : 0;
    for (int i = 0; i < ownEffectCount; ++i) {
        engine::GameObject& effect = world.createObject("Effect" + std::to_string(i + 1), &root);
        // The effects are stacked: the first at height 60, BURNED's second at 100.
        effect.transform().setLocalPosition({0.0f, 60.0f + 40.0f * static_cast<float>(i), 0.0f});
        engine::ParticleSystemSettings look;
        look.loop = true;
        look.emissionCount = 6;
        look.startColor = name == Name::BURNED ? engine::MaterialColor{1.0f, 0.5f, 0.1f, 0.8f}
                                               : engine::MaterialColor{0.6f, 0.8f, 0.3f, 0.8f};
        actor.ownEffects.push_back(&effect.addComponent<engine::ParticleSystemComponent>(look, true));
    }
}
