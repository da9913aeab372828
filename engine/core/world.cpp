/*
 * Owns the scene objects and takes their components through awake, onEnable, start, the updates,
 * onDisable and onDestroy. These steps may change the scene while it is being walked, so the loops
 * use snapshots, indexes or handles, and destroying parks memory in the dead lists instead of
 * freeing it. A frame opens with beginFrame, which fixes the list of components to update, and
 * closes with endFrame, which frees the parked memory. The order lists hold raw pointers, so
 * destroyed components must leave them before that memory goes.
 */
#include "engine/core/world.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace engine {

World::World(Engine& engine) : engine_(engine) {}

World::~World() {
    clearSilently();
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    object.registry_ = registry_;
    object.id_ = registry_->add(&object);
    // Keyed by address, so destroyNow can pull the owner out of the map from a bare pointer.
    objects_.emplace(&object, std::move(owned));
    // A destroyed parent is ignored and the object becomes a root.
    if (parent != nullptr && !parent->isDestroyed()) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
    } else {
        roots_.push_back(&object);
    }
    return object;
}

// Takes ownership and registers the component, then wakes it at once or, during a build, queues it
// for closeBuild.
void World::attach(GameObject& object, std::unique_ptr<Component> component) {
    Component& added = *component;
    ++componentsAttached_;
    added.object_ = &object;
    added.registry_ = registry_;
    if (object.isDestroyed()) {
        logError() << "component added to destroyed object \"" << object.name() << "\"";
        added.destroyed_ = true;
        // Parked, not freed, so a reference the caller holds stays usable until endFrame. It gets
        // no id and no lifecycle step.
        deadComponents_.push_back(std::move(component));
        return;
    }
    added.id_ = registry_->add(&added);
    object.components_.push_back(std::move(component));
    order_.push_back(&added);
    unstarted_.push_back(&added);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(added.ref());
        return;
    }
    added.awoken_ = true;
    added.awake();
    // If awake destroyed the component, its memory is still parked and reconcile returns without a
    // call.
    reconcile(added);
}

void World::closeBuild(bool unwinding) {
    if (--buildDepth_ > 0) {
        return;
    }
    // Taken out of the member first, because an awake step may open and close a build of its own.
    // That inner build then wakes just its own components, before the rest of this list continues.
    std::vector<ComponentRef<Component>> pending;
    pending.swap(pendingAwake_);
    // After a failed build the queued components stay attached but unawoken, so reconcile and
    // runStarts pass over them.
    if (unwinding) {
        return;
    }
    for (const auto& ref : pending) {
        Component* component = ref.get();
        if (component == nullptr || component->destroyed_ || component->awoken_) {
            continue;
        }
        component->awoken_ = true;
        component->awake();
        // awake may have destroyed its own component, so the handle is asked again.
        if (ref.valid()) {
            reconcile(*component);
        }
    }
}

// Compares the state a component should have with the one it was last told, and delivers the
// difference. Repeated calls are harmless, and onEnable and onDisable strictly alternate here. A
// component switched off and on again between two calls hears nothing.
void World::reconcile(Component& component) {
    if (!component.awoken_ || component.destroyed_) {
        return;
    }
    const bool shouldBeEnabled =
        component.enabled_ && !component.object_->isDestroyed() && component.object_->activeInHierarchy();
    if (shouldBeEnabled == component.enableNotified_) {
        return;
    }
    // Recorded before the call, so a nested reconcile from inside onEnable or onDisable sees the
    // new state and does not deliver the same step twice.
    component.enableNotified_ = shouldBeEnabled;
    if (shouldBeEnabled) {
        component.onEnable();
    } else {
        component.onDisable();
    }
}

