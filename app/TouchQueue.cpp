/*
 * Hands queued touch steps to the input one per call, oldest first and as touch 0, so a tap takes
 * two calls: its down, then its up.
 */
#include "app/TouchQueue.hpp"

#include "engine/input/input_state.hpp"

namespace app {

bool TouchQueue::injectNext(engine::InputState& input) {
    if (steps_.empty()) {
        return false;
    }
    const Step step = steps_.front();
    steps_.pop_front();
    switch (step.kind) {
        case Kind::Down:
            input.injectTouchDown(0, step.at);
            break;
        case Kind::Move:
            input.injectTouchMove(0, step.at);
            break;
        case Kind::Up:
            input.injectTouchUp(0, step.at);
            break;
    }
    return true;
}

}  // namespace app
