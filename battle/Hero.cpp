/*
 * Turns a hero's saved progress into battle values and plays the hero's animations, sounds and
 * blood. FillTemplate builds the object; once startInit is set, update() runs
 * InitializeHeroParameters a single time, which reads ranks, health and experience from the
 * encrypted preferences and lets ChooseWeapons pick the weapons. The weapon names then lead to
 * damage and crit through the weapon table, and to attack animation, sound and thrown object
 * through kWeaponUses. The play methods use those results, so attacks need the initialization
 * first. The static health, weapon and experience formulas work without any hero.
 */
#include "battle/Hero.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/TableResource.hpp"
#include "core/WeaponCollection.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/localization/localization.hpp"
#include "engine/log/log.hpp"

namespace {

// What each weapon means to its hero: the attack animation of each hand (empty: none), the weapon
// sound slot (1..5) of each hand and the object a throw spawns.
struct WeaponUse {
    std::string_view rangeAttack;
    std::string_view meleeAttack;
    std::int32_t rangeSound = 0;
    std::int32_t meleeSound = 0;
    std::string_view thrown;
};

// Row i belongs to the WeaponName of value i, because UseOf indexes with the enum value. A weapon
// added or moved in the enum needs the same change here, and the enum must not have more names
// than there are rows.
constexpr std::array<WeaponUse, 16> kWeaponUses{{
    {Hero::BOB_RIFLE_ATTACK, "", 1, 0, ""},
    {Hero::BOB_SHOTGUN_ATTACK, "", 2, 0, ""},
    {Hero::BOB_SHOTGUN_ATTACK, "", 3, 0, ""},
    {Hero::BOB_ASSAULT_ATTACK, "", 4, 0, ""},
    {Hero::BOB_ASSAULT_ATTACK, "", 5, 0, ""},
    {Hero::HUNTER_BOW_ATTACK, Hero::HUNTER_BOW_MELEE_ATTACK, 1, 2, ""},
    {Hero::HUNTER_BOW_ATTACK, Hero::HUNTER_BOW_MELEE_ATTACK, 2, 2, ""},
    {Hero::HUNTER_CROSSBOW_ATTACK, Hero::HUNTER_CROSSBOW_MELEE_ATTACK, 3, 2, ""},
    {Hero::HUNTER_CROSSBOW_ATTACK, Hero::HUNTER_CROSSBOW_MELEE_ATTACK, 4, 2, ""},
    {Hero::HUNTER_AUTOCROSSBOW_ATTACK, Hero::HUNTER_CROSSBOW_MELEE_ATTACK, 5, 2, ""},
    {"", Hero::CRASHGIRL_CUT_ATTACK, 0, 2, ""},
    {Hero::CRASHGIRL_THROW_ATTACK, "", 1, 0, Hero::THROWING_KNIFE},
    {Hero::CRASHGIRL_THROW_ATTACK, "", 1, 0, Hero::THROWING_SHURIKEN},
    {Hero::CRASHGIRL_THROW_ATTACK, "", 1, 0, Hero::THROWING_AXE},
    {"", Hero::CRASHGIRL_CHAINSAW_ATTACK, 0, 3, ""},
    {"", Hero::CRASHGIRL_KATANA_ATTACK, 0, 5, ""},
}};

// The weapon whose lower-case name is the text.
std::optional<WeaponName> WeaponByLowerName(const std::string& name) {
    for (std::size_t i = 0; i < EnumNames<WeaponName>::names.size(); ++i) {
        const auto weapon = static_cast<WeaponName>(i);
        if (EnumLowerName(weapon) == name) {
            return weapon;
        }
    }
    return std::nullopt;
}

// Null for a name that is no weapon, the empty one included. The pointer leads into the constant
// table, so it stays valid for the whole run.
const WeaponUse* UseOf(const std::string& name) {
    const auto weapon = WeaponByLowerName(name);
    return weapon ? &kWeaponUses[static_cast<std::size_t>(*weapon)] : nullptr;
}

// n of the rank-based formulas: rank - 1 inside 1..50, 49 (rank 50) outside.
std::int32_t RankSteps(std::int32_t rank) {
    return rank >= 1 && rank <= 50 ? rank - 1 : 49;
}

// Experience totals of ranks 1..50 (index = rank); single-precision products rounded half to even.
const std::array<float, 51>& ExperienceTable() {
    static const std::array<float, 51> table = [] {
        std::array<float, 51> values{};
        values[1] = 0.0f;
        values[2] = 220.0f;
        // Each total is built on the already rounded one before it, so rounding carries on up the
        // table. Rank 3: 220 * 1.08 = 237.6, rounded to 238, plus 250 gives 488. Rank 4: 488 *
        // 1.08 = 527.04, so 527 + 250 = 777.
        for (std::size_t rank = 3; rank <= 50; ++rank) {
            const float product = values[rank - 1] * 1.08f;
            values[rank] = std::nearbyint(product) + 250.0f;
        }
        return values;
    }();
    return table;
}

// One hand of a hero: the stored key of the equipped weapon, its default, the top weapon and the
// weapons that hand may hold. A stored name of another hand is read as the default.
struct Hand {
    const char* equippedKey;
    const char* defaultWeapon;
    WeaponName topWeapon;
    // The list does not own its elements: for a Hand written inside a call's arguments they live
    // until that statement ends, so a copy of the Hand must not be kept longer.
    std::initializer_list<WeaponName> weapons;
};

// Accepts the stored name only if it equals one of the hand's own weapons; "katana" under
// bob_weapon gives "rifle". The preference itself is not corrected, so the warning comes again at
// the next read.
std::string StoredWeapon(const Hand& hand) {
    const std::string stored = EncryptedPlayerPrefs::GetString(hand.equippedKey, hand.defaultWeapon);
    for (WeaponName weapon : hand.weapons) {
        if (EnumLowerName(weapon) == stored) {
            return stored;
        }
    }
    engine::Log::warning("Hero: stored " + std::string(hand.equippedKey) + " \"" + stored +
                         "\" is no weapon of that hand; using " + hand.defaultWeapon);
    return hand.defaultWeapon;
}

struct ChosenWeapon {
    std::string name;
    std::int32_t rank = 1;
};

// The rented top weapon at rank 5 (its flag is cleared: a rental lasts one battle), else the
// equipped one at its stored rank.
ChosenWeapon ChooseHand(const std::string& flagKey, const Hand& hand) {
    if (EncryptedPlayerPrefs::GetInt(flagKey, 0) == 1) {
        EncryptedPlayerPrefs::SetInt(flagKey, 0);
        return {EnumLowerName(hand.topWeapon), 5};
    }
    std::string name = StoredWeapon(hand);
    // The rank is kept per weapon, not per hand or hero: "rifle" reads "rifle_rank", and a weapon
    // without an entry counts as rank 1.
    const std::int32_t rank = EncryptedPlayerPrefs::GetInt(name + "_rank", 1);
    return {std::move(name), rank};
}

}  // namespace

