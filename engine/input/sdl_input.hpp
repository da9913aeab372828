#pragma once
// Turns SDL events into the engine's input state:
//   - the mouse is the primary touch (left button) and the pointer; mouse events that SDL makes up
//     from touches are dropped, since the touches themselves arrive, and so are touches it makes up
//     from the mouse;
//   - real touches (SDL finger events) become touches with small ids (0, 1, ...), and two of them
//     make pinch and pan;
//   - the wheel pinches (with stand-in fingers while allowed, see gestures.hpp); a right- or
//     middle-button drag pans;
//   - Escape and Android's back (AC_BACK) are the back key;
//   - window positions become screen positions (canvas pixels, origin bottom-left, y up) through
//     the renderer's letterboxing; positions on a letterbox bar fall outside the canvas.

#include <SDL.h>

#include <functional>
#include <map>

#include "engine/core/engine.hpp"
#include "engine/input/gestures.hpp"
#include "engine/input/input_state.hpp"
#include "engine/video/canvas.hpp"

namespace engine {

class SdlInput {
  public:
    enum class EventResult { Handled, Ignored, Quit };

    explicit SdlInput(InputState& input) : input_(input) {}

    // Translates one event; the mapping is the canvas placement in the window as it is now.
    EventResult handle(const SDL_Event& event, const CanvasMapping& mapping);
    // Handles every pending SDL event; true when one of them asked to quit.
    bool pollAll(const CanvasMapping& mapping);

    // Joins the engine's input phase: each frame, before sampling, polls SDL's events (when `poll`
    // is set: a window exists), requests the engine to quit on a quit event, and plays the
    // stand-in fingers. The mapping function gives the current canvas placement. Returns the hook
    // for removal; the SdlInput must outlive it.
    FrameHookId install(Engine& engine, std::function<CanvasMapping()> mapping, bool poll);

    // Whether the wheel may play stand-in fingers now (e.g. only while a map camera is active); by
    // default always.
    void setStandInsAllowed(std::function<bool()> allowed) { standInsAllowed_ = std::move(allowed); }

    Gestures& gestures() { return gestures_; }
    // The game's key for an SDL key code.
    static Key keyFor(SDL_Keycode code);
    static Vec2 windowToScreen(float windowX, float windowY, const CanvasMapping& mapping);

  private:
    int touchIdFor(SDL_FingerID finger, bool create);

    InputState& input_;
    Gestures gestures_;
    std::map<SDL_FingerID, int> fingers_;
    Vec2 mouse_;
    std::function<bool()> standInsAllowed_;
};

}  // namespace engine
