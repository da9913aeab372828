// What the hero, the monsters and the bus share: the relays of their animation notifications,
// the flag that no animation runs, the play operations, one-shot sounds and the blood effect.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/battle/ActorFixture.hpp"

namespace {

using actor_fixture::ActorFixture;
using actor_fixture::RelayLog;

// Writes "update" and "late" into a shared log, so that the log shows in which phase of the frame
// the relay calls between them arrive.
class PhaseProbe : public engine::Component {
  public:
    // Not owned, and both phase methods use it without a null check, so it must be set before the
    // first frame that updates the probe.
    std::vector<std::string>* log = nullptr;

  protected:
    void update(float) override { log->push_back("update"); }
    void lateUpdate(float) override { log->push_back("late"); }
};

class ActorMechanics : public ActorFixture {};

TEST_F(ActorMechanics, AMonstersAnimationNotificationsReachItsRelaysInTheFramesAnimationPhase) {
    std::vector<std::string> log;
    engine::GameObject& probeObject = scenario->world().createObject("PhaseProbe");
    probeObject.addComponent<PhaseProbe>().log = &log;

    Monster& monster = spawn<Monster>("Prefab/Monsters/Basic");
    monster.Started = [&](const std::string& type) { log.push_back("start:" + type); };
    monster.EventDone = [&](const std::string& type, const std::string& state) {
        log.push_back("event:" + type + "@" + state);
    };
    monster.Finish = [&](const std::string& type) { log.push_back("end:" + type); };
    // The attack is requested before any frame has run. Had the start been relayed from inside
    // this call, it would stand ahead of "update" in the log checked below.
    monster.meleeAttackPlay();
    scenario->runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "start:melee_attack", "late"}));

    log.clear();
    scenario->runSeconds(1.0f);
    // Each call arrives after an update and before the late update of the same frame.
    std::vector<std::string> calls;
    // The cleared log follows a complete frame, which ended with its late update. Starting from
    // "late" makes a relay call that comes before the next update fail the check.
    std::string previousMarker = "late";
    for (const std::string& entry : log) {
        if (entry == "update" || entry == "late") {
            previousMarker = entry;
            continue;
        }
        EXPECT_EQ(previousMarker, "update") << entry << " arrived outside the animation phase";
        calls.push_back(entry);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"event:melee_started@melee_attack",
                                               "event:attack_finished@melee_attack", "end:melee_attack",
                                               "start:idle"}));
}

TEST_F(ActorMechanics, RelaysWithoutCallbacksDoNothingButTheActorStillTracksItsAnimations) {
    Monster& monster = spawn<Monster>("Prefab/Monsters/Basic");
    // Empties the callback, so the events of the attack below meet a relay with nothing behind it.
    monster.EventDone = {};
    scenario->runFrames(1);
    // Despite its name, the flag is true while no animation runs and turns false once one has
    // started.
    EXPECT_TRUE(monster.overridePlaying);
    monster.meleeAttackPlay();
    scenario->runFrames(1);
    EXPECT_FALSE(monster.overridePlaying);
    scenario->runSeconds(1.0f);
    // The second value is true for an animation that stays until it is replaced, such as idle, and
    // false for one that runs out, such as a death.
    EXPECT_EQ(Current(monster), std::make_pair(std::string("idle"), true));

    monster.diePlay();
    scenario->runSeconds(1.2f);
    // The die animation ended with nothing queued: no animation runs.
    EXPECT_TRUE(monster.overridePlaying);
}

TEST_F(ActorMechanics, TheHerosAttackRelaysItsEventAndReturnsToIdle) {
    Hero& hero = spawnHero(HeroName::BOB);
    // Lets the entry started by the load run its course. The calls are cleared afterwards, so the
    // list compared below holds the attack's notifications alone.
    scenario->runSeconds(1.0f);
    heroRelays.calls.clear();
    hero.rangeAttackPlay();
    EXPECT_FALSE(hero.overridePlaying);
    scenario->runSeconds(1.0f);
    EXPECT_EQ(heroRelays.calls,
              (std::vector<std::string>{"start:rifle_attack", "event:range_started@rifle_attack",
                                        "end:rifle_attack", "start:idle"}));
    EXPECT_EQ(Current(hero), std::make_pair(std::string("idle"), true));
}