// Health, price and restore grow linearly with n = rank - 1. HUNTER at rank 3 has n = 2: health
// 1000 + 120 = 1120, price 400, restore 300. A rank outside 1..50, such as 0, gets the values of
// rank 50. NONE shares the base of 500 with BOB.
StatParameters Hero::GetHeroHealth(std::int32_t rank, Name hero) {
    float base = 500.0f;
    if (hero == Name::HUNTER) {
        base = 1000.0f;
    } else if (hero == Name::CRASHGIRL) {
        base = 600.0f;
    }
    const auto n = static_cast<float>(RankSteps(rank));
    StatParameters parameters;
    parameters["health"] = base + 60.0f * n;
    parameters["price"] = 200.0f * n;
    parameters["restore"] = 100.0f + 100.0f * n;
    return parameters;
}

// The result holds all five keys in every case, so callers can read them without a check; when the
// table, the weapon or the rank can't be found, they are all 0 and an error is logged. Rank 0 is
// read as rank 1.
StatParameters Hero::GetWeaponParameters(const std::string& weapon, std::int32_t rank) {
    StatParameters parameters{
        {"damage", 0.0f}, {"crit", 0.0f}, {"price", 0.0f}, {"earlyAccess", 0.0f}, {"openAtMission", 0.0f}};
    if (rank == 0) {
        rank = 1;
    }
    // The run-wide manager's table once it has loaded it (the table does not change during a run);
    // before that, or without a manager, the file.
    const LevelManager* manager = LevelManager::Existing();
    // Declared outside the branch because table may point into it: it must live until the stats
    // have been copied out at the end.
    std::optional<TableLoadResult<WeaponCollection>> fromFile;
    const WeaponCollection* table = manager != nullptr && manager->LMLoaded ? &manager->wCollection : nullptr;
    if (table == nullptr) {
        fromFile = LoadTableResource<WeaponCollection>("WeaponCollection");
        if (!*fromFile) {
            engine::Log::error("Hero: weapon table unreadable: " + fromFile->error().ToText());
            return parameters;
        }
        table = &**fromFile;
    }
    // The table is searched by upper-case names while preferences and animations use lower case,
    // so "advanced_bow" becomes "ADVANCED_BOW". Only a..z change; digits and underscores stay.
    std::string upper = weapon;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    const WeaponCollection::WeaponContainer* container = table->GetWeaponByName(upper);
    const WeaponCollection::Rank* stats = container != nullptr ? container->GetRankById(rank) : nullptr;
    if (stats == nullptr) {
        engine::Log::error("Hero: no weapon \"" + upper + "\" of rank " + std::to_string(rank) +
                           " in the weapon table");
        return parameters;
    }
    parameters["damage"] = stats->Damage;
    parameters["crit"] = stats->Crit;
    parameters["price"] = stats->Price;
    parameters["earlyAccess"] = stats->EarlyAccess;
    parameters["openAtMission"] = static_cast<float>(stats->OpenAtMission);
    return parameters;
}