// Tells a subtree that its top object's effective activity changed. The caller must read wasActive
// before making the change, since it can't be recovered afterwards.
void World::reconcileSubtree(GameObject& object, bool wasActive) {
    const bool isActive = object.activeInHierarchy();
    if (wasActive == isActive) {
        return;
    }
    std::vector<GameObject*> affected;
    // Only objects whose own flags are set change state with their ancestor.
    object.collectSubtree(Inactive::Include, affected);
    // Drops members held inactive by their own flag or by one between them and the top. With A
    // over an inactive B over C, toggling A affects neither B nor C.
    std::erase_if(affected, [&](GameObject* candidate) {
        for (GameObject* o = candidate; o != &object; o = o->parent_) {
            if (!o->activeSelf_) {
                return true;
            }
        }
        return false;
    });
    for (GameObject* member : affected) {
        if (!isActive) {
            // Deactivation ends the timed routines of everything below, as on the platform.
            for (const auto& component : member->components_) {
                if (!component->destroyed_) {
                    engine_.routines().stopAll(component->id_);
                }
            }
        }
        // Handles are copied first because onEnable and onDisable may add or remove components of
        // this member.
        std::vector<ComponentRef<Component>> components;
        for (const auto& component : member->components_) {
            components.push_back(component->ref());
        }
        for (const auto& ref : components) {
            if (Component* component = ref.get()) {
                reconcile(*component);
            }
        }
    }
}

// Moves an object to the end of another parent's children, or of the roots for null. Its local
// transform is not touched. A move that would make a cycle is logged and refused, and a destroyed
// parent is ignored.
void World::reparent(GameObject& object, GameObject* newParent) {
    if (newParent == &object || (newParent != nullptr && newParent->isDescendantOf(object))) {
        logError() << "cannot parent \"" << object.name() << "\" under its own subtree";
        return;
    }
    if (newParent != nullptr && newParent->isDestroyed()) {
        return;
    }
    // Read before detaching, while the old ancestors can still be reached.
    const bool wasActive = object.activeInHierarchy();
    detach(object);
    object.parent_ = newParent;
    ++activityEpoch_;
    if (newParent != nullptr) {
        newParent->children_.push_back(&object);
    } else {
        roots_.push_back(&object);
    }
    reconcileSubtree(object, wasActive);
}

// The index counts positions after the object has been taken out: in A, B, C, moving A to 1 gives
// B, A, C. Larger indexes mean last. The parent stays the same, so the activity epoch does not
// move.
void World::moveSibling(GameObject& object, std::size_t index) {
    std::vector<GameObject*>& siblings = object.parent_ ? object.parent_->children_ : roots_;
    std::erase(siblings, &object);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                    &object);
}

// Leaves the object in no sibling list, so the caller must list it again or finish destroying it.
void World::detach(GameObject& object) {
    std::vector<GameObject*>& siblings = object.parent_ ? object.parent_->children_ : roots_;
    std::erase(siblings, &object);
    object.parent_ = nullptr;
    ++activityEpoch_;
}

// Lists the object before its children, so the top is at the front. Subtrees already being
// destroyed are skipped, which is why destroying something twice finds nothing to do.
void World::collectForDestroy(GameObject& object, std::vector<GameObject*>& out) {
    if (object.destroying_ || object.destroyed_) {
        return;
    }
    out.push_back(&object);
    for (GameObject* child : object.children_) {
        collectForDestroy(*child, out);
    }
}

void World::endOwnedWork(Component& component) {
    engine_.componentEnded(component.id_);
}

