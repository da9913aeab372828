#pragma once
// A particle effect attached to a scene object (blood, breath, aura, smoke, tile bursts). It owns a
// ParticleSystem, advances it in the frame's animation phase while the object is active, and draws
// its live particles as soft round dots around the object's position, in the start colour times
// the system's material tint, at the material's render order. Particle offsets are in the object's
// local units (scaled with it and the camera's zoom; y up).

#include "engine/anim/particle_system.hpp"
#include "engine/components/animation_phase_component.hpp"
#include "engine/ui/drawable.hpp"

namespace engine {

class ParticleSystemComponent final : public AnimationPhaseComponent, public Drawable {
  public:
    // playOnEnable: plays whenever the component becomes enabled on an active object (effects that
    // start with their object); otherwise it waits for play().
    explicit ParticleSystemComponent(ParticleSystemSettings settings = {}, bool playOnEnable = false)
        : particles_(settings), playOnEnable_(playOnEnable) {}

    // play, stop, isPlaying, isAlive, start size, orientation, material (particle_system.hpp).
    ParticleSystem& particles() { return particles_; }
    const ParticleSystem& particles() const { return particles_; }
    void play() { particles_.play(); }
    void stop(bool clear = false) { particles_.stop(clear); }
    bool isPlaying() const { return particles_.isPlaying(); }

    void collectDraw(DrawList& list, const DrawContext& context) const override;

  protected:
    void onEnable() override;
    void animationStep(float dtSeconds, bool advanceTime) override;

  private:
    ParticleSystem particles_;
    bool playOnEnable_;
};

}  // namespace engine
