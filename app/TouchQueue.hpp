#pragma once
// Touch steps a bot injects one per frame, in the input-sample phase, as a finger would make them:
// down, moves, up. Shared by the battle bot and the campaign player.

#include <deque>

#include "engine/core/vec.hpp"

namespace engine {
class InputState;
}

namespace app {

class TouchQueue {
  public:
    void down(engine::Vec2 at) { steps_.push_back({Kind::Down, at}); }
    void move(engine::Vec2 at) { steps_.push_back({Kind::Move, at}); }
    void up(engine::Vec2 at) { steps_.push_back({Kind::Up, at}); }
    void tap(engine::Vec2 at) {
        down(at);
        up(at);
    }

    bool empty() const { return steps_.empty(); }
    // Injects the next step into the input as touch 0; false when none is queued.
    bool injectNext(engine::InputState& input);

  private:
    enum class Kind { Down, Move, Up };
    struct Step {
        Kind kind;
        engine::Vec2 at;
    };
    std::deque<Step> steps_;
};

}  // namespace app