// Outside 1..50 the answer is 0, the same as for rank 1, so a caller can't tell a bad rank from
// the first one by the result.
float Hero::GetExperienceByRank(std::int32_t rank) {
    if (rank < 1 || rank > 50) {
        return 0.0f;
    }
    return ExperienceTable()[static_cast<std::size_t>(rank)];
}

// Finds the rank whose range, from its own total up to but not including the next one, holds exp:
// 500 lies between 488 and 777, so rank 3, and exactly 488 is rank 3 too. Negative experience is
// rank 1.
std::int32_t Hero::GetRankByExperience(float exp) {
    if (exp < 220.0f) {
        return 1;
    }
    // Stops at 49 because the test needs the total of rank + 1, and the one of 51 would read as 0.
    // Whatever reaches the total of rank 50 falls through to the return below.
    for (std::int32_t rank = 2; rank <= 49; ++rank) {
        if (GetExperienceByRank(rank) <= exp && exp < GetExperienceByRank(rank + 1)) {
            return rank;
        }
    }
    return 50;
}

void Hero::awake() {
    BattleActor::awake();
    LM = &LevelManager::Instance();
}

void Hero::start() {
    initialize();
}

void Hero::update(float) {
    // Polled each frame rather than done in start(), so the preferences are read only after
    // startInit has been set; isInit keeps it from running again, which would choose the weapons
    // anew after a rental flag was cleared.
    if (startInit && !isInit) {
        InitializeHeroParameters();
    }
}

// The order matters: the health rank is read before the maximum health is worked out from it, and
// the weapons are chosen before the arrow count and the entry animation, which depend on the
// attack and idle animation they set.
void Hero::InitializeHeroParameters() {
    if (engine::AudioSourceComponent* source = audio.get()) {
        // The volume is taken once, here; a later change of the preference does not reach this
        // source through this class's update().
        source->source().setVolume(PlayerPrefs::GetFloat("sfxVolume", 1.0f));
    }
    ShowOnScreen();
    const std::string hero = EnumLowerName(_name);
    _rank = EncryptedPlayerPrefs::GetInt(hero + "_rank", 1);
    _hpRank = EncryptedPlayerPrefs::GetInt(hero + "_hp_rank", 1);
    _hp = static_cast<float>(EncryptedPlayerPrefs::GetInt(hero + "_hp", 0));
    _exp = static_cast<float>(EncryptedPlayerPrefs::GetInt(hero + "_exp", 0));
    _maxhp = GetHeroHealth(_hpRank, _name)["health"];
    if (NumberLabel* rankLabel = hud.rankLabel.get()) {
        rankLabel->setNumberTo(_rank, 10, "", false);
    }
    if (_name != Name::NONE) {
        ChooseWeapons();
    }
    // Must follow ChooseWeapons, which sets the attack compared here. Only the auto crossbow's
    // attack gives three arrows; every other one, and a hero without a weapon, gives one.
    totalArrows = _currentRangeAttack == HUNTER_AUTOCROSSBOW_ATTACK ? 3 : 1;
    entryPlay();
    isInit = true;
}

void Hero::ShowOnScreen() {
    const std::string hero = EnumLowerName(_name);
    for (const auto& avatar : {hud.avatar, hud.avatarBack}) {
        if (engine::Sprite* sprite = avatar.get()) {
            sprite->setSpriteName(hero);
            sprite->setEnabled(true);
        }
    }
    if (engine::Label* label = hud.name.get()) {
        const engine::Localization* texts = engine().service<engine::Localization>();
        // The lower-case hero name doubles as sprite name and text key; without a localization
        // service the key itself is shown.
        label->setText(texts != nullptr ? texts->get(hero) : hero);
    }
}

