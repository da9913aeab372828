/*
 * Binds an actor to the skeletal-animation player on its object and turns that player's
 * notifications into the overridePlaying flag and the relay callbacks. The play, skin and speed
 * calls go through skeleton(), which binds on demand, so they do not depend on an earlier
 * initialize() and do nothing when the object has no player. Sound starts are noted in audioClips,
 * and isPlaying compares them with the clip's length. Delayed sounds and blood stops are routines
 * that end with the actor.
 */
#include "battle/BattleActor.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

void BattleActor::awake() {
    if (!audio) {
        audio = gameObject().getComponent<engine::AudioSourceComponent>();
    }
}

void BattleActor::initialize() {
    // While the binding holds, later calls leave here and the relays are not subscribed twice. If
    // no player was found nothing is stored, so the next call tries again.
    if (_animation) {
        return;
    }
    auto* player = gameObject().getComponent<engine::SkeletonAnimationComponent>();
    if (player == nullptr) {
        return;
    }
    _animation = player;
    // The handlers capture a bare `this` and are valid only while the actor lives; the actor is
    // therefore named as owner with each subscription.
    const engine::ComponentRef<engine::Component> owner = ref();
    player->onEvent(
        [this](const std::string& eventName, const std::string& animation) { Event(eventName, animation); },
        owner);
    player->onFinished([this](const std::string& animation) { End(animation); }, owner);
    player->onStarted([this](const std::string& animation) { Begin(animation); }, owner);
    // Comes after _animation is set, so an override may call skeleton() without starting the
    // binding again.
    onBound();
}

engine::SkeletonAnimation* BattleActor::skeleton() {
    initialize();
    engine::SkeletonAnimationComponent* player = _animation.get();
    return player != nullptr ? &player->skeleton() : nullptr;
}

// The notifications carry their own entry's name: delivered in the animation phase, after the
// frame's other calls may already have changed what is current.
void BattleActor::Begin(const std::string& animation) {
    overridePlaying = false;
    if (Started) {
        Started(animation);
    }
}

void BattleActor::Event(const std::string& eventName, const std::string& animation) {
    overridePlaying = false;
    if (EventDone) {
        EventDone(eventName, animation);
    }
}

void BattleActor::End(const std::string& animation) {
    // The flag changes before the relay runs, so a handler that starts a new animation and clears
    // the flag has the last word.
    overridePlaying = true;
    if (Finish) {
        Finish(animation);
    }
}

void BattleActor::playOnce(const std::string& name) {
    if (engine::SkeletonAnimation* player = skeleton()) {
        player->setAnimation(name, false);
    }
}

void BattleActor::playLoop(const std::string& name) {
    if (engine::SkeletonAnimation* player = skeleton()) {
        player->setAnimation(name, true);
    }
}

void BattleActor::playOnceThenLoop(const std::string& name, const std::string& then) {
    if (engine::SkeletonAnimation* player = skeleton()) {
        player->setAnimation(name, false);
        player->addAnimation(then, true);
    }
}

void BattleActor::ChangeSkin(const std::string& skin) {
    if (engine::SkeletonAnimation* player = skeleton()) {
        player->clearSkin();
        player->setSkin(skin);
    }
}

void BattleActor::SetAnimationSpeed(float speed) {
    if (engine::SkeletonAnimation* player = skeleton()) {
        player->setTimeScale(speed);
    }
}

std::string BattleActor::GetCurrentAnimation() {
    engine::SkeletonAnimation* player = skeleton();
    return player != nullptr ? player->currentName() : std::string();
}

void BattleActor::PlaySingleShot(const std::string& clip) {
    if (clip.empty()) {
        return;
    }
    if (engine::AudioSourceComponent* source = audio.get()) {
        source->source().playOneShot(clip);
    }
    // The start is recorded even when the actor has no audio source, and a repeat replaces the
    // earlier time.
    audioClips[clip] = engine().clock().time();
}

engine::Routine BattleActor::PlaySingleShotDelayed(std::string clip, float delay) {
    return DelayedShot(std::move(clip), delay).endsWith(*this);
}

// The clip is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle during the wait.
engine::Routine BattleActor::DelayedShot(std::string clip, float delay) {
    co_await engine::waitSeconds(delay);
    PlaySingleShot(clip);
}

bool BattleActor::isPlaying(const std::string& clip) const {
    const auto started = audioClips.find(clip);
    if (started == audioClips.end()) {
        return false;
    }
    // Stays 0 when the clip or the audio system is not found, which makes the answer false. A 1.5
    // s clip started at 10.0 is playing at 11.0 and no longer at 11.5.
    float length = 0.0f;
    if (const engine::AudioSystem* system = engine().service<engine::AudioSystem>()) {
        if (const engine::ClipInfo* info = system->findClip(clip)) {
            length = info->lengthSeconds;
        }
    }
    return engine().clock().time() - started->second < length;
}

engine::Routine BattleActor::StopBloodEffect(float delay) {
    return DelayedBloodStop(delay).endsWith(*this);
}

engine::Routine BattleActor::DelayedBloodStop(float delay) {
    co_await engine::waitSeconds(delay);
    stopBloodNow();
}

void BattleActor::startBlood() {
    if (engine::ParticleSystemComponent* blood = slapFX.get()) {
        blood->play();
    }
}

void BattleActor::stopBloodNow() {
    if (engine::ParticleSystemComponent* blood = slapFX.get()) {
        if (blood->isPlaying()) {
            blood->stop();
        }
    }
}
