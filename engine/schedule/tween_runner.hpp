#pragma once
// Tweens of an object's local position, local scale and alpha, plain value tweens (1-D and 2-D),
// and springs that pull a local position onto a target.
//
// Rules:
// - Every tween belongs to an object (its target, or the owner of a value tween) and ends, without
//   its completion callback, when that object is destroyed or cancelAll() is called for it.
// - One tween per object and property: a new position, scale or alpha tween (or spring, which is a
//   position tween) replaces the running one of that object. Value tweens never replace each other.
// - The start value is taken when the tween first runs (after its delay) unless set with from().
// - A tween made during frame N first advances in frame N+1; each frame it advances by the frame's
//   scaled duration (unscaled with ignoreTimeScale()).
// - The last update of a pass delivers the exact end value; onComplete runs after it, once.
// - Loops: a number of passes (-1: forever); PingPong passes alternate direction.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"
#include "engine/schedule/clock.hpp"
#include "engine/schedule/easing.hpp"

namespace engine {

enum class TweenProperty { LocalPosition, LocalScale, Alpha, Value };
enum class LoopMode { Restart, PingPong };

class TweenRunner;

// Configures and controls one tween; safe to keep (reads as inactive once the tween has ended).
class TweenHandle {
  public:
    TweenHandle() = default;

    TweenHandle& setEase(Ease ease);
    TweenHandle& setDelay(float seconds);
    // passes: total number of passes, -1 for endless.
    TweenHandle& setLoops(int passes, LoopMode mode = LoopMode::Restart);
    TweenHandle& ignoreTimeScale(bool ignore = true);
    TweenHandle& from(Vec3 start);
    TweenHandle& from(float start);
    // Called after each change with the new value (x holds 1-D values, x and y 2-D ones).
    TweenHandle& onUpdate(std::function<void(Vec3 value)> callback);
    TweenHandle& onComplete(std::function<void()> callback);
    // Springs only: the distance under which the spring snaps onto its target and ends.
    TweenHandle& setSettleDistance(float distance);

    bool isActive() const;
    // Ends the tween where it is, without its completion callback.
    void cancel();
    std::uint64_t id() const { return id_; }

    // The runner's shared table (internal).
    struct State;

  private:
    friend class TweenRunner;
    TweenHandle(std::weak_ptr<State> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
    std::weak_ptr<State> state_;
    std::uint64_t id_ = 0;
};

class GameObject;

class TweenRunner {
  public:
    explicit TweenRunner(const Clock& clock);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    TweenHandle moveLocal(GameObject& target, Vec3 to, float seconds);
    TweenHandle scaleLocal(GameObject& target, Vec3 to, float seconds);
    // Drives every AlphaProperty component on the target; the start is read from the first one.
    TweenHandle alpha(GameObject& target, float to, float seconds);
    TweenHandle value(GameObject& owner, float from, float to, float seconds,
                      std::function<void(float)> onValue);
    TweenHandle value2(GameObject& owner, Vec2 from, Vec2 to, float seconds,
                       std::function<void(Vec2)> onValue);
    // Each frame moves the local position by the fraction 1 - e^(-strength * dt) of what is left and
    // snaps exactly onto the target once within the settle distance (default 0.01): strength 1000
    // arrives in one frame, strength 8 glides.
    TweenHandle spring(GameObject& target, Vec3 to, float strength);

    // The tween phase of the frame.
    void step();

    void cancelAll(HandleId object);
    void cancelAll(const GameObject& object);
    void cancel(HandleId object, TweenProperty property);
    bool isTweening(HandleId object) const;
    bool isTweening(const GameObject& object) const;
    void clear();
    std::size_t activeCount() const;

  private:
    friend class TweenHandle;
    TweenHandle add(GameObject& target, TweenProperty property, bool exclusive, bool isSpring);
    // An exclusive tween of an object's property toward `to` from wherever it is when it starts.
    TweenHandle addPropertyTween(GameObject& target, TweenProperty property, Vec3 to, float seconds);

    std::shared_ptr<TweenHandle::State> state_;
};

}  // namespace engine
