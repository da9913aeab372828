/*
 * Fills the template registry with the objects a battle creates, pairing each path with a callback
 * that builds the components on an empty root. Buses, heroes, monsters and walls hand the work to
 * their own FillTemplate, while projectiles, thrown weapons and effects are put together here.
 * Paths and tags must match the strings used by the code that creates the objects and handles
 * their arrival.
 */
#include "battle/BattleTemplates.hpp"

#include "battle/Bus.hpp"
#include "battle/Hero.hpp"
#include "battle/Monster.hpp"
#include "battle/ThrowThing.hpp"
#include "battle/Wall.hpp"
#include "engine/components/particle_system_component.hpp"
#include "engine/components/skeleton_animation_component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/template_registry.hpp"
#include "engine/core/world.hpp"

// Drops each underscore and keeps the character after it, lowering the other capitals. COAL_MINER:
// C stays, OAL becomes oal, the underscore sets `upper`, M stays, INER becomes iner. Digits pass
// unchanged, and a lower-case first letter would not be raised.
std::string MonsterPrefabName(MonsterName name) {
    std::string prefab;
    bool upper = true;
    for (char c : EnumName(name)) {
        if (c == '_') {
            upper = true;
            continue;
        }
        prefab += upper ? c : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        upper = false;
    }
    return prefab;
}

void RegisterBattleTemplates(engine::TemplateRegistry& templates) {
    templates.registerTemplate("Prefab/Bus", [](engine::GameObject& root) {
        root.setTag("Bus");
        Bus::FillTemplate(root);
    });
    for (HeroName hero : {HeroName::BOB, HeroName::HUNTER, HeroName::CRASHGIRL}) {
        templates.registerTemplate("Prefab/Heroes/" + EnumLowerName(hero),
                                   [hero](engine::GameObject& root) { Hero::FillTemplate(root, hero); });
    }
    // The index is cast straight to the kind, so the enum values must run from 0 without gaps in
    // the order of the names table.
    for (std::size_t i = 0; i < EnumNames<MonsterName>::names.size(); ++i) {
        const auto kind = static_cast<MonsterName>(i);
        const std::string path = "Prefab/Monsters/" + MonsterPrefabName(kind);
        // Path and kind are captured by value, since the callback can run after this loop's
        // variables are gone.
        templates.registerTemplate(path, [path, kind](engine::GameObject& root) {
            root.setTag("Monster");
            Monster::FillTemplate(root, path, kind);
        });
    }
    templates.registerTemplate("Prefab/Wall", [](engine::GameObject& root) { Wall::FillTemplate(root); });

    // Projectiles moved by the battle: their look and the tag their arrival is dispatched by.
    const std::pair<const char*, const char*> projectiles[] = {
        {"Prefab/Meatball", "Meatball"},       {"Prefab/Smoke", "Smoke"},
        {"Prefab/Missile", "Missile"},         {"Prefab/Arrow", "Arrow"},
        {"Prefab/ArrowCross", "Arrow"},        {"Prefab/Particles/Spit", "Spit"},
        {"Prefab/Particles/Liquid", "Liquid"},
    };
    // Several paths may share a tag: Arrow and ArrowCross differ in look but arrive as the same
    // thing.
    for (const auto& [path, tag] : projectiles) {
        templates.registerTemplate(
            path, [path = std::string(path), tag = std::string(tag)](engine::GameObject& root) {
                root.setTag(tag);
                root.addComponent<engine::SkeletonAnimationComponent>(path);
            });
    }

    // The hero's thrown weapons land as arrows do, spinning on their way.
    for (const char* thing : {Hero::THROWING_KNIFE, Hero::THROWING_SHURIKEN, Hero::THROWING_AXE}) {
        const std::string path = std::string("Prefab/") + thing;
        templates.registerTemplate(path, [path](engine::GameObject& root) {
            root.setTag("Arrow");
            root.addComponent<engine::SkeletonAnimationComponent>(path);
            root.addComponent<ThrowThing>();
        });
    }
    // Blasts: a look that the battle removes after a while.
    for (const char* path : {"Prefab/Particles/ExplosionGround", "Prefab/Particles/EnergyExplosion"}) {
        templates.registerTemplate(path, [path = std::string(path)](engine::GameObject& root) {
            root.addComponent<engine::SkeletonAnimationComponent>(path);
        });
    }
    // The medkit's protective aura: its particles, and the bubbles that burst when it ends.
    templates.registerTemplate("Prefab/Particles/Aura", [](engine::GameObject& root) {
        root.addComponent<engine::SkeletonAnimationComponent>("Prefab/Particles/Aura");
        root.addComponent<engine::ParticleSystemComponent>();
        // Bubbles is a child of the aura and starts inactive, so it stays hidden until something
        // activates it.
        engine::GameObject& bubbles = root.world().createObject("Bubbles", &root);
        bubbles.addComponent<engine::ParticleSystemComponent>();
        bubbles.setActive(false);
    });
}
