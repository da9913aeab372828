/*
 * Animates positions, scales, alphas and caller-defined values a little each frame. The runner and
 * its handles share one State: `tweens` owns the memory, `byId` finds the live ones, and a handle
 * holds a weak reference plus an id, so it goes quiet instead of dangling. The starting calls go
 * through add() and then fill in the details; step() picks the tweens due this frame and hands
 * them to stepSpring() or stepTween(), which write through deliver() and end through complete().
 * Callbacks may start, cancel or clear tweens in mid-step, so ended tweens are marked dead first
 * and freed once stepping is over.
 */
#include "engine/schedule/tween_runner.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/schedule/alpha_property.hpp"

namespace engine {

namespace {

// Settings and progress of one tween. Values travel as a Vec3 whatever the property, with alpha
// and 1-D values in x. stepSpring() works from `to`, `strength` and `settleDistance` and does not
// read the delay, start value, duration, easing or loop fields.
struct Tween {
    std::uint64_t id = 0;
    ObjectHandle target;
    // Kept beside the handle so that cancelling and lookups can match by id without resolving the
    // object.
    HandleId targetId;
    TweenProperty property = TweenProperty::Value;
    // False for value tweens, which is why cancel() passes over them.
    bool exclusive = true;
    bool isSpring = false;
    Vec3 from;
    Vec3 to;
    bool hasFrom = false;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    int passes = 1;
    LoopMode loop = LoopMode::Restart;
    bool ignoreTimeScale = false;
    float strength = 0.0f;
    float settleDistance = 0.01f;
    std::function<void(Vec3)> applyValue;
    std::function<void(Vec3)> onUpdate;
    std::function<void()> onComplete;
    bool started = false;
    // Seconds into the current pass, not since the start: stepTween() takes the duration off at
    // each pass end.
    float elapsed = 0.0f;
    int passesDone = 0;
    // step() leaves the tween alone while the clock still shows this frame.
    std::uint64_t createdFrame = 0;
    // The tween has ended, but a running callback or loop may still be using its memory.
    bool dead = false;
};

// Alpha is taken from the first component that offers it; an object without one reads as 1.
Vec3 readProperty(const Tween& tween, GameObject& object) {
    switch (tween.property) {
        case TweenProperty::LocalPosition:
            return object.transform().localPosition();
        case TweenProperty::LocalScale:
            return object.transform().localScale();
        case TweenProperty::Alpha:
            for (Component* component : object.getComponents<Component>()) {
                if (auto* alpha = dynamic_cast<AlphaProperty*>(component)) {
                    return Vec3(alpha->alpha(), 0.0f, 0.0f);
                }
            }
            return Vec3(1.0f, 0.0f, 0.0f);
        case TweenProperty::Value:
            return tween.from;
    }
    return {};
}

// A value tween runs caller code here, so the tween may be dead when this returns.
void writeProperty(const Tween& tween, GameObject& object, Vec3 value) {
    switch (tween.property) {
        case TweenProperty::LocalPosition:
            object.transform().setLocalPosition(value);
            break;
        case TweenProperty::LocalScale:
            object.transform().setLocalScale(value);
            break;
        case TweenProperty::Alpha:
            for (Component* component : object.getComponents<Component>()) {
                if (auto* alpha = dynamic_cast<AlphaProperty*>(component)) {
                    alpha->setAlpha(value.x);
                }
            }
            break;
        case TweenProperty::Value:
            if (tween.applyValue) {
                tween.applyValue(value);
            }
            break;
    }
}

}  // namespace

// Ids start at 1, so the 0 of a default handle names no tween. Each Tween is its own heap object,
// which keeps the pointers in `byId` good when a callback adds a tween and the vector grows.
struct TweenHandle::State {
    const Clock* clock = nullptr;
    std::vector<std::unique_ptr<Tween>> tweens;
    std::unordered_map<std::uint64_t, Tween*> byId;
    std::uint64_t nextId = 1;
    bool stepping = false;

