/*
 * Keeps a Track for each touch from its start to its end and turns the touches of a frame into
 * press, drag, click and hover calls. hitClickArea finds the top area at a point; began records
 * the object and view found there, moved settles once who takes the drag, and ended drops the
 * track before it sends the last drag, the release and a possible click. Handlers may destroy or
 * disable objects, so the router holds checked references and looks them up again between calls.
 * Routers of one engine share a list whose last entry does the routing.
 */
#include "engine/ui/ui_input_router.hpp"

#include <memory>
#include <vector>

#include "engine/core/queries.hpp"
#include "engine/input/gestures.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/scene_drawer.hpp"

namespace engine {

namespace {

// The enabled pointer handlers of an object, as checked references (a handler may destroy others).
std::vector<ComponentRef<Component>> handlersOf(GameObject* object) {
    std::vector<ComponentRef<Component>> found;
    if (object == nullptr) {
        return found;
    }
    for (Component* component : object->getComponents<Component>()) {
        if (component->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(component) != nullptr) {
            found.push_back(component->ref());
        }
    }
    return found;
}

// Gathers the object's handlers first, then tests each one again just before its call, because an
// earlier handler may have destroyed or disabled it.
template <class Call>
void deliver(GameObject* object, const Call& call) {
    for (const auto& ref : handlersOf(object)) {
        if (Component* component = ref.get(); component != nullptr && component->isActiveAndEnabled()) {
            call(*dynamic_cast<PointerHandler*>(component));
        }
    }
}

// Gives null for a component that is gone or disabled, so callers can hold a drag taker over many
// frames and test it at each use.
PointerHandler* asHandler(const ComponentRef<Component>& ref) {
    Component* component = ref.get();
    if (component == nullptr || !component->isActiveAndEnabled()) {
        return nullptr;
    }
    return dynamic_cast<PointerHandler*>(component);
}

// The first active background drag handler, of the given layer when one is given.
Component* backgroundDragger(World& world, std::optional<int> layer) {
    for (Component* candidate : findComponents<Component>(world)) {
        if (dynamic_cast<BackgroundDragHandler*>(candidate) == nullptr || !candidate->isActiveAndEnabled()) {
            continue;
        }
        const Camera* camera = candidate->gameObject().getComponent<Camera>();
        // A handler without a camera counts as layer 0, so it matches a touch on layer 0 but not
        // one on layer 2. With no layer given, the first active handler is taken.
        if (!layer || (camera != nullptr ? camera->layer() : 0) == *layer) {
            return candidate;
        }
    }
    return nullptr;
}

// The nearest enabled handler at or above the object that wants drags.
ComponentRef<Component> dragTakerFrom(GameObject* object, const PointerEvent& event) {
    // Walking up through the parents is what lets a drag on a button in a list reach the scroll
    // view above it. Handlers on the object itself come before those of its parent.
    for (GameObject* at = object; at != nullptr; at = at->parent()) {
        for (Component* component : at->getComponents<Component>()) {
            auto* handler = dynamic_cast<PointerHandler*>(component);
            if (handler != nullptr && component->isActiveAndEnabled() && handler->wantsDrag(event)) {
                return component->ref();
            }
        }
    }
    return {};
}

// The live routers of one engine, oldest first (an engine service).
struct PointerRouters {
    std::vector<PointerRouter*> live;
};

}  // namespace

std::optional<AreaHit> hitClickArea(World& world, Vec2 screen, const GameObject* exclude) {
    const std::map<int, ViewTransform> views = collectCameraViews(world);
    const DrawContext root = rootDrawContext(views, nullptr, nullptr);
    const CanvasPoint canvas = screenToCanvas(screen);
    std::optional<AreaHit> best;
    DrawOrder bestOrder;
    // Counts areas in the order of the visit, to decide between areas whose draw order is equal.
    std::uint64_t sequence = 0;
    std::uint64_t bestSequence = 0;
    visitDrawTree(world, root, [&](GameObject& object, const DrawContext& context) {
        if (exclude != nullptr && (&object == exclude || object.isDescendantOf(*exclude))) {
            return;
        }
        for (ClickArea* area : object.getComponents<ClickArea>()) {
            const std::uint64_t mine = sequence++;
            // An area scrolled out of its panel's window cannot be hit there, even though its box
            // still reaches the point.
            if (context.clip && !context.clip->contains(canvas)) {
                continue;
            }
            const LocalRect box = area->localBox();
            Vec3 world = context.view.toWorld(canvas);
            // A screen point has no depth of its own; with the object's z it lies at the object's
            // depth before it is turned into local space.
            world.z = object.transform().position().z;
            const Vec3 local = object.transform().inverseTransformPoint(world);
            if (!box.contains(local.xy())) {
                continue;
            }
            const Widget* widget = object.getComponent<Widget>();
            // An area with a widget competes at the order the widget is drawn with, so that
            // touches agree with the picture. Without one, the area's own depth and the object's z
            // stand in.
            const DrawOrder order = widget != nullptr ? widget->drawOrder(context)
                                                      : DrawOrder{context.renderOrder, area->depth(),
                                                                  object.transform().position().z};
            // The new area replaces the best so far when that one is drawn before it, which leaves
            // the area drawn last as the winner.
            if (!best || drawsBefore(bestOrder, bestSequence, order, mine)) {
                best = AreaHit{area->refAs<ClickArea>(), object.handle(), area->isOn(), context.view,
                               context.layer};
                bestOrder = order;
                bestSequence = mine;
            }
        }
    });
    return best;
}

PointerRouter::PointerRouter(Engine& engine) : engine_(engine) {
    PointerRouters* routers = engine_.service<PointerRouters>();
    if (routers == nullptr) {
        engine_.setService(std::make_shared<PointerRouters>());
        routers = engine_.service<PointerRouters>();
    }
    routers->live.push_back(this);
    // Older routers keep their hooks too; the isRouting test makes them do nothing while a newer
    // one lives.
    hook_ = engine_.hooks().add(FramePhase::Pointer, [this](Engine&, float) {
        if (isRouting()) {
            route();
        }
    });
    engine_.setButtonClickHandler([this](const std::string& name) { return clickButtonNamed(name); });
}

PointerRouter::~PointerRouter() {
    engine_.hooks().remove(hook_);
    std::vector<PointerRouter*>& live = engine_.service<PointerRouters>()->live;
    // Must be asked before the erase, since afterwards this router is no longer in the list and
    // the answer would be false.
    const bool wasRouting = isRouting();
    std::erase(live, this);
    if (!wasRouting) {
        return;
    }
    if (live.empty()) {
        // The installed handler holds a pointer to this router, so it has to be cleared here, or
        // replaced below by one for the next router.
        engine_.setButtonClickHandler({});
        return;
    }
    PointerRouter* next = live.back();
    next->tracks_.clear();  // touches it last saw may have ended while it stood by
    engine_.setButtonClickHandler([next](const std::string& name) { return next->clickButtonNamed(name); });
}

bool PointerRouter::isRouting() const {
    const PointerRouters* routers = engine_.service<PointerRouters>();
    return routers != nullptr && !routers->live.empty() && routers->live.back() == this;
}

void PointerRouter::route() {
    // A local copy, so that handlers which change the input during the loop do not disturb it.
    const std::vector<Touch> touches = engine_.input().touches();
    for (const Touch& touch : touches) {
        if (touch.id >= kFirstSyntheticTouchId) {
            continue;
        }
        switch (touch.phase) {
            case TouchPhase::Began:
                began(touch);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                moved(touch);
                break;
            case TouchPhase::Ended:
                ended(touch, false);
                break;
            case TouchPhase::Canceled:
                ended(touch, true);
                break;
        }
    }
    updateHover();
}

// delta counts from the last routed position and totalDelta from the start: a touch that began at
// x = 100, was last seen at 104 and is now at 110 gives 6 and 10. The view is the one recorded at
// the start, so a drag is measured through the same view even when the camera moves.
PointerEvent PointerRouter::eventFor(const Track& track, const Touch& touch) const {
    PointerEvent event;
    event.touchId = touch.id;
    event.screen = touch.position;
    event.delta = touch.position - track.last;
    event.totalDelta = touch.position - track.start;
    event.view = track.view;
    return event;
}

void PointerRouter::began(const Touch& touch) {
    Track track;
    track.start = touch.position;
    track.last = touch.position;
    const std::optional<AreaHit> hit = hitClickArea(engine_.world(), touch.position);
    if (hit) {
        track.view = hit->view;
        track.layer = hit->layer;
        // An area that is off leaves pressed empty, so the touch later sends no press, release or
        // click.
        if (hit->on) {
            track.pressed = hit->object;
        }
        // A switched-off area, or an area nobody drags from, swallows the touch.
        track.dragChecked = !hit->on;
    } else {
        // Empty space: a background drag (the map) may take it.
        for (Component* candidate : findComponents<Component>(engine_.world())) {
            if (dynamic_cast<BackgroundDragHandler*>(candidate) != nullptr &&
                candidate->isActiveAndEnabled()) {
                track.dragger = candidate->ref();
                if (Camera* camera = candidate->gameObject().getComponent<Camera>()) {
                    // Without an area there is no view from a hit, so the dragger's own camera
                    // supplies it.
                    track.view = camera->view();
                }
                break;
            }
        }
        track.dragChecked = true;
    }
    tracks_[touch.id] = track;
    Track& stored = tracks_[touch.id];
    // The press goes out after the track is stored and only for an area that is on.
    if (GameObject* pressed = stored.pressed.get()) {
        const PointerEvent event = eventFor(stored, touch);
        deliver(pressed, [&](PointerHandler& h) { h.onPointerPress(true, event); });
    }
}

void PointerRouter::moved(const Touch& touch) {
    auto it = tracks_.find(touch.id);
    // A touch whose start this router did not route has no track and is ignored until it ends.
    if (it == tracks_.end()) {
        return;
    }
    Track& track = it->second;
    const PointerEvent event = eventFor(track, touch);
    // The distance is taken from the start, not summed over the path, and must exceed 8: a touch
    // that trembles around its start never becomes a drag.
    if (!track.dragging && event.totalDelta.length() > kDragThreshold) {
        // The search for a taker runs once per touch. When it finds none, the touch stays without
        // a drag however far it moves, and can still end as a click.
        if (!track.dragChecked) {
            track.dragger = dragTakerFrom(track.pressed.get(), event);
            if (!track.dragger) {
                if (Component* background = backgroundDragger(engine_.world(), track.layer)) {
                    track.dragger = background->ref();
                }
            }
            track.dragChecked = true;
        }
        if (PointerHandler* handler = asHandler(track.dragger)) {
            track.dragging = true;
            handler->onPointerDragStart(event);
        }
    }
    // Also runs in the frame the drag starts, with that frame's movement alone. After two moves of
    // 5 in one direction, the second starts the drag with a delta of 5 and a totalDelta of 10.
    if (track.dragging && event.delta != Vec2{}) {
        if (PointerHandler* handler = asHandler(track.dragger)) {
            handler->onPointerDrag(event);
        }
    }
    // The handler may have ended this touch's track (a scene change clears nothing here, but stay safe).
    if (auto again = tracks_.find(touch.id); again != tracks_.end()) {
        again->second.last = touch.position;
    }
}

void PointerRouter::ended(const Touch& touch, bool canceled) {
    auto it = tracks_.find(touch.id);
    if (it == tracks_.end()) {
        return;
    }
    // The copy lets the track be erased before any handler runs, so code called from here finds
    // the touch already gone.
    const Track track = it->second;
    tracks_.erase(it);
    const PointerEvent event = eventFor(track, touch);
    if (track.dragging) {
        // The movement of the ending frame still counts (a quick flick ends far from its last move).
        if (PointerHandler* handler = asHandler(track.dragger);
            handler != nullptr && !canceled && event.delta != Vec2{}) {
            handler->onPointerDrag(event);
        }
        // Looked up a second time because the drag call above may have destroyed or disabled the
        // handler.
        if (PointerHandler* handler = asHandler(track.dragger)) {
            GameObject* surface = nullptr;
            if (!canceled) {
                Component* dragged = track.dragger.get();
                // The dragged object and its children are left out, or an item held under the
                // finger would be found as its own surface. A cancelled touch reports no surface.
                const std::optional<AreaHit> under = hitClickArea(
                    engine_.world(), touch.position, dragged != nullptr ? &dragged->gameObject() : nullptr);
                surface = under ? under->object.get() : nullptr;
            }
            handler->onPointerDragEnd(event, surface);
        }
    }
    GameObject* pressed = track.pressed.get();
    if (pressed == nullptr) {
        return;
    }
    // The release is sent after a drag or a cancel too, so a pressed look does not stay behind.
    deliver(pressed, [&](PointerHandler& h) { h.onPointerPress(false, event); });
    if (canceled || track.dragging) {
        return;
    }
    // Tested anew after the release, whose handlers may have moved, hidden or switched off the
    // area. A finger that slid onto another object clicks neither.
    const std::optional<AreaHit> under = hitClickArea(engine_.world(), touch.position);
    if (under && under->on && under->object == track.pressed) {
        deliver(under->object.get(), [&](PointerHandler& h) { h.onPointerClick(event); });
    }
}

void PointerRouter::updateHover() {
    // Without a mouse nothing hovers (touches, the bots' injected taps): no hit test a frame.
    if (!hoverEnabled_ || !engine_.input().hasMouse()) {
        return;
    }
    for (const Touch& touch : engine_.input().touches()) {
        if (touch.id < kFirstSyntheticTouchId) {
            return;  // hover waits while a touch is down
        }
    }
    const std::optional<AreaHit> hit = hitClickArea(engine_.world(), engine_.input().pointerPosition());
    // A switched-off area hovers nothing, yet still hides the areas below it.
    const ObjectHandle now = hit && hit->on ? hit->object : ObjectHandle();
    if (now == hovered_ && (now.valid() || !hovered_.valid())) {
        return;
    }
    if (GameObject* old = hovered_.get()) {
        deliver(old, [](PointerHandler& h) { h.onPointerHover(false); });
    }
    // Set between the two calls, so hovered() already names the new object while its own handlers
    // run.
    hovered_ = now;
    if (GameObject* fresh = hovered_.get()) {
        deliver(fresh, [](PointerHandler& h) { h.onPointerHover(true); });
    }
}

// Makes no hit test, so the button need not be the top area at its place. A disabled or
// switched-off button is passed over and the search goes on to the next one with the same name.
bool PointerRouter::clickButtonNamed(const std::string& name) {
    for (Button* button : findComponents<Button>(engine_.world())) {
        if (button->gameObject().name() == name && button->isActiveAndEnabled() && button->isEnabled()) {
            return button->click();
        }
    }
    return false;
}

}  // namespace engine
