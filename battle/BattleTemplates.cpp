#include "battle/BattleTemplates.hpp"

#include "battle/Bus.hpp"
#include "battle/Hero.hpp"
#include "battle/Monster.hpp"
#include "battle/Wall.hpp"
#include "engine/components/skeleton_animation_component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/template_registry.hpp"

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
    for (std::size_t i = 0; i < EnumNames<MonsterName>::names.size(); ++i) {
        const auto kind = static_cast<MonsterName>(i);
        const std::string path = "Prefab/Monsters/" + MonsterPrefabName(kind);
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
    for (const auto& [path, tag] : projectiles) {
        templates.registerTemplate(
            path, [path = std::string(path), tag = std::string(tag)](engine::GameObject& root) {
                root.setTag(tag);
                root.addComponent<engine::SkeletonAnimationComponent>(path);
            });
    }
}
