#pragma once
// The per-frame sampled input model. Devices (the SDL layer, the scenario harness) inject raw events
// at any time; sample(), run in the input phase at the start of each frame, turns them into this
// frame's state, which stays fixed for the whole frame.
//
// Touches carry ids and phases. The mouse acts as the primary touch (id kMouseTouchId) while its
// left button is held, unless disabled. A touch that goes down and up before one sample shows as
// Began in one frame and Ended in the next, so no tap is lost.
//
// Tap count: a touch that begins within kMultiTapSeconds of the end of a tap and within
// kMultiTapDistance pixels of it counts one more than that tap (2 on a double tap); any other touch
// counts 1. A tap is a touch that ended (not cancelled) no further than kMultiTapDistance from where
// it began and no longer than kMultiTapSeconds after it began. Times are those given to sample().

#include <cstdint>
#include <deque>
#include <set>
#include <vector>

#include "engine/core/vec.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // screen pixels, origin bottom-left, y up
    Vec2 deltaPosition;  // movement since the last frame
    int tapCount = 1;    // taps in quick succession at one spot, this one included
};

// Keys the game asks for; the device layer maps its own codes onto these.
enum class Key { Escape, Back = Escape, Return, Space, Left, Right, Up, Down, Other };

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

inline constexpr int kMouseTouchId = -1;

class InputState {
  public:
    static constexpr double kMultiTapSeconds = 0.3;
    static constexpr float kMultiTapDistance = 40.0f;

    // ---- Reading (this frame's state) ----
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* touchById(int id) const;

    // Last known pointer position (mouse or the most recent touch).
    Vec2 pointerPosition() const { return pointer_; }
    // A mouse has reported during the run (touches alone never hover).
    bool hasMouse() const { return mouseSeen_; }
    bool mouseButtonHeld(MouseButton button) const;
    bool mouseButtonWentDown(MouseButton button) const;
    bool mouseButtonWentUp(MouseButton button) const;

    bool keyHeld(Key key) const { return keysHeld_.contains(key); }
    bool keyWentDown(Key key) const { return keysDown_.contains(key); }
    bool keyWentUp(Key key) const { return keysUp_.contains(key); }
    // The back key (Escape) went down this frame.
    bool backPressed() const { return keyWentDown(Key::Back); }

    // Gesture deltas accumulated since the last frame.
    float wheelDelta() const { return wheel_; }
    float pinchDelta() const { return pinch_; }
    Vec2 panDelta() const { return pan_; }

    void setMouseAsTouch(bool enabled) { mouseAsTouch_ = enabled; }

    // ---- Injection (applied at the next sample) ----
    void injectTouchDown(int id, Vec2 position);
    void injectTouchMove(int id, Vec2 position);
    void injectTouchUp(int id, Vec2 position);
    void injectTouchCancel(int id);
    void injectMouseMove(Vec2 position);
    void injectMouseDown(MouseButton button, Vec2 position);
    void injectMouseUp(MouseButton button, Vec2 position);
    void injectKeyDown(Key key);
    void injectKeyUp(Key key);
    // A full press of the back key: down now, up at the following sample.
    void injectBackPress();
    void injectWheel(float delta);
    void injectPinch(float delta);
    void injectPan(Vec2 delta);

    // Turns the injected events into this frame's state; `nowSeconds` (unscaled, not decreasing) times
    // the touches for tap counts.
    void sample(double nowSeconds = 0.0);
    // Forgets everything (held keys and touches included).
    void reset();

  private:
    enum class EventKind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        KeyDown,
        KeyUp
    };
    struct Event {
        EventKind kind;
        int id = 0;
        Vec2 position;
        Key key = Key::Other;
        MouseButton button = MouseButton::Left;
    };
    struct TrackedTouch {
        int id = 0;
        Vec2 position;
        Vec2 previousPosition;
        TouchPhase phase = TouchPhase::Began;
        bool moved = false;
        Vec2 startPosition;
        double beganAt = 0.0;
        int tapCount = 1;
    };
    // The end of the last tap, for the count of the next touch.
    struct LastTap {
        Vec2 position;
        double endedAt = 0.0;
        int count = 0;
    };

    void push(Event event) { events_.push_back(event); }
    TrackedTouch* tracked(int id);
    // False when the event must wait for the next sample.
    bool apply(const Event& event, std::set<int>& touchesEndedThisSample,
               std::set<int>& touchesBegunThisSample, std::set<Key>& keysChangedThisSample,
               std::set<int>& buttonsChangedThisSample);

    std::deque<Event> events_;
    double now_ = 0.0;
    LastTap lastTap_;
    std::vector<TrackedTouch> tracked_;
    std::vector<Touch> touches_;
    Vec2 pointer_;
    bool mouseSeen_ = false;
    bool mouseAsTouch_ = true;
    bool mouseHeld_[3] = {false, false, false};
    bool mouseDown_[3] = {false, false, false};
    bool mouseUp_[3] = {false, false, false};
    std::set<Key> keysHeld_;
    std::set<Key> keysDown_;
    std::set<Key> keysUp_;
    float wheel_ = 0.0f;
    float pinch_ = 0.0f;
    Vec2 pan_;
    float pendingWheel_ = 0.0f;
    float pendingPinch_ = 0.0f;
    Vec2 pendingPan_;
};

}  // namespace engine
