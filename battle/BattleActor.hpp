#pragma once
// What the hero, the monsters and the bus share: the skeletal-animation player of their own object
// and the three relays that hand its start, named-event and end notifications to the battle
// controller (which tells animations apart only by these names), the flag that no animation is
// running, one-shot sounds on the actor's own source with their playing test, and the blood effect.

#include <functional>
#include <map>
#include <string>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/components/audio_source_component.hpp"
#include "engine/components/particle_system_component.hpp"
#include "engine/components/skeleton_animation_component.hpp"
#include "engine/core/component.hpp"
#include "engine/schedule/routine.hpp"

class LevelManager;

class BattleActor : public engine::Component {
  public:
    // Relay shapes: the animation name (start, end), or the event name and the animation name.
    using OnStarted = std::function<void(const std::string& type)>;
    using OnEvent = std::function<void(const std::string& type, const std::string& state)>;
    using OnFinished = std::function<void(const std::string& type)>;

    engine::ComponentRef<LevelManager> LM;
    // Empty until bound.
    engine::ComponentRef<engine::SkeletonAnimationComponent> _animation;
    // Set by the controller right after the spawn; a relay nobody has set does nothing.
    OnFinished Finish;
    OnStarted Started;
    OnEvent EventDone;
    // True before the first animation starts and after each one ends; false from a start or an
    // event, and at once after the play operations that say so.
    bool overridePlaying = true;
    // Game time (seconds) of each clip's last start through PlaySingleShot.
    std::map<std::string, float> audioClips;
    // The actor's own audio source, found on its object.
    engine::ComponentRef<engine::AudioSourceComponent> audio;
    // The blood effect; none for the bus.
    engine::ComponentRef<engine::ParticleSystemComponent> slapFX;

    // Binds to the skeletal-animation player of the actor's own object once: subscribes the
    // event, end and start relays, in that order. Does nothing when already bound.
    void initialize();

    // Shows only the skin of that name (the skin is cleared first).
    void ChangeSkin(const std::string& skin);
    void SetAnimationSpeed(float speed);
    // The animation current on track 0; empty when none.
    std::string GetCurrentAnimation();

    // Plays the clip once on the actor's own source and records its start.
    void PlaySingleShot(const std::string& clip);
    // A routine for the caller to start (on any component; it ends with the actor): waits `delay`
    // seconds, then PlaySingleShot of the clip.
    engine::Routine PlaySingleShotDelayed(std::string clip, float delay);
    // False for a clip never started through PlaySingleShot; else true while less than its
    // length has passed since its last start.
    bool isPlaying(const std::string& clip) const;
    // A routine for the caller to start (like PlaySingleShotDelayed): waits `delay` seconds, then
    // stops the blood effect if it plays.
    engine::Routine StopBloodEffect(float delay);

  protected:
    void awake() override;

    // The player, bound first; null when the object has none.
    engine::SkeletonAnimation* skeleton();
    // Track 0: `name` once, or looping; `then` queued behind it looping.
    void playOnce(const std::string& name);
    void playLoop(const std::string& name);
    void playOnceThenLoop(const std::string& name, const std::string& then);
    // Starts the blood effect, and stops it at once when it plays.
    void startBlood();
    void stopBloodNow();
    // Called once when the binding is made (the bus sets its volume there).
    virtual void onBound() {}

  private:
    engine::Routine DelayedShot(std::string clip, float delay);
    engine::Routine DelayedBloodStop(float delay);
    void Begin(const std::string& animation);
    void Event(const std::string& eventName, const std::string& animation);
    void End(const std::string& animation);
};
