/*
 * Walks the world root by root and builds the name and tag lookups on that single walk, so they
 * share its order and its treatment of inactive objects. Two further checks predict the walk
 * without running it, by climbing from an object to its root: whether it would be reached, and
 * which of two components would come first. They must be kept in step with forEachObject and
 * GameObject::visitSubtree.
 */
#include "engine/core/queries.hpp"

#include <algorithm>

namespace engine {

void forEachObject(World& world, Inactive inactive, const std::function<bool(GameObject&)>& visit) {
    const std::vector<GameObject*> roots = world.roots();
    std::vector<ObjectHandle> handles;
    handles.reserve(roots.size());
    for (GameObject* root : roots) {
        handles.push_back(root->handle());
    }
    bool keepGoing = true;
    for (const ObjectHandle& handle : handles) {
        GameObject* root = handle.get();
        // A visit to an earlier root may have destroyed this one.
        if (root == nullptr) {
            continue;
        }
        root->visitSubtree(inactive, [&](GameObject& object) {
            // visitSubtree does not report an early stop, so this flag carries it out to the loop
            // over the roots.
            keepGoing = visit(object);
            return keepGoing;
        });
        if (!keepGoing) {
            return;
        }
    }
}

GameObject* findObject(World& world, std::string_view name, Inactive inactive) {
    GameObject* found = nullptr;
    forEachObject(world, inactive, [&](GameObject& object) {
        if (object.name() == name) {
            found = &object;
        }
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> findObjectsWithTag(World& world, std::string_view tag, Inactive inactive) {
    std::vector<GameObject*> found;
    forEachObject(world, inactive, [&](GameObject& object) {
        if (object.tag() == tag) {
            found.push_back(&object);
        }
        return true;
    });
    return found;
}

bool reachedByLookup(const GameObject& object, Inactive inactive) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at->isDestroyed() || (inactive == Inactive::Exclude && !at->activeSelf())) {
            return false;
        }
    }
    return true;
}

namespace {

// The component's place in lookup order: its root's index among the roots, each ancestor's index
// among its siblings, then the component's index on its object.
std::vector<std::size_t> lookupPath(const Component& component) {
    std::vector<std::size_t> path;
    const GameObject& object = component.gameObject();
    const std::vector<Component*> own = object.getComponents<Component>();
    path.push_back(static_cast<std::size_t>(std::find(own.begin(), own.end(), &component) - own.begin()));
    const GameObject* at = &object;
    for (; at->parent() != nullptr; at = at->parent()) {
        const std::vector<GameObject*> siblings = at->parent()->children();
        path.push_back(
            static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
    }
    const std::vector<GameObject*> roots = object.world().roots();
    path.push_back(static_cast<std::size_t>(std::find(roots.begin(), roots.end(), at) - roots.begin()));
    // The path was gathered from the component upwards. The second component on the first child of
    // the third root gives 1, 0, 2, which becomes 2, 0, 1 with the root first.
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

bool precedesInLookup(const Component& a, const Component& b) {
    if (&a.gameObject() == &b.gameObject()) {
        return lookupPath(a).back() < lookupPath(b).back();
    }
    // Without the component index, a parent's path is a prefix of its child's: the parent first.
    std::vector<std::size_t> pa = lookupPath(a);
    std::vector<std::size_t> pb = lookupPath(b);
    // Left in, the component index would be compared with a child's index: a parent's path 0, 3
    // would sort after its child's 0, 1, 0, whereas 0 sorts before 0, 1.
    pa.pop_back();
    pb.pop_back();
    return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
}

}  // namespace engine
