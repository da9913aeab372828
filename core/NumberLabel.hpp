#pragma once
// A whole number on a text label that counts towards its target a little each frame instead of
// jumping (currency, health and score counters), optionally ticking the battle's counter sound.

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"

class LevelManager;

class NumberLabel : public engine::Component {
  public:
    // The run-wide manager, taken when the label first ticks (only battle labels need it).
    engine::ComponentRef<LevelManager> LM;
    // The label on the same object whose text this component writes; found at start.
    engine::ComponentRef<engine::Label> _uiLabel;
    // The number shown.
    std::int32_t _number = 0;
    // The number counted towards.
    std::int32_t _toN = 0;
    // Divisor of the per-frame step; 1 jumps to the target in one frame. Never below 1 in use.
    std::int32_t _speed = 50;
    // Written directly before the number ("+" gives "+35").
    std::string _apndx;
    // Tick the battle holder's counter clip while counting.
    bool _playSound = false;

    // Counts towards toN from the next frame on; may be called while still counting. A speed below
    // 1 counts as 1.
    void setNumberTo(std::int32_t toN, std::int32_t speed, std::string apndx, bool playSound);
    // Shows n at once: the text becomes the prefix followed by n in decimal.
    void setNumber(std::int32_t n);
    // Sets the label's text, finding the label on its own object first if none is known yet.
    void setText(const std::string& text);

    // One frame's move from number towards target: the truncated quotient of the difference by the
    // speed (a speed below 1 counts as 1), at least 1, never past the target. The difference is
    // taken in 64 bits, so counting from -2^31 to 2^31 - 1 neither overflows nor overshoots.
    static std::int32_t NextNumber(std::int32_t number, std::int32_t target, std::int32_t speed);

  protected:
    void start() override;
    void update(float dtSeconds) override;

  private:
    engine::Label* findLabel();
    void playCounterTick();
};