TEST_F(ActorMechanics, EntryPlaysOnlyWhileNoAnimationRuns) {
    Hero& hero = spawnHero(HeroName::BOB);
    // The load's entry has started: a second entry is ignored.
    EXPECT_EQ(Current(hero).first, "entry");
    EXPECT_FALSE(hero.overridePlaying);
    hero.rangeAttackPlay();
    // The attack replaced the running entry at once, but the entry asked for here is refused
    // because the flag is false, so the attack stays current.
    hero.entryPlay();
    EXPECT_EQ(Current(hero).first, "rifle_attack");

    hero.hidePlay();
    scenario->runSeconds(1.0f);
    // The hide ended with nothing behind it.
    EXPECT_TRUE(hero.overridePlaying);
    hero.entryPlay();
    EXPECT_EQ(Current(hero).first, "entry");
    // One animation waits behind the entry. The hide above had none waiting, which is why the flag
    // became true when it ended.
    EXPECT_EQ(hero._animation->skeleton().queuedCount(), 1u);
}

TEST_F(ActorMechanics, HurtAndDeathUseTheWeaponSetsAnimations) {
    // Stored before the spawn, so that the hero comes up with this set. Its name prefixes the
    // animations: "crossbow" gives crossbow_hurt, crossbow_idle and crossbow_die.
    EncryptedPlayerPrefs::SetString("hunter_weapon", "crossbow");
    Hero& hero = spawnHero(HeroName::HUNTER);
    hero.attackedPlay(true);
    EXPECT_EQ(Current(hero), std::make_pair(std::string("crossbow_hurt"), false));
    scenario->runSeconds(0.7f);
    EXPECT_EQ(Current(hero), std::make_pair(std::string("crossbow_idle"), true));
    // With false the hurt is not followed by idle: the same animation now stays until another play
    // call replaces it.
    hero.attackedPlay(false);
    EXPECT_EQ(Current(hero), std::make_pair(std::string("crossbow_hurt"), true));
    hero.diePlay();
    EXPECT_EQ(Current(hero), std::make_pair(std::string("crossbow_die"), false));
    EXPECT_FALSE(hero.overridePlaying);
}

TEST_F(ActorMechanics, AHurtWithoutReturnToIdleBleedsUntilIdleOrDeath) {
    Hero& hero = spawnHero(HeroName::BOB);
    engine::ParticleSystemComponent& blood = *hero.slapFX;

    hero.attackedPlay(true);
    EXPECT_TRUE(blood.isPlaying());
    // A hurt that returns to idle stops its own blood within 0.4 s. The one started with false
    // below still bleeds after 2 s and needs another play call to end it.
    scenario->runSeconds(0.4f);
    EXPECT_FALSE(blood.isPlaying());

    hero.attackedPlay(false);
    scenario->runSeconds(2.0f);
    EXPECT_TRUE(blood.isPlaying());
    hero.idlePlay();
    // Checked without running a frame: idlePlay stops the effect itself, and so does diePlay
    // below.
    EXPECT_FALSE(blood.isPlaying());

    hero.attackedPlay(false);
    hero.diePlay();
    EXPECT_FALSE(blood.isPlaying());
}

TEST_F(ActorMechanics, TheHerosHurtSoundFollowsAfterATenthOfASecondOnlyWhileHeIsAlive) {
    Hero& hero = spawnHero(HeroName::BOB);
    // The hurt sound depends on the hit points when its delay is over, so they are set by hand: 10
    // counts as alive, and the 0 further down keeps the sound from starting.
    hero._hp = 10.0f;
    hero.attackedPlay(true);
    EXPECT_FALSE(manager().isPlaying("bob_hurt"));
    scenario->runSeconds(0.15f);
    EXPECT_TRUE(manager().isPlaying("bob_hurt"));

    scenario->runSeconds(1.0f);
    hero._hp = 0.0f;
    // The start value is compared instead of asking isPlaying, because a short clip could start
    // and end unnoticed within the half second that follows.
    const float lastStart = manager().audioClips["bob_hurt"];
    hero.attackedPlay(true);
    scenario->runSeconds(0.5f);
    EXPECT_EQ(manager().audioClips["bob_hurt"], lastStart);

    hero.diePlay();
    // The death sound has no delay and does not depend on hit points: it plays at once, with the
    // hero still at 0.
    EXPECT_TRUE(manager().isPlaying("bob_die"));
}

