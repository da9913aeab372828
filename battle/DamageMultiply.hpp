#pragma once
// The banner of the banked damage multiplier (the object damageMultiply of the battle screen). It is
// active exactly while a multiplier is banked; while it is active the battle's sound source loops
// the heartbeat clip.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Label;
}

class DamageMultiply : public engine::Component {
  public:
    static constexpr const char* messageKey = "damage_multiply_message";
    static constexpr float textDelaySeconds = 0.2f;

    // The banner's text.
    engine::ComponentRef<engine::Label> label;

    float damage() const { return _damage; }
    // Stores the multiplier and refreshes the text at once.
    void setDamage(float value);

    // The localised message with {0} filled by the multiplier in its shortest float form (1.5, 3).
    void SetText();

  protected:
    // The text again 0.2 s after activation; the heartbeat starts looping.
    void onEnable() override;
    // The heartbeat stops at once.
    void onDisable() override;

  private:
    float _damage = 1.0f;
};