    Tween* find(std::uint64_t id) {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }
    // Ends the tween for find(), handles and step() at once but leaves its memory in `tweens`,
    // because callers may be looping over that vector or running inside this tween's callback.
    void kill(Tween& tween) {
        tween.dead = true;
        byId.erase(tween.id);
    }
    // Must not run while stepping is set: the tween being stepped could be freed under its own
    // callback.
    void compact() {
        std::erase_if(tweens, [](const std::unique_ptr<Tween>& tween) { return tween->dead; });
    }
};

// ---- TweenHandle ----

namespace {

// Applies a change to a live tween and does nothing when the runner is gone or the tween has
// ended, so chained setters need no checks. The change runs before this returns, which lets the
// lambdas capture by reference.
template <class F>
void withTween(const std::weak_ptr<TweenHandle::State>& weak, std::uint64_t id, F&& change) {
    if (auto state = weak.lock()) {
        if (Tween* tween = state->find(id)) {
            change(*tween);
        }
    }
}

}  // namespace

TweenHandle& TweenHandle::setEase(Ease ease) {
    withTween(state_, id_, [&](Tween& t) { t.ease = ease; });
    return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    withTween(state_, id_, [&](Tween& t) { t.delay = std::max(0.0f, seconds); });
    return *this;
}

TweenHandle& TweenHandle::setLoops(int passes, LoopMode mode) {
    withTween(state_, id_, [&](Tween& t) {
        // Any negative count means endless, and 0 is raised to 1: -5 gives -1, 0 gives 1, 3 stays
        // 3.
        t.passes = passes < 0 ? -1 : std::max(1, passes);
        t.loop = mode;
    });
    return *this;
}

TweenHandle& TweenHandle::ignoreTimeScale(bool ignore) {
    withTween(state_, id_, [&](Tween& t) { t.ignoreTimeScale = ignore; });
    return *this;
}

// Setting hasFrom stops stepTween() from reading the object's current value when the tween first
// runs.
TweenHandle& TweenHandle::from(Vec3 start) {
    withTween(state_, id_, [&](Tween& t) {
        t.from = start;
        t.hasFrom = true;
    });
    return *this;
}

// Fills x and sets y and z to 0, which suits alpha and 1-D values.
TweenHandle& TweenHandle::from(float start) {
    return from(Vec3(start, 0.0f, 0.0f));
}

TweenHandle& TweenHandle::onUpdate(std::function<void(Vec3)> callback) {
    withTween(state_, id_, [&](Tween& t) { t.onUpdate = std::move(callback); });
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
    withTween(state_, id_, [&](Tween& t) { t.onComplete = std::move(callback); });
    return *this;
}

// The spring settles when its distance is strictly below this value, so 0 keeps it running until
// it is cancelled or its object goes.
TweenHandle& TweenHandle::setSettleDistance(float distance) {
    withTween(state_, id_, [&](Tween& t) { t.settleDistance = std::max(0.0f, distance); });
    return *this;
}

bool TweenHandle::isActive() const {
    auto state = state_.lock();
    return state && state->find(id_) != nullptr;
}

void TweenHandle::cancel() {
    if (auto state = state_.lock()) {
        if (Tween* tween = state->find(id_)) {
            state->kill(*tween);
        }
    }
}

// ---- TweenRunner ----

TweenRunner::TweenRunner(const Clock& clock) : state_(std::make_shared<TweenHandle::State>()) {
    // Only a pointer is kept, so the clock must outlive the runner.
    state_->clock = &clock;
}

// Handles hold weak references, so those kept after this read as inactive.
TweenRunner::~TweenRunner() = default;

// Registers a tween with its common fields; the caller sets the target value and timing through
// the returned handle's id. An exclusive tween first ends the running one of the same object and
// property, so two never write the same property in turn.
TweenHandle TweenRunner::add(GameObject& target, TweenProperty property, bool exclusive, bool isSpring) {
    if (exclusive) {
        cancel(target.handle().id(), property);
    }
    // Tweens cancelled between frames are freed here; during a step that waits for the end of
    // step().
    if (!state_->stepping) {
        state_->compact();
    }
    auto tween = std::make_unique<Tween>();
    tween->id = state_->nextId++;
    tween->target = target.handle();
    tween->targetId = target.handle().id();
    tween->property = property;
    tween->exclusive = exclusive;
    tween->isSpring = isSpring;
    tween->createdFrame = state_->clock->frameCount();
    const std::uint64_t id = tween->id;
    state_->byId[id] = tween.get();
    state_->tweens.push_back(std::move(tween));
    return TweenHandle(state_, id);
}

TweenHandle TweenRunner::addPropertyTween(GameObject& target, TweenProperty property, Vec3 to,
                                          float seconds) {
    TweenHandle handle = add(target, property, true, false);
    withTween(state_, handle.id(), [&](Tween& t) {
        t.to = to;
        t.duration = seconds;
    });
    return handle;
}

TweenHandle TweenRunner::moveLocal(GameObject& target, Vec3 to, float seconds) {
    return addPropertyTween(target, TweenProperty::LocalPosition, to, seconds);
}

TweenHandle TweenRunner::scaleLocal(GameObject& target, Vec3 to, float seconds) {
    return addPropertyTween(target, TweenProperty::LocalScale, to, seconds);
}

TweenHandle TweenRunner::alpha(GameObject& target, float to, float seconds) {
    return addPropertyTween(target, TweenProperty::Alpha, Vec3(to, 0.0f, 0.0f), seconds);
}

TweenHandle TweenRunner::value(GameObject& owner, float from, float to, float seconds,
                               std::function<void(float)> onValue) {
    TweenHandle handle = add(owner, TweenProperty::Value, false, false);
    withTween(state_, handle.id(), [&](Tween& t) {
        t.from = Vec3(from, 0.0f, 0.0f);
        // Without this the first step would ask readProperty() for a start value.
        t.hasFrom = true;
        t.to = Vec3(to, 0.0f, 0.0f);
        t.duration = seconds;
        // An empty callback is allowed: the tween then acts as a timer whose update and completion
        // callbacks still run.
        t.applyValue = [onValue = std::move(onValue)](Vec3 v) {
            if (onValue) {
                onValue(v.x);
            }
        };
    });
    return handle;
}

TweenHandle TweenRunner::value2(GameObject& owner, Vec2 from, Vec2 to, float seconds,
                                std::function<void(Vec2)> onValue) {
    TweenHandle handle = add(owner, TweenProperty::Value, false, false);
    withTween(state_, handle.id(), [&](Tween& t) {
        t.from = Vec3(from);
        t.hasFrom = true;
        t.to = Vec3(to);
        t.duration = seconds;
        t.applyValue = [onValue = std::move(onValue)](Vec3 v) {
            if (onValue) {
                onValue(v.xy());
            }
        };
    });
    return handle;
}

TweenHandle TweenRunner::spring(GameObject& target, Vec3 to, float strength) {
    TweenHandle handle = add(target, TweenProperty::LocalPosition, true, true);
    withTween(state_, handle.id(), [&](Tween& t) {
        t.to = to;
        t.strength = strength;
    });
    return handle;
}

namespace {

// Writes the value and tells the update callback; false when the tween ended meanwhile.
bool deliver(TweenHandle::State& state, Tween& tween, GameObject& object, Vec3 value) {
    writeProperty(tween, object, value);
    // Writing the value may have run caller code that cancelled this tween; its update callback
    // must then stay silent.
    if (tween.onUpdate && !tween.dead) {
        // Called through a copy, because the callback may replace onUpdate through the handle and
        // would otherwise destroy the function while it runs.
        auto callback = tween.onUpdate;
        callback(value);
    }
    return !tween.dead;
}

// Ends the tween before calling back, so the callback sees an inactive handle and can start a new
// tween on the same property. A target destroyed by the last update suppresses the call.
void complete(TweenHandle::State& state, Tween& tween) {
    auto callback = std::move(tween.onComplete);
    const bool targetAlive = tween.target.valid();
    state.kill(tween);
    if (callback && targetAlive) {
        callback();
    }
}

// Reads the position afresh each frame, so moves made by other code are taken into account rather
// than overwritten from a stored path.
void stepSpring(TweenHandle::State& state, Tween& tween, GameObject& object, float dt) {
    tween.started = true;
    Vec3 position = object.transform().localPosition();
    // Exponential decay makes the result independent of the frame rate: with strength 8, one step
    // of 0.1 s leaves e^-0.8, about 45% of the distance, and two steps of 0.05 s leave the same. A
    // paused clock gives 0 and no movement.
    const float factor = dt <= 0.0f ? 0.0f : 1.0f - std::exp(-tween.strength * dt);
    position += (tween.to - position) * factor;
    if (distance(position, tween.to) < tween.settleDistance) {
        if (deliver(state, tween, object, tween.to)) {
            complete(state, tween);
        }
        return;
    }
    deliver(state, tween, object, position);
}

// Uses up the delay, fixes the start value, then walks through as many passes as the elapsed time
// covers. A long frame can finish several passes; with a duration of 1 and elapsed at 2.3, two
// passes are counted and the third is shown at 0.3.
void stepTween(TweenHandle::State& state, Tween& tween, GameObject& object, float dt) {
    if (tween.delay > 0.0f) {
        tween.delay -= dt;
        if (tween.delay > 0.0f) {
            return;
        }
        // Time beyond the delay counts towards the tween: a delay of 0.05 and a frame of 0.08
        // leave 0.03 to advance.
        dt = -tween.delay;
        tween.delay = 0.0f;
    }
    if (!tween.started) {
        tween.started = true;
        // Read after the delay, so movement during the wait is included in the start.
        if (!tween.hasFrom) {
            tween.from = readProperty(tween, object);
        }
    }
    tween.elapsed += dt;
    while (true) {
        // Passes count from 0, so under PingPong the odd ones run backwards and an even total ends
        // at the start value.
        const bool reverse = tween.loop == LoopMode::PingPong && tween.passesDone % 2 == 1;
        const Vec3 start = reverse ? tween.to : tween.from;
        const Vec3 end = reverse ? tween.from : tween.to;
        // A zero or negative duration counts as finished, which also avoids dividing by it.
        const float progress = tween.duration <= 0.0f ? 1.0f : tween.elapsed / tween.duration;
        if (progress < 1.0f) {
            deliver(state, tween, object, start + (end - start) * ease(tween.ease, progress));
            return;
        }
        ++tween.passesDone;
        // An endless tween has passes at -1 and never enters here. `end` still belongs to the pass
        // just finished, since `reverse` was worked out before the count went up.
        if (tween.passes >= 0 && tween.passesDone >= tween.passes) {
            if (deliver(state, tween, object, end)) {
                complete(state, tween);
            }
            return;
        }
        // Leaving the loop is essential: with no duration to subtract, an endless tween would spin
        // here forever. A finite one also makes one pass per frame.
        if (tween.duration <= 0.0f) {
            tween.elapsed = 0.0f;
            deliver(state, tween, object, end);
            return;  // an endless zero-length tween makes one pass per frame
        }
        // The remainder carries into the next pass, so looping does not drift with the frame
        // length.
        tween.elapsed -= tween.duration;
    }
}

}  // namespace

void TweenRunner::step() {
    TweenHandle::State& state = *state_;
    const std::uint64_t frame = state.clock->frameCount();
    // Ids are collected first because callbacks can add to `tweens` and invalidate a loop over it.
    std::vector<std::uint64_t> ids;
    for (const auto& tween : state.tweens) {
        if (!tween->dead && tween->createdFrame < frame) {
            ids.push_back(tween->id);
        }
    }
    state.stepping = true;
    for (std::uint64_t id : ids) {
        // An earlier callback in this step may have ended this tween, so each id is looked up
        // again.
        Tween* tween = state.find(id);
        if (tween == nullptr) {
            continue;
        }
        GameObject* object = tween->target.get();
        if (object == nullptr) {
            // The object is gone: the tween ends without its completion callback.
            state.kill(*tween);
            continue;
        }
        const float dt = tween->ignoreTimeScale ? state.clock->unscaledDeltaTime() : state.clock->deltaTime();
        if (tween->isSpring) {
            stepSpring(state, *tween, *object, dt);
        } else {
            stepTween(state, *tween, *object, dt);
        }
    }
    state.stepping = false;
    state.compact();
}

// Can be called from a tween callback: kill() only marks entries and leaves the vector being
// looped over unchanged.
void TweenRunner::cancelAll(HandleId object) {
    for (const auto& tween : state_->tweens) {
        if (!tween->dead && tween->targetId == object) {
            state_->kill(*tween);
        }
    }
}

void TweenRunner::cancelAll(const GameObject& object) {
    cancelAll(object.handle().id());
}

bool TweenRunner::isTweening(const GameObject& object) const {
    return isTweening(object.handle().id());
}

// Affects exclusive tweens only, so passing TweenProperty::Value ends nothing.
void TweenRunner::cancel(HandleId object, TweenProperty property) {
    for (const auto& tween : state_->tweens) {
        if (!tween->dead && tween->targetId == object && tween->property == property && tween->exclusive) {
            state_->kill(*tween);
        }
    }
}

// Tweens still waiting out their delay count as well.
bool TweenRunner::isTweening(HandleId object) const {
    return std::any_of(state_->tweens.begin(), state_->tweens.end(),
                       [&](const auto& tween) { return !tween->dead && tween->targetId == object; });
}

void TweenRunner::clear() {
    if (state_->stepping) {
        // A callback is running inside a tween: end them all, free them after the phase.
        for (const auto& tween : state_->tweens) {
            tween->dead = true;
        }
        // Emptying the index makes step() skip the ids it has left, and handles read as inactive
        // at once.
        state_->byId.clear();
        return;
    }
    state_->byId.clear();
    state_->tweens.clear();
}

// Counts `byId` rather than `tweens`, which may still hold dead entries.
std::size_t TweenRunner::activeCount() const {
    return state_->byId.size();
}

}  // namespace engine
