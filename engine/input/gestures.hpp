#pragma once
// Two-finger gestures for the input state: pinch (change of the distance between two touches) and
// pan (movement of their midpoint), from real touches, and on a desktop from the mouse: the wheel
// pinches and a right- or middle-button drag pans.
//
// Desktop stand-in touches: game code that reads two moving touches (the map's zoom) also works
// with the wheel, because each wheel step can play a short two-finger spread or close around the
// pointer as touches with ids from kFirstSyntheticTouchId. The pointer router never routes those.

#include <deque>
#include <map>
#include <optional>

#include "engine/core/vec.hpp"
#include "engine/input/input_state.hpp"

namespace engine {

inline constexpr int kFirstSyntheticTouchId = 1000;

class Gestures {
  public:
    // Canvas pixels of pinch per wheel step (positive wheel: fingers spread, zoom in).
    static constexpr float kPinchPerWheelStep = 24.0f;
    // Half the distance between the stand-in fingers when they go down.
    static constexpr float kStandInHalfSpread = 120.0f;

    // ---- Real touches (screen positions) ----
    // Tracks a finger and injects pinch and pan while two fingers are down.
    void fingerDown(InputState& input, int id, Vec2 position);
    void fingerMove(InputState& input, int id, Vec2 position);
    void fingerUp(InputState& input, int id);

    // ---- Desktop ----
    // A wheel step (positive: away from the user) at the pointer: injects the wheel, a pinch and,
    // when stand-in touches are on, queues a stand-in spread (positive) or close (negative).
    void wheel(InputState& input, float steps, Vec2 pointer);
    // A pan drag with the right or middle button.
    void panButtonDown(Vec2 position);
    void panButtonMove(InputState& input, Vec2 position);
    void panButtonUp();

    void setStandInTouches(bool on) { standIns_ = on; }
    bool standInTouches() const { return standIns_; }

    // Plays the next step of the stand-in fingers; call once per frame before the input is sampled
    // (SdlInput does it in the input phase). The fingers go down in one frame, move one wheel step
    // per frame while steps are queued (so each step is one frame of two moving touches), and go up
    // in the frame after the last step.
    void stepStandIns(InputState& input);
    bool standInActive() const { return standIn_.has_value() || !pendingSpreads_.empty(); }

  private:
    struct StandIn {
        Vec2 center;
        float halfSpread = kStandInHalfSpread;
    };

    std::map<int, Vec2> fingers_;
    std::optional<Vec2> panFrom_;
    bool standIns_ = true;
    std::deque<std::pair<Vec2, float>> pendingSpreads_;
    std::optional<StandIn> standIn_;
};

}  // namespace engine
