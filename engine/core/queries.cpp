#include "engine/core/queries.hpp"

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
        if (root == nullptr) {
            continue;
        }
        root->visitSubtree(inactive, [&](GameObject& object) {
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

}  // namespace engine
