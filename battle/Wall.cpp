/*
 * Turns a stored rank into a wall's health, counter-damage and picture, and builds the object tree
 * the wall needs. FillTemplate makes that tree with the five pictures hidden; once startInit is
 * set, the next update reads the rank, copies its row into the fields and shows one picture. The
 * table lookup and the picture choice test the rank separately, so rank 0 still gets health but no
 * picture.
 */
#include "battle/Wall.hpp"

#include <cmath>
#include <cstdio>

#include "battle/NumberText.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace {

// Rows are filled by position and all six fields are floats, so two swapped numbers would compile
// unnoticed; keep the field order and the rows in step.
struct WallRow {
    float health, damage, price, earlyAccess, openAtMission, buyForMission;
};

// Rank 5 is paid in cash, hence its small price.
constexpr std::array<WallRow, 5> kWallTable{{
    {350.0f, 0.0f, 4000.0f, 100.0f, 40.0f, 250.0f},
    {700.0f, 0.0f, 15200.0f, 200.0f, 80.0f, 500.0f},
    {1000.0f, 0.0f, 28800.0f, 300.0f, 133.0f, 800.0f},
    {1500.0f, 50.0f, 46400.0f, 400.0f, 182.0f, 1200.0f},
    {3000.0f, 150.0f, 240.0f, 500.0f, 221.0f, 2000.0f},
}};

}  // namespace

StatParameters Wall::GetWallParameters(std::int32_t rank) {
    // The range test comes before the cast, so a negative rank never becomes a huge index: rank 3
    // reads index 2 (health 1000), while 0 and 6 read index 0 (health 350).
    const WallRow& row = kWallTable[rank >= 1 && rank <= 5 ? static_cast<std::size_t>(rank - 1) : 0];
    return StatParameters{{"health", row.health},
                          {"damage", row.damage},
                          {"price", row.price},
                          {"earlyAccess", row.earlyAccess},
                          {"openAtMission", row.openAtMission},
                          {"buyForMission", row.buyForMission}};
}

std::string Wall::HealthText(float hp) {
    return WholeNumberText(hp);
}

void Wall::update(float) {
    // isInit makes the load happen once; without it every frame would set _hp back to full and
    // undo the damage taken.
    if (startInit && !isInit) {
        LoadParameters();
    }
}

void Wall::LoadParameters() {
    const std::int32_t rank = EncryptedPlayerPrefs::GetInt("wall_rank", 0);
    StatParameters parameters = GetWallParameters(rank);
    _hp = parameters["health"];
    _maxHp = parameters["health"];
    _hitPoint = parameters["damage"];
    if (engine::Label* label = hpLabel.get()) {
        label->setText(HealthText(_hp));
    }
    const std::array<engine::ComponentRef<engine::Sprite>, 5> pictures{wall1, wall2, wall3, wall4, wall5};
    if (rank >= 1 && rank <= 5) {
        const auto& picture = pictures[static_cast<std::size_t>(rank - 1)];
        if (engine::Sprite* sprite = picture.get()) {
            sprite->gameObject().setActive(true);
        }
        currentSprite = picture;
    }
    isInit = true;
}

void Wall::FillTemplate(engine::GameObject& root) {
    engine::World& world = root.world();
    Wall& wall = root.addComponent<Wall>();
    // Pointers to the wall's own fields, so that the assignment through slots[i] below fills them;
    // an array of copies would leave wall1 to wall5 empty.
    const std::array<engine::ComponentRef<engine::Sprite>*, 5> slots{&wall.wall1, &wall.wall2, &wall.wall3,
                                                                     &wall.wall4, &wall.wall5};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::GameObject& picture = world.createObject("wall" + std::to_string(i + 1), &root);
        auto& sprite = picture.addComponent<engine::Sprite>();
        sprite.setSpriteName("wall" + std::to_string(i + 1));
        sprite.setPivot(engine::Pivot::Bottom);
        sprite.makePixelPerfect();
        *slots[i] = &sprite;
        picture.setActive(false);
    }
    engine::GameObject& smoke = world.createObject("Smoke", &root);
    smoke.transform().setLocalPosition({0.0f, 80.0f, 0.0f});
    engine::ParticleSystemSettings look;
    look.startColor = engine::MaterialColor{0.6f, 0.6f, 0.6f, 0.8f};
    wall.smoke = &smoke.addComponent<engine::ParticleSystemComponent>(look);
    engine::GameObject& hitPoint = world.createObject("HitPoint", &root);
    hitPoint.transform().setLocalPosition({0.0f, 90.0f, 0.0f});
    wall._hitPointPos = hitPoint.handle();
    engine::GameObject& label = world.createObject("HpLabel", &root);
    label.transform().setLocalPosition({0.0f, 180.0f, 0.0f});
    wall.hpLabel = &label.addComponent<engine::Label>();
}
