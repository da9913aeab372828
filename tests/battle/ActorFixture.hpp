/*
 * Lets a test spawn a hero or a monster and look at its relay calls, its widgets and its
 * animation. SetUp registers the templates and the scene builder before any scene is started;
 * loading the battle scene then fills the screen widgets, and the spawn helpers hand these to each
 * actor together with a relay log. An actor is started by its startInit flag and the frame run
 * after it, so everything it needs is set before that.
 */
#pragma once
// A headless run in a small battle scene for the actor tests: the run-wide manager started on the
// map (store keys and first-run values in place), then "_zombies" loaded with its sound holder and
// the hero and monster widgets of the battle screen, the game's own asset manifest (actors, clips),
// and the actor templates registered with the actors' own template contents.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/ActorHud.hpp"
#include "battle/Bus.hpp"
#include "battle/Hero.hpp"
#include "battle/Monster.hpp"
#include "battle/Wall.hpp"
#include "core/LevelData.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "tests/core/RunFixture.hpp"

namespace actor_fixture {

// Given to LevelData by buildBattle, so a test can refer to the scene's special shader by the same
// constant.
inline constexpr const char* kFrozenShader = "FrozenGlow";

// Calls of an actor's relays, in order: "start:idle", "event:range_started@rifle_attack", "end:entry".
struct RelayLog {
    // Grows for the whole test and is not cleared between spawns; entries do not say which actor
    // made the call.
    std::vector<std::string> calls;

    // Works for any actor type with these three relays. The lambdas point to this log, so it must
    // stay where it is for as long as the actor may call them.
    template <class Actor>
    void attach(Actor& actor) {
        actor.Started = [this](const std::string& type) { calls.push_back("start:" + type); };
        // For example type "range_started" in state "rifle_attack" is kept as
        // "event:range_started@rifle_attack".
        actor.EventDone = [this](const std::string& type, const std::string& state) {
            calls.push_back("event:" + type + "@" + state);
        };
        actor.Finish = [this](const std::string& type) { calls.push_back("end:" + type); };
    }
    // Matches a whole entry, so "start:idle" is found by that text and not by "start". It tells
    // nothing about order or number; look through calls for those.
    bool has(const std::string& call) const {
        for (const auto& c : calls) {
            if (c == call)
                return true;
        }
        return false;
    }
};

// The battle screen's widgets the actors fill, as the scene holds them.
struct ScreenWidgets {
    // buildBattle sets only the avatar, its back, the name and the rank label here; the power
    // gauge and power icon are set for the monster alone.
    ActorHud hero;
    ActorHud monster;
    // The parents and the gauge's back are not part of the ActorHud given to a monster; they are
    // kept here so that a test can reach them.
    engine::ObjectHandle gaugeParent;
    engine::ComponentRef<engine::Sprite> gaugeBack;
    engine::ObjectHandle iconParent;
};

class ActorFixture : public run_fixture::RunFixture {
  protected:
    void SetUp() override {
        RunFixture::SetUp();
        // Leaves SetUp when the manifest cannot be installed, so that no scene is started without
        // it.
        ASSERT_NO_FATAL_FAILURE(installShippedManifest());
        registerTemplates();
        // Every load of "_zombies" runs buildBattle again and refills screen; an actor spawned
        // before that still has the earlier widgets.
        engine().scenes().registerScene("_zombies", [this](engine::World& world) { buildBattle(world); });
        // Has to come before the battle scene, as the manager is made on the map and carried on
        // from there.
        startOnMap();
        scenario->startScene("_zombies");
        scenario->runFrames(1);
    }

    engine::Engine& engine() { return scenario->engine(); }
    LevelManager& manager() { return LevelManager::Instance(); }

    void registerTemplates() {
        // spawnHero builds its path in the same way, so the two must change together; a hero
        // missing from this list gets no template here.
        for (HeroName name : {HeroName::BOB, HeroName::HUNTER, HeroName::CRASHGIRL}) {
            engine().templates().registerTemplate(
                "Prefab/Heroes/" + EnumLowerName(name),
                [name](engine::GameObject& root) { Hero::FillTemplate(root, name); });
        }
        // The text is the last part of the template path and what spawnMonster takes: "Cop" gives
        // "Prefab/Monsters/Cop".
        const std::vector<std::pair<std::string, MonsterName>> monsters{
            {"Basic", MonsterName::BASIC},         {"Cop", MonsterName::COP},
            {"Farmer", MonsterName::FARMER},       {"Kamikaze", MonsterName::KAMIKAZE},
            {"Burned", MonsterName::BURNED},       {"Spittle", MonsterName::SPITTLE},
            {"Fisherman", MonsterName::FISHERMAN}, {"Professor", MonsterName::PROFESSOR}};
        for (const auto& [prefab, name] : monsters) {
            const std::string path = "Prefab/Monsters/" + prefab;
            // Path and name are captured by copy, as the template is filled at instantiation, long
            // after this loop has ended.
            engine().templates().registerTemplate(
                path, [path, name](engine::GameObject& root) { Monster::FillTemplate(root, path, name); });
        }
        // The bus and the wall have no helper of their own; a test gets them through spawn with
        // these paths.
        engine().templates().registerTemplate("Prefab/Bus",
                                              [](engine::GameObject& root) { Bus::FillTemplate(root); });
        engine().templates().registerTemplate("Prefab/Wall",
                                              [](engine::GameObject& root) { Wall::FillTemplate(root); });
    }

