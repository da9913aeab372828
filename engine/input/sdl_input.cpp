#include "engine/input/sdl_input.hpp"

#include <set>

namespace engine {

Key SdlInput::keyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        // Keys without a case share one value, so the game cannot tell them apart.
        default:
            return Key::Other;
    }
}

Vec2 SdlInput::windowToScreen(float windowX, float windowY, const CanvasMapping& mapping) {
    const CanvasPoint canvas = mapping.outputToCanvas(windowX, windowY);
    // The canvas counts y downwards and the screen upwards, so canvas y 0 becomes kCanvasHeight.
    return {canvas.x, static_cast<float>(kCanvasHeight) - canvas.y};
}

int SdlInput::touchIdFor(SDL_FingerID finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) {
        return it->second;
    }
    if (!create) {
        // Any negative value tells the caller that the finger is unknown; this one also differs
        // from kMouseTouchId, which is -1.
        return -2;
    }
    // The lowest id no finger holds, so the first finger down is touch 0.
    std::set<int> used;
    for (const auto& [_, id] : fingers_) {
        used.insert(id);
    }
    // If fingers hold 0 and 2, the new one gets 1.
    int id = 0;
    while (used.contains(id)) {
        ++id;
    }
    fingers_[finger] = id;
    return id;
}

SdlInput::EventResult SdlInput::handle(const SDL_Event& event, const CanvasMapping& mapping) {
    switch (event.type) {
        case SDL_QUIT:
            return EventResult::Quit;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_CLOSE ? EventResult::Quit : EventResult::Ignored;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat of a held key is dropped, so only the real press and release reach the
            // input state.
            if (event.key.repeat != 0) {
                return EventResult::Ignored;
            }
            const Key key = keyFor(event.key.keysym.sym);
            if (event.type == SDL_KEYDOWN) {
                input_.injectKeyDown(key);
            } else {
                input_.injectKeyUp(key);
            }
            return EventResult::Handled;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return EventResult::Ignored;
            }
            mouse_ = windowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                                    mapping);
            input_.injectMouseMove(mouse_);
            // This has an effect only during a pan drag, that is, after a right or middle button
            // went down.
            gestures_.panButtonMove(input_, mouse_);
            return EventResult::Handled;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                return EventResult::Ignored;
            }
            mouse_ = windowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                                    mapping);
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            MouseButton button = MouseButton::Left;
            if (event.button.button == SDL_BUTTON_RIGHT) {
                button = MouseButton::Right;
            } else if (event.button.button == SDL_BUTTON_MIDDLE) {
                button = MouseButton::Middle;
            } else if (event.button.button != SDL_BUTTON_LEFT) {
                return EventResult::Ignored;
            }
            if (down) {
                input_.injectMouseDown(button, mouse_);
            } else {
                input_.injectMouseUp(button, mouse_);
            }
            // The left button already acts as a touch, so only the other two pan. They share one
            // drag, and releasing either ends it.
            if (button != MouseButton::Left) {
                if (down) {
                    gestures_.panButtonDown(mouse_);
                } else {
                    gestures_.panButtonUp();
                }
            }
            return EventResult::Handled;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return EventResult::Ignored;
            }
            float steps = static_cast<float>(event.wheel.y);
            // SDL reports reversed values in this mode; negating them restores the usual sign, so
            // a flipped y of -1 counts as +1.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                steps = -steps;
            }
            // The permission is asked anew for each wheel event, and without a function it is
            // granted. It decides only whether this step is queued; steps queued earlier still
            // play.
            gestures_.setStandInTouches(!standInsAllowed_ || standInsAllowed_());
            gestures_.wheel(input_, steps, mouse_);
            return EventResult::Handled;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touches SDL makes up from the mouse would double the mouse, which is already a touch.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return EventResult::Ignored;
            }
            // Finger positions are fractions of the window.
            const Vec2 screen =
                windowToScreen(event.tfinger.x * static_cast<float>(mapping.outputWidth()),
                               event.tfinger.y * static_cast<float>(mapping.outputHeight()), mapping);
            // Only a down may claim an id. A motion or up from a finger without one gets a
            // negative id and is ignored.
            const int id = touchIdFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) {
                return EventResult::Ignored;
            }
            if (event.type == SDL_FINGERDOWN) {
                input_.injectTouchDown(id, screen);
                gestures_.fingerDown(input_, id, screen);
            } else if (event.type == SDL_FINGERMOTION) {
                input_.injectTouchMove(id, screen);
                gestures_.fingerMove(input_, id, screen);
            } else {
                input_.injectTouchUp(id, screen);
                gestures_.fingerUp(input_, id);
                // The id is freed only after the up was injected with it. A new finger may take it
                // at once, since InputState holds back a down that follows an up of the same id
                // within one sample.
                fingers_.erase(event.tfinger.fingerId);
            }
            return EventResult::Handled;
        }
        default:
            return EventResult::Ignored;
    }
}

bool SdlInput::pollAll(const CanvasMapping& mapping) {
    bool quit = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The call stands left of the || so that events after a quit are still handled; the other
        // order would skip them.
        quit = handle(event, mapping) == EventResult::Quit || quit;
    }
    return quit;
}

FrameHookId SdlInput::install(Engine& engine, std::function<CanvasMapping()> mapping, bool poll) {
    // The hook captures this object, hence the lifetime rule for callers.
    return engine.hooks().add(FramePhase::InputSample,
                              [this, mapping = std::move(mapping), poll](Engine& e, float) {
                                  // The mapping is fetched once per frame and used for every event
                                  // polled in it; an empty function gives a default CanvasMapping.
                                  // Without polling it is not called.
                                  if (poll && pollAll(mapping ? mapping() : CanvasMapping())) {
                                      e.requestQuit();
                                  }
                                  gestures_.stepStandIns(input_);
                              });
}

}  // namespace engine