void World::destroyNow(GameObject& object) {
    std::vector<GameObject*> doomed;
    collectForDestroy(object, doomed);
    if (doomed.empty()) {
        return;
    }
    // Marked before any step runs, so an onDisable or onDestroy that destroys a member of this
    // subtree again has no effect.
    for (GameObject* member : doomed) {
        member->destroying_ = true;
    }
    // Listed first: the steps below may add or remove components.
    std::vector<Component*> components;
    for (GameObject* member : doomed) {
        for (const auto& component : member->components_) {
            components.push_back(component.get());
        }
    }
    // The whole subtree gets onDisable before the first onDestroy, so no component is torn down
    // while another is still enabled. The raw pointers hold because removed components are parked
    // until endFrame.
    for (Component* component : components) {
        if (component->enableNotified_ && !component->destroyed_) {
            component->enableNotified_ = false;
            component->onDisable();
        }
    }
    // Components that never woke get no onDestroy.
    for (Component* component : components) {
        if (component->awoken_ && !component->destroyed_) {
            component->onDestroy();
        }
    }
    // Walks the live lists again instead of the copy, so components added by the steps above are
    // ended too.
    for (GameObject* member : doomed) {
        for (const auto& component : member->components_) {
            if (!component->destroyed_) {
                endOwnedWork(*component);
                registry_->remove(component->id_);
                component->destroyed_ = true;
            }
        }
        engine_.objectEnded(member->id_);
    }
    // The top object leaves its parent; the subtree stays linked below it until it is freed.
    detach(*doomed.front());
    for (GameObject* member : doomed) {
        registry_->remove(member->id_);
        member->destroyed_ = true;
        // Ownership passes from the map to the dead list, which keeps the memory valid until
        // endFrame.
        auto node = objects_.extract(member);
        if (!node.empty()) {
            deadObjects_.push_back(std::move(node.mapped()));
        }
    }
    // The order lists are purged later, since one of them may be being walked right now.
    orderDirty_ = true;
}

void World::destroy(GameObject& object) {
    destroyAfter(object, 0.0f);
}

void World::destroyAfter(GameObject& object, float delaySeconds) {
    if (object.isDestroyed()) {
        return;
    }
    // Negative delays count as zero. The target is a handle, so an object destroyed earlier by
    // other means just leaves an empty entry.
    pendingDestroys_.push_back(
        PendingDestroy{object.handle(), engine_.clock().timeExact() + std::max(0.0f, delaySeconds)});
}

void World::destroyComponentNow(Component& component) {
    if (component.destroyed_) {
        return;
    }
    if (component.enableNotified_) {
        component.enableNotified_ = false;
        component.onDisable();
    }
    // onDisable may itself have destroyed this component, directly or through its object, so its
    // state is checked again before going on.
    if (component.destroyed_) {
        return;
    }
    if (component.awoken_) {
        component.onDestroy();
    }
    if (component.destroyed_) {
        return;
    }
    endOwnedWork(component);
    registry_->remove(component.id_);
    component.destroyed_ = true;
    GameObject& object = *component.object_;
    if (object.destroyed_) {
        return;  // freed together with its object
    }
    auto it = std::find_if(object.components_.begin(), object.components_.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it != object.components_.end()) {
        // Parked because the caller may be running inside one of this component's methods.
        deadComponents_.push_back(std::move(*it));
        object.components_.erase(it);
    }
    orderDirty_ = true;
}

void World::dropDestroyedFromOrder() {
    std::erase_if(order_, [](Component* component) { return component->destroyed_; });
    std::erase_if(unstarted_, [](Component* component) { return component->destroyed_; });
    orderDirty_ = false;
}

void World::beginFrame() {
    // Purged before the count below is taken, since that count is a position in unstarted_ and
    // later removals would shift it.
    if (orderDirty_) {
        dropDestroyedFromOrder();
    }
    // A snapshot: components added during the frame get their first update in a later one.
    frameComponents_ = order_;
    unstartedAtFrameStart_ = unstarted_.size();
}

void World::runStarts() {
    // Only components alive at the frame's start, in their order; a start may add components (they
    // go to the end of the list and wait for the next frame).
    for (std::size_t i = 0; i < unstartedAtFrameStart_ && i < unstarted_.size(); ++i) {
        // Indexed afresh each time, as a start that adds components may reallocate the list.
        Component* component = unstarted_[i];
        if (!component->started_ && !component->destroyed_ && component->awoken_ &&
            component->isActiveAndEnabled()) {
            component->started_ = true;
            component->start();
        }
    }
    // Components that were inactive stay listed and are tried again next frame.
    std::erase_if(unstarted_, [](Component* component) { return component->started_; });
    unstartedAtFrameStart_ = 0;
}

