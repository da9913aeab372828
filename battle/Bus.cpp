/*
 * Drives the bus's animations and builds its template. FillTemplate creates the components and the
 * two breath effects and stores references to them in the Bus; start() later binds the animation
 * player, which triggers onBound, and sets the breaths' render queue. Strikes play whatever
 * _currenAttack names, so it must be set before powerUsePlay.
 */
#include "battle/Bus.hpp"

#include "battle/Monster.hpp"
#include "core/LevelManager.hpp"
#include "core/PlayerPrefs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

void Bus::start() {
    LM = &LevelManager::Instance();
    initialize();
    for (const auto& breath : {fireBreath, iceBreath}) {
        if (engine::ParticleSystemComponent* effect = breath.get()) {
            effect->particles().material().setRenderQueue(kBreathRenderQueue);
        }
    }
}

void Bus::onBound() {
    // The stored volume is read once, at binding, so a later change does not reach this source
    // from here. Full volume applies when none is stored.
    if (engine::AudioSourceComponent* source = audio.get()) {
        source->source().setVolume(PlayerPrefs::GetFloat("sfxVolume", 1.0f));
    }
}

void Bus::idlePlay() {
    playLoop("idle");
    // Cleared by hand because the start notification arrives only in the animation phase; until
    // then the flag could still say that nothing plays.
    overridePlaying = false;
}

void Bus::walkPlay() {
    playLoop("walk");
    overridePlaying = false;
}

void Bus::powerUsePlay() {
    playOnceThenLoop(_currenAttack, "idle");
    overridePlaying = false;
}

void Bus::FlipSkeleton(bool hor, bool ver) {
    if (engine::SkeletonAnimation* player = skeleton()) {
        player->setFlip(hor, ver);
    }
}

void Bus::MonsterAttackedPlay() {
    // Guards against an unset function, which would throw; the check below covers the time between
    // waves, when there is no monster.
    if (!currentMonster) {
        return;
    }
    if (Monster* monster = currentMonster().get()) {
        monster->attackedPlay(false, true);
    }
}

void Bus::FillTemplate(engine::GameObject& root) {
    root.addComponent<engine::SkeletonAnimationComponent>("Prefab/Bus");
    root.addComponent<engine::AudioSourceComponent>();
    engine::World& world = root.world();
    auto breath = [&](const char* name, engine::MaterialColor colour) {
        engine::GameObject& object = world.createObject(name, &root);
        object.transform().setLocalPosition({150.0f, 80.0f, 0.0f});
        engine::ParticleSystemSettings look;
        look.duration = 0.6f;
        look.orientationDegrees = 0.0f;
        look.spreadDegrees = 30.0f;
        look.startSpeed = 300.0f;
        look.startColor = colour;
        return &object.addComponent<engine::ParticleSystemComponent>(look);
    };
    auto* fire = breath("FireBreath", {1.0f, 0.45f, 0.1f, 0.9f});
    auto* ice = breath("IceBreath", {0.6f, 0.85f, 1.0f, 0.9f});

    Bus& bus = root.addComponent<Bus>();
    bus.fireBreath = fire;
    bus.iceBreath = ice;
    bus.minigunAudio = "minigun";
    bus.flamethrowerAudio = "flamethrower";
    bus.icethrowerAudio = "icethrower";
    bus.missileLaunchAudio = "missileLaunch";
    bus.missileExplode = "missileExplode";
    bus.medkitThrowAudio = "medkitThrow";
    bus.medkitUseAudio = "medkitUse";
    bus.engineIdle = "engineIdle";
}
