#pragma once
// Scene-wide lookups. All walk the loaded scene's roots in creation order, each subtree depth-first
// with the parent before its children. By default (Inactive::Exclude) objects that are not active in
// the hierarchy are skipped, as the platform's finds do; pass Inactive::Include to see them. A
// component's own enabled flag does not matter. Templates are never found: they are not objects.

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

// Visits the scene's objects in lookup order while `visit` returns true.
void forEachObject(World& world, Inactive inactive, const std::function<bool(GameObject&)>& visit);

// The first object with this name, or nullptr.
GameObject* findObject(World& world, std::string_view name, Inactive inactive = Inactive::Exclude);

// All objects with this tag.
std::vector<GameObject*> findObjectsWithTag(World& world, std::string_view tag,
                                            Inactive inactive = Inactive::Exclude);

// The first component of type T in the scene, or nullptr.
template <class T>
T* findComponent(World& world, Inactive inactive = Inactive::Exclude) {
    T* found = nullptr;
    forEachObject(world, inactive, [&](GameObject& object) {
        found = object.getComponent<T>();
        return found == nullptr;
    });
    return found;
}

// Every component of type T in the scene.
template <class T>
std::vector<T*> findComponents(World& world, Inactive inactive = Inactive::Exclude) {
    std::vector<T*> found;
    forEachObject(world, inactive, [&](GameObject& object) {
        for (T* typed : object.getComponents<T>()) {
            found.push_back(typed);
        }
        return true;
    });
    return found;
}

// Whether the walks above reach the object: it and its ancestors are not destroyed and, unless
// inactive objects are included, all active.
bool reachedByLookup(const GameObject& object, Inactive inactive = Inactive::Exclude);

// Whether `a` comes before `b` in lookup order (both reached by the walks, of the same world).
bool precedesInLookup(const Component& a, const Component& b);

// Puts components (of one world) in the order the walks above would list them.
template <class T>
void sortInLookupOrder(std::vector<T*>& components) {
    if (components.size() > 1) {
        std::stable_sort(components.begin(), components.end(),
                         [](const T* a, const T* b) { return precedesInLookup(*a, *b); });
    }
}

}  // namespace engine
