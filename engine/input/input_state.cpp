/*
 * Queues injected events and, once per sample, applies them in order to the held touches, buttons
 * and keys. An event that would hide an earlier change of the same touch, button or key stays
 * queued for the next sample, so each change is visible for a frame. The tracked touches persist
 * between samples, while the list that readers get is rebuilt from them at the end of each one.
 */
#include "engine/input/input_state.hpp"

#include <algorithm>

namespace engine {

namespace {

// The enum values 0 to 2 index the three-element button arrays directly.
int buttonIndex(MouseButton button) {
    return static_cast<int>(button);
}

}  // namespace

// The result points into the list that sample() rebuilds and reset() clears, so it must not be
// kept beyond the frame.
const Touch* InputState::touchById(int id) const {
    for (const Touch& touch : touches_) {
        if (touch.id == id) {
            return &touch;
        }
    }
    return nullptr;
}

bool InputState::mouseButtonHeld(MouseButton button) const {
    return mouseHeld_[buttonIndex(button)];
}
bool InputState::mouseButtonWentDown(MouseButton button) const {
    return mouseDown_[buttonIndex(button)];
}
bool InputState::mouseButtonWentUp(MouseButton button) const {
    return mouseUp_[buttonIndex(button)];
}

void InputState::injectTouchDown(int id, Vec2 position) {
    push({EventKind::TouchDown, id, position});
}
void InputState::injectTouchMove(int id, Vec2 position) {
    push({EventKind::TouchMove, id, position});
}
void InputState::injectTouchUp(int id, Vec2 position) {
    push({EventKind::TouchUp, id, position});
}
void InputState::injectTouchCancel(int id) {
    push({EventKind::TouchCancel, id, {}});
}
void InputState::injectMouseMove(Vec2 position) {
    push({EventKind::MouseMove, 0, position});
}
void InputState::injectMouseDown(MouseButton button, Vec2 position) {
    push({EventKind::MouseDown, 0, position, Key::Other, button});
}
void InputState::injectMouseUp(MouseButton button, Vec2 position) {
    push({EventKind::MouseUp, 0, position, Key::Other, button});
}
void InputState::injectKeyDown(Key key) {
    push({EventKind::KeyDown, 0, {}, key});
}
void InputState::injectKeyUp(Key key) {
    push({EventKind::KeyUp, 0, {}, key});
}
void InputState::injectBackPress() {
    injectKeyDown(Key::Back);
    injectKeyUp(Key::Back);
}
// Wheel, pinch and pan are summed outside the event queue, so several injections before a sample
// add up and a waiting event does not delay them.
void InputState::injectWheel(float delta) {
    pendingWheel_ += delta;
}
void InputState::injectPinch(float delta) {
    pendingPinch_ += delta;
}
void InputState::injectPan(Vec2 delta) {
    pendingPan_ += delta;
}

InputState::TrackedTouch* InputState::tracked(int id) {
    for (TrackedTouch& touch : tracked_) {
        if (touch.id == id) {
            return &touch;
        }
    }
    return nullptr;
}

// True means the event is used up, even if it changed nothing; false leaves it at the front of the
// queue. The sets live for one sample and record what has already begun, ended or changed in it.
bool InputState::apply(const Event& event, std::set<int>& endedNow, std::set<int>& begunNow,
                       std::set<Key>& keysChanged, std::set<int>& buttonsChanged) {
    switch (event.kind) {
        case EventKind::TouchDown: {
            // The ended touch is still tracked in its last phase. Waiting lets that frame be seen,
            // and the next sample removes the entry before this down starts a new touch under the
            // same id.
            if (endedNow.contains(event.id)) {
                return false;
            }
            pointer_ = event.position;
            // A second down for a touch that is still held only moves it; its start, time and tap
            // count stay.
            if (TrackedTouch* touch = tracked(event.id)) {
                touch->position = event.position;
                if (touch->phase != TouchPhase::Began) {
                    touch->phase = TouchPhase::Moved;
                }
                return true;
            }
            // A count of 0 means there is no tap to follow. After a tap that ended at 1.0 s, a
            // down 20 pixels away at 1.2 s counts 2, while one at 1.4 s counts 1 because 0.4 s is
            // over the limit.
            const bool follows = lastTap_.count > 0 && now_ - lastTap_.endedAt <= kMultiTapSeconds &&
                                 (event.position - lastTap_.position).length() <= kMultiTapDistance;
            tracked_.push_back({event.id, event.position, event.position, TouchPhase::Began, false,
                                event.position, now_, follows ? lastTap_.count + 1 : 1});
            begunNow.insert(event.id);
            return true;
        }
        case EventKind::TouchMove: {
            if (TrackedTouch* touch = tracked(event.id)) {
                // A move behind the touch's own end waits, so it cannot alter the final position.
                // By the next sample the touch is gone and the move has no effect.
                if (endedNow.contains(event.id)) {
                    return false;
                }
                pointer_ = event.position;
                touch->position = event.position;
                // Began outlasts moves in the same sample, so readers do not miss the start of the
                // touch.
                if (touch->phase != TouchPhase::Began) {
                    touch->phase = TouchPhase::Moved;
                }
            }
            return true;
        }
        case EventKind::TouchUp:
        case EventKind::TouchCancel: {
            TrackedTouch* touch = tracked(event.id);
            // An end for an unknown or already ended touch is used up without effect, so it does
            // not block the queue.
            if (touch == nullptr || endedNow.contains(event.id)) {
                return true;
            }
            if (begunNow.contains(event.id)) {
                return false;  // let the Began frame be seen first
            }
            if (event.kind == EventKind::TouchUp) {
                pointer_ = event.position;
                touch->position = event.position;
                touch->phase = TouchPhase::Ended;
                const bool tap = (event.position - touch->startPosition).length() <= kMultiTapDistance &&
                                 now_ - touch->beganAt <= kMultiTapSeconds;
                // Both times are sample times, not injection times. A touch that moved too far or
                // lasted too long clears the record, so the next touch counts 1 again.
                lastTap_ = tap ? LastTap{event.position, now_, touch->tapCount} : LastTap{};
            } else {
                touch->phase = TouchPhase::Canceled;
                lastTap_ = {};
            }
            endedNow.insert(event.id);
            return true;
        }
        case EventKind::MouseMove:
            pointer_ = event.position;
            mouseSeen_ = true;
            // While the left button is held, the move is also applied to the mouse's touch, and
            // that result decides whether the event waits.
            if (mouseAsTouch_ && mouseHeld_[0]) {
                return apply({EventKind::TouchMove, kMouseTouchId, event.position}, endedNow, begunNow,
                             keysChanged, buttonsChanged);
            }
            return true;
        case EventKind::MouseDown:
        case EventKind::MouseUp: {
            const int index = buttonIndex(event.button);
            // One change per button and sample: a press and release injected together show as down
            // in one frame and up in the next.
            if (buttonsChanged.contains(index)) {
                return false;
            }
            const bool down = event.kind == EventKind::MouseDown;
            if (mouseHeld_[index] == down) {
                return true;
            }
            if (index == 0 && mouseAsTouch_) {
                // The touch is applied before any button state changes. If it has to wait, the
                // whole mouse event is retried later, which keeps button and touch in step.
                const Event touchEvent{down ? EventKind::TouchDown : EventKind::TouchUp, kMouseTouchId,
                                       event.position};
                if (!apply(touchEvent, endedNow, begunNow, keysChanged, buttonsChanged)) {
                    return false;
                }
            }
            pointer_ = event.position;
            mouseSeen_ = true;
            mouseHeld_[index] = down;
            (down ? mouseDown_ : mouseUp_)[index] = true;
            buttonsChanged.insert(index);
            return true;
        }
        case EventKind::KeyDown:
        case EventKind::KeyUp: {
            // As with buttons, a key changes at most once per sample. This is what splits
            // injectBackPress over two samples.
            if (keysChanged.contains(event.key)) {
                return false;
            }
            const bool down = event.kind == EventKind::KeyDown;
            if (keyHeld(event.key) == down) {
                return true;
            }
            if (down) {
                keysHeld_.insert(event.key);
                keysDown_.insert(event.key);
            } else {
                keysHeld_.erase(event.key);
                keysUp_.insert(event.key);
            }
            keysChanged.insert(event.key);
            return true;
        }
    }
    return true;
}

void InputState::sample(double nowSeconds) {
    now_ = nowSeconds;
    // Finished touches are dropped here rather than when they end, so readers get one frame with
    // the final phase. It must happen before events are applied, or a reused id would find the old
    // entry.
    std::erase_if(tracked_, [](const TrackedTouch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    // The position at this point is the baseline for the frame's movement: moves from x 100 to 110
    // and then 125 in one sample give a delta of 25.
    for (TrackedTouch& touch : tracked_) {
        touch.phase = TouchPhase::Stationary;
        touch.previousPosition = touch.position;
    }
    keysDown_.clear();
    keysUp_.clear();
    std::fill(std::begin(mouseDown_), std::end(mouseDown_), false);
    std::fill(std::begin(mouseUp_), std::end(mouseUp_), false);

    std::set<int> endedNow;
    std::set<int> begunNow;
    std::set<Key> keysChanged;
    std::set<int> buttonsChanged;
    // Events are applied in order; the first one that must wait holds back all later ones.
    while (!events_.empty()) {
        // With key down, key up and touch down queued, this sample applies only the key down; the
        // next one applies the other two.
        if (!apply(events_.front(), endedNow, begunNow, keysChanged, buttonsChanged)) {
            break;
        }
        events_.pop_front();
    }

    wheel_ = pendingWheel_;
    pinch_ = pendingPinch_;
    pan_ = pendingPan_;
    pendingWheel_ = 0.0f;
    pendingPinch_ = 0.0f;
    pendingPan_ = {};

    touches_.clear();
    for (const TrackedTouch& touch : tracked_) {
        touches_.push_back(
            {touch.id, touch.phase, touch.position, touch.position - touch.previousPosition, touch.tapCount});
    }
}

// Queued events and pending gesture sums are dropped too, so nothing injected earlier shows up in
// the next sample. Held touches and keys vanish without an Ended phase or a went-up flag. The
// pointer position and the mouse-as-touch setting stay.
void InputState::reset() {
    events_.clear();
    tracked_.clear();
    lastTap_ = {};
    touches_.clear();
    std::fill(std::begin(mouseHeld_), std::end(mouseHeld_), false);
    std::fill(std::begin(mouseDown_), std::end(mouseDown_), false);
    std::fill(std::begin(mouseUp_), std::end(mouseUp_), false);
    keysHeld_.clear();
    keysDown_.clear();
    keysUp_.clear();
    wheel_ = pinch_ = pendingWheel_ = pendingPinch_ = 0.0f;
    pan_ = pendingPan_ = {};
}

}  // namespace engine