TEST_F(ActorMechanics, AnActorsOneShotCountsAsPlayingForTheClipsLength) {
    Monster& monster = spawn<Monster>("Prefab/Monsters/Basic");
    scenario->runFrames(1);
    // basic_hurt lasts 0.35 s.
    EXPECT_FALSE(monster.isPlaying("basic_hurt"));
    monster.PlaySingleShot("basic_hurt");
    EXPECT_TRUE(monster.isPlaying("basic_hurt"));
    // The monster keeps account of its own one-shots, so the manager does not report them. The
    // hero's hurt and death sounds are found at the manager instead.
    EXPECT_FALSE(manager().isPlaying("basic_hurt"));
    scenario->runSeconds(0.3f);
    EXPECT_TRUE(monster.isPlaying("basic_hurt"));
    // 0.3 s is still inside the clip's 0.35 s, while 0.3 + 0.1 = 0.4 s is past its end.
    scenario->runSeconds(0.1f);
    EXPECT_FALSE(monster.isPlaying("basic_hurt"));

    monster.startRoutine(monster.PlaySingleShotDelayed("basic_die", 0.5f));
    scenario->runSeconds(0.4f);
    EXPECT_FALSE(monster.isPlaying("basic_die"));
    scenario->runSeconds(0.2f);
    EXPECT_TRUE(monster.isPlaying("basic_die"));
}

TEST_F(ActorMechanics, TheMonstersHurtSoundIsNotRestartedWhileItPlays) {
    Monster& monster = spawnMonster("Basic", Enemy(MonsterName::BASIC, 1, MonsterType::BASIC));
    monster.attackedPlay(true, true);
    scenario->runSeconds(0.15f);
    ASSERT_TRUE(monster.isPlaying("basic_hurt"));
    const float firstStart = monster.audioClips["basic_hurt"];
    monster.attackedPlay(true, true);
    // This ends 0.3 s after the first hit. The clip lasts 0.35 s and began after that hit, so it
    // is still running and the second hit must leave its start value alone.
    scenario->runSeconds(0.15f);
    EXPECT_EQ(monster.audioClips["basic_hurt"], firstStart);

    scenario->runSeconds(0.5f);
    // By now 0.8 s have passed since the first hit and the clip is over. The unchanged start value
    // therefore comes from the false arguments, not from the rule against restarting.
    monster.attackedPlay(false, false);
    scenario->runSeconds(0.15f);
    EXPECT_EQ(monster.audioClips["basic_hurt"], firstStart);
}

TEST_F(ActorMechanics, ARoutineOfADestroyedActorDoesNothing) {
    Monster& monster = spawn<Monster>("Prefab/Monsters/Basic");
    scenario->runFrames(1);
    engine::GameObject& other = scenario->world().createObject("Other");
    auto& owner = other.addComponent<PhaseProbe>();
    std::vector<std::string> log;
    owner.log = &log;
    // The routines run on another object, so they outlive the monster and resume after 0.2 s when
    // it is already destroyed. They must notice this before touching it.
    owner.startRoutine(monster.PlaySingleShotDelayed("basic_die", 0.2f));
    owner.startRoutine(monster.StopBloodEffect(0.2f));
    scenario->world().destroyNow(monster.gameObject());
    scenario->runSeconds(0.5f);
    EXPECT_FALSE(manager().isPlaying("basic_die"));
}

TEST_F(ActorMechanics, ChangeSkinShowsOnlyTheNamedSkinAndSpeedScalesTheAnimation) {
    Hero& hero = spawnHero(HeroName::CRASHGIRL);
    EXPECT_EQ(hero._animation->skeleton().skin(), "knife_range");
    hero.ChangeSkin("knife_melee");
    EXPECT_EQ(hero._animation->skeleton().skin(), "knife_melee");
    // At speed 0 the attack makes no progress, so it is still the current animation after 2 s
    // instead of having given way to idle.
    hero.SetAnimationSpeed(0.0f);
    hero.meleeAttackPlay();
    scenario->runSeconds(2.0f);
    EXPECT_EQ(hero.GetCurrentAnimation(), "cut_attack");
    hero.FlipSkeleton(true, false);
    EXPECT_TRUE(hero._animation->skeleton().flipX());
}

}  // namespace
