#pragma once
// Small scene helpers shared by the battle, the map and the popups: a depth-first search of an
// object's descendants by name and a timed move of an object between two local positions.

#include <functional>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"
#include "engine/schedule/routine.hpp"

class Extensions {
  public:
    Extensions() = delete;

    // Receives the object that a SmoothMove has moved, once, after its arrival.
    using OnMoveObjectFinished = std::function<void(engine::GameObject& moved)>;

    // The first object named exactly `name`: the target itself first, then each child's whole
    // subtree in child order (inactive objects included); nullptr when there is none.
    static engine::GameObject* Search(engine::GameObject* target, std::string_view name);

    // A routine for the caller to start (it belongs to the starting component and stops with it).
    // It waits `delay` seconds (0 still waits one frame), then each frame advances t by the frame's
    // duration / `time` and puts the target at startPos + (endPos - startPos) * min(t, 1) while
    // t <= 1; after the last step (target exactly at endPos) it waits one more frame and calls
    // `callback` with the target. A `time` of 0 or less (or not a number) puts the target at endPos
    // on the first step. A target that is none, or is destroyed during the move, ends the routine
    // without the callback.
    static engine::Routine SmoothMove(engine::GameObject* target, engine::Vec3 startPos, engine::Vec3 endPos,
                                      float time, float delay, OnMoveObjectFinished callback);

    // The position of the move at progress t (t is clamped to at most 1).
    static engine::Vec3 MovePosition(engine::Vec3 startPos, engine::Vec3 endPos, float t);
    // The progress after one more frame of `deltaTime` seconds; a time of 0 or less (or NaN) jumps
    // past the end at once.
    static float AdvanceProgress(float t, float deltaTime, float time);

  private:
    static engine::Routine SmoothMoveSteps(engine::ObjectHandle target, engine::Engine* engine,
                                           engine::Vec3 startPos, engine::Vec3 endPos, float time,
                                           float delay, OnMoveObjectFinished callback);
};
