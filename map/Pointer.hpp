#pragma once
// A marker on the map: the player's own, the survival marker or a friend's. Its sound follows the
// effects volume every frame; the own marker bobs while the map takes input and rests while it is
// busy, the survival marker bobs always, friends' markers never. The owners' pictures are set by
// the social services once the friends' data arrive.

#include <cstdint>
#include <string>

#include "engine/components/audio_source_component.hpp"
#include "engine/core/component.hpp"
#include "engine/schedule/tween_runner.hpp"
#include "engine/ui/texture_widget.hpp"

class LevelManager;

class Pointer : public engine::Component {
  public:
    static constexpr float kRestY = 33.0f;
    static constexpr float kOwnBobY = 53.0f;
    static constexpr float kSurvivalBobY = 100.0f;
    static constexpr float kBobSeconds = 0.5f;

    // The owner's social-network picture.
    engine::ComponentRef<engine::TextureWidget> avatar;
    // Social user id of the owner; the own marker's is set after a login.
    std::string userId;
    // Mission reached by the owner.
    std::int32_t score = 0;
    engine::ComponentRef<engine::AudioSourceComponent> audio;
    bool isMyPointer = false;
    bool isSurvivalPointer = false;
    engine::ComponentRef<LevelManager> LM;
    // The bob is running.
    bool isAnimating = false;

  protected:
    void awake() override;
    void update(float dtSeconds) override;

  private:
    void startBob(float toY);
    void stopBob();

    engine::TweenHandle bob_;
};