void World::runUpdates(float dtSeconds) {
    for (Component* component : frameComponents_) {
        // Checked at the moment of the call, so an earlier update can still disable or destroy a
        // later component.
        if (component->started_ && !component->destroyed_ && component->isActiveAndEnabled()) {
            component->update(dtSeconds);
        }
    }
}

void World::runLateUpdates(float dtSeconds) {
    for (Component* component : frameComponents_) {
        if (component->started_ && !component->destroyed_ && component->isActiveAndEnabled()) {
            component->lateUpdate(dtSeconds);
        }
    }
}

void World::runEndOfFrameDestroys() {
    const double now = engine_.clock().timeExact();
    // Due targets are gathered first because destroyNow runs component code that may queue further
    // destroys, which must not happen while the queue is being compacted.
    std::vector<ObjectHandle> due;
    std::erase_if(pendingDestroys_, [&](const PendingDestroy& pending) {
        if (pending.dueSeconds <= now) {
            due.push_back(pending.target);
            return true;
        }
        return !pending.target.valid();
    });
    for (const ObjectHandle& handle : due) {
        if (GameObject* object = handle.get()) {
            destroyNow(*object);
        }
    }
}

std::vector<ComponentRef<Component>> World::unloadScene() {
    // A few passes, so that objects made by the destroy steps of the unloaded ones go too.
    for (int pass = 0; pass < 3; ++pass) {
        // Handles, because destroyNow changes roots_ and one root's steps may destroy another. The
        // survival mark is read on roots alone; children share their root's fate.
        std::vector<ObjectHandle> doomed;
        for (GameObject* root : roots_) {
            if (!root->survivesSceneLoad_) {
                doomed.push_back(root->handle());
            }
        }
        if (doomed.empty()) {
            break;
        }
        for (const ObjectHandle& handle : doomed) {
            if (GameObject* object = handle.get()) {
                destroyNow(*object);
            }
        }
    }
    std::vector<ComponentRef<Component>> survivors;
    for (Component* component : order_) {
        if (!component->destroyed_) {
            survivors.push_back(component->ref());
        }
    }
    return survivors;
}

void World::deliverSceneLoaded(const std::vector<ComponentRef<Component>>& receivers,
                               const std::string& sceneName) {
    for (const auto& ref : receivers) {
        // Empty for a receiver destroyed since the list was made.
        Component* component = ref.get();
        if (component != nullptr && component->isActiveAndEnabled()) {
            component->onSceneLoaded(sceneName);
        }
    }
}

// Must not run from inside a component's step, as it frees components for good. The pointer lists
// are cleaned first so that none of them points at freed memory.
void World::endFrame() {
    frameComponents_.clear();
    if (orderDirty_) {
        dropDestroyedFromOrder();
    }
    deadComponents_.clear();
    deadObjects_.clear();
}

void World::clearSilently() {
    frameComponents_.clear();
    order_.clear();
    unstarted_.clear();
    pendingAwake_.clear();
    pendingDestroys_.clear();
    for (auto& [object, owned] : objects_) {
        for (const auto& component : owned->components_) {
            registry_->remove(component->id_);
            component->destroyed_ = true;
        }
        registry_->remove(owned->id_);
        owned->destroyed_ = true;
    }
    roots_.clear();
    // Moved to a local so that objects_ is already empty while the objects are being freed. Their
    // ids were removed above, so handles read empty by then.
    auto objects = std::move(objects_);
    objects_.clear();
    objects.clear();
    deadComponents_.clear();
    deadObjects_.clear();
}

}  // namespace engine
