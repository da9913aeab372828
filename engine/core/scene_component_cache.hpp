#pragma once
// findComponent<T> for a type the scene holds at most one of, without a search of the whole world
// on every call: the component, once found (inactive ones included), is kept by a checked reference
// and handed out while its object is active, as findComponent would. A new search runs only when the
// kept one is gone (a scene load), or when none was found and components have been added since.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"

namespace engine {

template <class T>
class SceneComponentCache {
  public:
    // What findComponent<T>(world, inactive) returns, given that the world holds at most one T.
    T* find(World& world, Inactive inactive = Inactive::Exclude) {
        T* kept = kept_.get();
        if (kept == nullptr || kept->isDestroyed() || &kept->world() != &world ||
            kept->gameObject().isDestroyed()) {
            if (foundNone_ && searchedWorld_ == &world && searchedAt_ == world.componentsAttached()) {
                return nullptr;  // none at the last search, and nothing added since
            }
            kept = findComponent<T>(world, Inactive::Include);
            kept_ = kept;
            foundNone_ = kept == nullptr;
            searchedWorld_ = &world;
            searchedAt_ = world.componentsAttached();
        }
        if (kept == nullptr || (inactive == Inactive::Exclude && !kept->gameObject().activeInHierarchy())) {
            return nullptr;
        }
        return kept;
    }

  private:
    ComponentRef<T> kept_;
    const World* searchedWorld_ = nullptr;
    std::uint64_t searchedAt_ = 0;
    bool foundNone_ = false;
};

}  // namespace engine