// Sets weapon names, damage, crit and, for HUNTER and CRASHGIRL, the idle, hurt and die
// animations. BOB keeps the animations he had and gets no melee weapon. The names must be in place
// before SetCurrentAttackParams, which works from them alone.
void Hero::ChooseWeapons() {
    const std::string hero = EnumLowerName(_name);
    const std::string rangeFlag = hero + "_top_range_weapon";
    const std::string meleeFlag = hero + "_top_melee_weapon";
    ChosenWeapon range;
    switch (_name) {
        case Name::BOB: {
            range = ChooseHand(rangeFlag, {"bob_weapon",
                                           "rifle",
                                           WeaponName::AK74,
                                           {WeaponName::RIFLE, WeaponName::MOSSBERG, WeaponName::SHOTGUN,
                                            WeaponName::M16, WeaponName::AK74}});
            weaponRange = range.name;
            break;
        }
        case Name::HUNTER: {
            range = ChooseHand(rangeFlag, {"hunter_weapon",
                                           "bow",
                                           WeaponName::AUTOCROSSBOW,
                                           {WeaponName::BOW, WeaponName::ADVANCED_BOW, WeaponName::CROSSBOW,
                                            WeaponName::ADVANCED_CROSSBOW, WeaponName::AUTOCROSSBOW}});
            weaponRange = range.name;
            // One weapon serves both hands: under the same name SetCurrentAttackParams finds the
            // melee blow in that weapon's row, and the range damage and crit are copied to melee
            // below. No melee flag or melee preference is read for this hero.
            weaponMelee = range.name;
            const bool bow = range.name == "bow" || range.name == "advanced_bow";
            IDLE_ANIM = bow ? "bow_idle" : "crossbow_idle";
            HURT_ANIM = bow ? "bow_hurt" : "crossbow_hurt";
            DIE_ANIM = bow ? "bow_die" : "crossbow_die";
            break;
        }
        case Name::CRASHGIRL: {
            range = ChooseHand(rangeFlag, {"crashgirl_range_weapon",
                                           "knife_range",
                                           WeaponName::AXE,
                                           {WeaponName::KNIFE_RANGE, WeaponName::SHURIKEN, WeaponName::AXE}});
            // The two hands are chosen independently, each with its own rental flag, so a rented
            // katana can go with an equipped shuriken. The melee stats are read here because the
            // shared code after the switch looks up only the range weapon.
            const ChosenWeapon melee =
                ChooseHand(meleeFlag, {"crashgirl_melee_weapon",
                                       "knife_melee",
                                       WeaponName::KATANA,
                                       {WeaponName::KNIFE_MELEE, WeaponName::CHAINSAW, WeaponName::KATANA}});
            weaponRange = range.name;
            weaponMelee = melee.name;
            StatParameters meleeStats = GetWeaponParameters(melee.name, melee.rank);
            _meleeAttackPoint = meleeStats["damage"];
            _meleeAttackCrit = meleeStats["crit"];
            IDLE_ANIM = "throw_idle";
            HURT_ANIM = "throw_hurt";
            DIE_ANIM = "throw_die";
            break;
        }
        case Name::NONE:
            return;
    }
    StatParameters rangeStats = GetWeaponParameters(range.name, range.rank);
    _rangeAttackPoint = rangeStats["damage"];
    _rangeAttackCrit = rangeStats["crit"];
    if (_name == Name::HUNTER) {
        _meleeAttackPoint = _rangeAttackPoint;
        _meleeAttackCrit = _rangeAttackCrit;
    }
    SetCurrentAttackParams();
    // The skin follows the range weapon alone, for CRASHGIRL too; her melee weapon does not affect
    // it.
    ChangeSkin(weaponRange);
}

const std::string& Hero::WeaponSound(std::int32_t slot) const {
    switch (slot) {
        case 1:
            return weapon1Sound;
        case 2:
            return weapon2Sound;
        case 3:
            return weapon3Sound;
        case 4:
            return weapon4Sound;
        // Takes slot 5 and any number outside 1..4. The 0 of a hand without an attack does not get
        // here, since SetCurrentAttackParams skips such hands first.
        default:
            return weapon5Sound;
    }
}

// A hand whose weapon is unknown or has no attack for that hand keeps its former animation and
// sound. The thrown object changes only with a weapon that throws one.
void Hero::SetCurrentAttackParams() {
    if (const WeaponUse* use = UseOf(weaponRange); use != nullptr && !use->rangeAttack.empty()) {
        _currentRangeAttack = use->rangeAttack;
        rangeAttackAudio = WeaponSound(use->rangeSound);
        if (!use->thrown.empty()) {
            currentThrowingThing = use->thrown;
        }
    }
    if (weaponMelee.empty()) {
        return;
    }
    if (const WeaponUse* use = UseOf(weaponMelee); use != nullptr && !use->meleeAttack.empty()) {
        _currentMeleeAttack = use->meleeAttack;
        meleeAttackAudio = WeaponSound(use->meleeSound);
    }
}