    void buildBattle(engine::World& world) {
        engine::GameObject& holder = world.createObject("LevelData");
        holder.addComponent<engine::AudioSourceComponent>();
        holder.addComponent<LevelData>().specialShader = kFrozenShader;

        // A null parent puts the object at the top level of the scene.
        auto sprite = [&](const char* name, engine::GameObject* parent) {
            return engine::ComponentRef<engine::Sprite>(
                &world.createObject(name, parent).addComponent<engine::Sprite>());
        };
        auto label = [&](const char* name) {
            return engine::ComponentRef<engine::Label>(
                &world.createObject(name).addComponent<engine::Label>());
        };
        // The number label shares its object with a plain label, which is added first so that it
        // is there when the number label arrives.
        auto number = [&](const char* name) {
            engine::GameObject& object = world.createObject(name);
            object.addComponent<engine::Label>();
            return engine::ComponentRef<NumberLabel>(&object.addComponent<NumberLabel>());
        };
        screen.hero.avatar = sprite("_UI_PlayerAvatar", nullptr);
        screen.hero.avatarBack = sprite("_UI_PlayerAvatarBack", nullptr);
        screen.hero.name = label("_PlayerName");
        screen.hero.rankLabel = number("_heroRankLabel");
        screen.monster.avatar = sprite("_UI_MonsterAvatar", nullptr);
        screen.monster.avatarBack = sprite("_UI_MonsterAvatarBack", nullptr);
        screen.monster.name = label("_MonsterName");
        screen.monster.rankLabel = number("_monsterRankLabel");
        // Gauge and icon each get a parent object, so a whole group can be looked at through the
        // handle kept in screen.
        engine::GameObject& gaugeParent = world.createObject("MonsterGauge");
        screen.gaugeBack = sprite("empty", &gaugeParent);
        screen.monster.powerGauge = sprite("_monsterBlock", &gaugeParent);
        screen.gaugeParent = gaugeParent.handle();
        engine::GameObject& iconParent = world.createObject("MonsterPowerIcon");
        screen.monster.powerIcon = sprite("_monsterPower", &iconParent);
        screen.iconParent = iconParent.handle();
        // The avatars start switched off, so one found enabled later was switched on after the
        // scene was built. The list copies the references, not the sprites, so the scene's own
        // sprites change.
        for (const auto& avatar :
             {screen.hero.avatar, screen.hero.avatarBack, screen.monster.avatar, screen.monster.avatarBack}) {
            avatar->setEnabled(false);
        }
    }

    // The path must name a registered template whose root object carries Actor. The checks are
    // EXPECT because gtest's fatal ones need a function returning void. No frame is run here, so
    // the actor has not started yet when it is returned.
    template <class Actor>
    Actor& spawn(const std::string& path) {
        const engine::ObjectHandle object = engine().instantiate(path);
        EXPECT_TRUE(object.valid()) << path;
        Actor* actor = object->getComponent<Actor>();
        EXPECT_NE(actor, nullptr) << path;
        return *actor;
    }

    // A hero as the controller spawns it: relays, screen widgets, startInit; then one frame (bind
    // and parameter load).
    Hero& spawnHero(HeroName name) {
        Hero& hero = spawn<Hero>("Prefab/Heroes/" + EnumLowerName(name));
        // Relays and widgets are in place before startInit is set, so that calls made and widgets
        // filled in the first frame are not missed.
        heroRelays.attach(hero);
        hero.hud = screen.hero;
        hero.startInit = true;
        scenario->runFrames(1);
        return hero;
    }

    // The prefab and enemy.Name are given separately and not compared, so the caller has to pair
    // them, such as "Cop" with MonsterName::COP. As with a hero, all is set before startInit, here
    // with the enemy data too.
    Monster& spawnMonster(const std::string& prefab, const LevelCollection::Enemy& enemy) {
        Monster& monster = spawn<Monster>("Prefab/Monsters/" + prefab);
        monsterRelays.attach(monster);
        monster.hud = screen.monster;
        monster.enemy = enemy;
        monster.startInit = true;
        scenario->runFrames(1);
        return monster;
    }

    // With the defaults the monster has no power and no block.
    static LevelCollection::Enemy Enemy(MonsterName name, std::int32_t rank, MonsterType type,
                                        MonsterPower power = MonsterPower::NONE,
                                        PowerStrikePower block = PowerStrikePower::NONE,
                                        float blockMax = 0.0f) {
        LevelCollection::Enemy enemy;
        enemy.Name = name;
        enemy.Rank = rank;
        enemy.Type = type;
        enemy.MonsterPower = power;
        // The same for every enemy made here; a test that needs another number changes the
        // returned copy before spawning.
        enemy.PowerBlocksNum = 2;
        enemy.MonsterBlock = block;
        enemy.BlockMaxValue = blockMax;
        return enemy;
    }

    // The current animation and whether it loops.
    static std::pair<std::string, bool> Current(BattleActor& actor) {
        // Needs the animation to be bound, so call it after spawnHero or spawnMonster, which run
        // the first frame, and not straight after spawn.
        engine::SkeletonAnimation& player = actor._animation->skeleton();
        return {player.currentName(), player.currentLoops()};
    }

    ScreenWidgets screen;
    // All heroes of a test share this log and all monsters the next one, so the order between a
    // hero's call and a monster's is not kept.
    RelayLog heroRelays;
    RelayLog monsterRelays;
};

}  // namespace actor_fixture
