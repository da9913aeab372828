/*
 * Answers questions about a scene object's place in the tree by following raw parent and child
 * pointers, and hands attaching, reparenting and sibling moves to the World. Active state is
 * cached per object and checked against the world's activity epoch, so code that changes an active
 * flag or a parent must advance that epoch. Subtree walks list the objects first and then revisit
 * them through handles, which lets a visitor destroy or move objects on the way.
 */
#include "engine/core/game_object.hpp"

#include <iostream>

#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const {
    return world_.engine();
}

bool GameObject::activeInHierarchy() const {
    // Asked for every component several times a frame: the answer is kept until any object's active
    // flag or parent changes (the world's activity epoch moves on).
    if (activeEpoch_ != world_.activityEpoch_) {
        // The parent answers from its own cache, so after an epoch change siblings share one climb
        // to the root.
        activeKept_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy());
        activeEpoch_ = world_.activityEpoch_;
    }
    return activeKept_;
}

void GameObject::setActive(bool active) {
    // An object being destroyed still records the new flag and advances the epoch, but skips the
    // reconcile step.
    if (active == activeSelf_ || isDestroyed()) {
        if (active != activeSelf_) {
            activeSelf_ = active;
            ++world_.activityEpoch_;
        }
        return;
    }
    // Must be read before the flag flips: afterwards the old effective state, which
    // reconcileSubtree is given, can no longer be worked out.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    ++world_.activityEpoch_;
    world_.reconcileSubtree(*this, wasActive);
}

void GameObject::setSurvivesSceneLoad(bool survives) {
    // Only the root's flag is written, so survivesSceneLoad() on a child does not show the change.
    root()->survivesSceneLoad_ = survives;
}

GameObject* GameObject::root() {
    GameObject* object = this;
    while (object->parent_ != nullptr) {
        object = object->parent_;
    }
    return object;
}

GameObject* GameObject::childNamed(std::string_view name) const {
    for (GameObject* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* current = this;
    while (current != nullptr && !path.empty()) {
        const auto slash = path.find('/');
        // For "Panel/Label" the first pass takes "Panel" and leaves "Label"; the second finds no
        // slash, takes the whole rest and empties the path, which ends the loop.
        const std::string_view part = path.substr(0, slash);
        current = current->childNamed(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // Only an empty path leaves current at this object, and that counts as not found.
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

std::size_t GameObject::siblingIndex() const {
    const std::vector<GameObject*> siblings = parent_ ? parent_->children_ : world_.roots();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
    world_.moveSibling(*this, index);
}

GameObject* GameObject::search(std::string_view name) {
    if (name_ == name) {
        return this;
    }
    for (GameObject* child : children_) {
        if (GameObject* found = child->search(name)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (isDestroyed() || newParent == parent_) {
        return;
    }
    const Vec3 worldPosition = transform_.position();
    world_.reparent(*this, newParent);
    // The parent is compared again so that the position is written back only if the move took
    // effect.
    if (keepWorldPosition && parent_ == newParent) {
        transform_.setPosition(worldPosition);
    }
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* object = parent_; object != nullptr; object = object->parent_) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

void GameObject::attachComponent(std::unique_ptr<Component> component) {
    world_.attach(*this, std::move(component));
}

bool GameObject::collectSubtree(Inactive inactive, std::vector<GameObject*>& out) {
    if (isDestroyed()) {
        return false;
    }
    // The object's own flag is enough here: visitSubtree has checked the ancestors of the starting
    // object, and the recursion descends only through active ones.
    if (inactive == Inactive::Exclude && !activeSelf_) {
        return false;
    }
    out.push_back(this);
    for (GameObject* child : children_) {
        child->collectSubtree(inactive, out);
    }
    return true;
}

void GameObject::visitSubtree(Inactive inactive, const std::function<bool(GameObject&)>& visit) {
    if (inactive == Inactive::Exclude && !activeInHierarchy()) {
        return;
    }
    std::vector<GameObject*> listed;
    collectSubtree(inactive, listed);
    std::vector<ObjectHandle> handles;
    handles.reserve(listed.size());
    for (GameObject* object : listed) {
        handles.push_back(object->handle());
    }
    for (const ObjectHandle& handle : handles) {
        // An object destroyed by an earlier visit resolves to nullptr and is skipped; one that was
        // only deactivated or moved is still visited.
        GameObject* object = handle.get();
        if (object != nullptr && !visit(*object)) {
            return;
        }
    }
}

}  // namespace engine
