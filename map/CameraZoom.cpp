/*
 * Turns two moving touches into a change of the viewport's full size and keeps a looping tween
 * running for the background's border. Each frame serves the background first and then looks at
 * the touches, so the border keeps moving when zooming is held back. The tween only stores a
 * number; the frame update copies it to the widget.
 */
#include "map/CameraZoom.hpp"

#include <cmath>

#include "core/LevelManager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input_state.hpp"

namespace {
constexpr float kTrimTo = 0.3f;
constexpr float kTrimSeconds = 0.9f;

float length(engine::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
}  // namespace

void CameraZoom::awake() {
    LM = &LevelManager::Instance();
}

void CameraZoom::start() {
    viewPort = gameObject().getComponent<engine::Viewport>();
}

// Taking each movement off its position gives the earlier finger distance. Fingers now at x 0 and
// 10 that moved by -1 and +1 were at 1 and 9: 8 became 10, so the size shrinks. Only the direction
// counts, not how far the fingers moved.
bool CameraZoom::ZoomStep(engine::Vec2 position0, engine::Vec2 delta0, engine::Vec2 position1,
                          engine::Vec2 delta1) {
    engine::Viewport* view = viewPort.get();
    if (view == nullptr) {
        return false;
    }
    const float current = length(position0 - position1);
    const float previous = length((position0 - delta0) - (position1 - delta1));
    float size = view->fullSize();
    if (current > previous) {
        // With the defaults, a size of 0.4 passes and becomes 0.35, and the next spread is held
        // back. That call still returns true.
        if (size >= orthZoomMinSize) {
            size -= orthZoomStep;
        }
    } else if (current < previous) {
        if (size <= orthZoomMaxSize) {
            size += orthZoomStep;
        }
    } else {
        return false;
    }
    view->setFullSize(size);
    // A view that has just grown near an edge may reach past the bounds, so the camera is
    // constrained after the new size is set.
    if (auto* camera = gameObject().getComponent<engine::DraggableCamera>()) {
        camera->constrainToBounds();
    }
    return true;
}

void CameraZoom::update(float) {
    BreatheBackground();
    LevelManager* manager = LM.get();
    if (manager != nullptr && manager->LMLoaded && manager->isMapBusy) {
        return;
    }
    const engine::InputState& input = engine().input();
    if (input.touchCount() != 2) {
        return;
    }
    const engine::Touch& first = input.touches()[0];
    const engine::Touch& second = input.touches()[1];
    // Both fingers must have moved in this frame; one resting finger means no zoom.
    if (first.phase != engine::TouchPhase::Moved || second.phase != engine::TouchPhase::Moved) {
        return;
    }
    ZoomStep(first.position, first.deltaPosition, second.position, second.deltaPosition);
}

void CameraZoom::BreatheBackground() {
    engine::TextureWidget* picture = bg.get();
    if (picture == nullptr) {
        return;
    }
    if (!bgTween_.isActive()) {
        // The tween's callback looks the component up through this reference on each call, so it
        // does nothing once the component is gone.
        auto self = refAs<CameraZoom>();
        bgTween_ = engine()
                       .tweens()
                       .value(picture->gameObject(), 0.0f, kTrimTo, kTrimSeconds,
                              [self](float value) {
                                  if (CameraZoom* zoom = self.get()) {
                                      zoom->OnUpdateFloat(value);
                                  }
                              })
                       .setLoops(-1, engine::LoopMode::PingPong);
    }
    picture->setBorder({bgTrim, bgTrim, bgTrim, bgTrim});
}