// Plays only while overridePlaying is still set. Idle, attack and death clear it, so a late entry
// can't cut into them.
void Hero::entryPlay() {
    if (overridePlaying) {
        playOnceThenLoop("entry", IDLE_ANIM);
    }
}

// Stops the blood as well, which ends the open-ended hurt started by attackedPlay(false).
void Hero::idlePlay() {
    stopBloodNow();
    playLoop(IDLE_ANIM);
    overridePlaying = false;
}

void Hero::hidePlay() {
    playOnce("hide");
}

void Hero::rangeAttackPlay() {
    playOnceThenLoop(_currentRangeAttack, IDLE_ANIM);
    overridePlaying = false;
}

void Hero::meleeAttackPlay() {
    playOnceThenLoop(_currentMeleeAttack, IDLE_ANIM);
    overridePlaying = false;
}

void Hero::attackedPlay(bool thenIdle) {
    // The hurt sound, 0.1 s late, is for a hero with health left; at 0 only the animation and the
    // blood play here, and diePlay has a sound of its own.
    if (_hp > 0.0f) {
        if (LevelManager* manager = LM.get()) {
            startRoutine(manager->PlaySingleShotDelayed(hurtAudio, 0.1f));
        }
    }
    if (thenIdle) {
        playOnceThenLoop(HURT_ANIM, IDLE_ANIM);
        // The timed stop goes with the return to idle only: the animation then moves on by itself,
        // without a call of idlePlay to end the bleeding.
        startRoutine(StopBloodEffect(0.3f));
    } else {
        playLoop(HURT_ANIM);
    }
    startBlood();
}

void Hero::diePlay() {
    if (LevelManager* manager = LM.get()) {
        manager->PlaySingleShot(dieAudio);
    }
    stopBloodNow();
    // Played once with no idle after it, unlike the attacks, so the hero does not stand up again.
    playOnce(DIE_ANIM);
    overridePlaying = false;
}

void Hero::FlipSkeleton(bool hor, bool ver) {
    if (engine::SkeletonAnimation* player = skeleton()) {
        player->setFlip(hor, ver);
    }
}

void Hero::FillTemplate(engine::GameObject& root, Name name) {
    // NONE borrows BOB's skeleton and sounds so that the object can be built, but _name below
    // stays NONE, and InitializeHeroParameters then chooses no weapons for it.
    const std::string hero = EnumLowerName(name == Name::NONE ? Name::BOB : name);
    root.addComponent<engine::SkeletonAnimationComponent>("Prefab/Heroes/" + hero);
    root.addComponent<engine::AudioSourceComponent>();
    engine::World& world = root.world();
    engine::GameObject& hitPoint = world.createObject("HitPoint", &root);
    hitPoint.transform().setLocalPosition({0.0f, 90.0f, 0.0f});
    engine::GameObject& shootPoint = world.createObject("ShootPoint", &root);
    shootPoint.transform().setLocalPosition({60.0f, 100.0f, 0.0f});
    engine::GameObject& blood = world.createObject("Blood", &root);
    blood.transform().setLocalPosition({0.0f, 100.0f, 0.0f});
    engine::ParticleSystemSettings bloodLook;
    bloodLook.startColor = engine::MaterialColor{0.7f, 0.0f, 0.0f, 1.0f};
    // Keeps bleeding until stopped: a hurt without return to idle lasts until idle or death.
    bloodLook.loop = true;
    auto& bloodFx = blood.addComponent<engine::ParticleSystemComponent>(bloodLook);

    Hero& actor = root.addComponent<Hero>();
    actor._name = name;
    actor._hitPointPos = hitPoint.handle();
    actor._shootPointPos = shootPoint.handle();
    actor.slapFX = &bloodFx;
    actor.hurtAudio = hero + "_hurt";
    actor.dieAudio = hero + "_die";
    actor.tombstoneAudio = "tombstone";
    // All five slots are named from the hero, "bob_weapon1" to "bob_weapon5", whether or not a
    // weapon uses them; kWeaponUses decides which slot an attack plays.
    actor.weapon1Sound = hero + "_weapon1";
    actor.weapon2Sound = hero + "_weapon2";
    actor.weapon3Sound = hero + "_weapon3";
    actor.weapon4Sound = hero + "_weapon4";
    actor.weapon5Sound = hero + "_weapon5";
}
