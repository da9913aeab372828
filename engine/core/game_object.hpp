#pragma once
// A scene object: name, tag, active flag, parent and ordered children, a transform and components.
// Objects are made and destroyed only through their World (World::createObject, World::destroy*).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class World;
class Engine;

// Whether a lookup also visits objects that are not active in the hierarchy.
enum class Inactive { Exclude, Include };

class GameObject {
  public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return world_; }
    Engine& engine() const;
    ObjectHandle handle() const { return ObjectHandle(registry_, id_); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool activeInHierarchy() const;
    // Delivers onEnable/onDisable to the components whose effective state changes; deactivation
    // also ends the timed routines of the components below it.
    void setActive(bool active);
    bool isDestroyed() const { return destroyed_ || destroying_; }

    // Marks the object (its root, when it is a child) to survive scene loads.
    void setSurvivesSceneLoad(bool survives);
    bool survivesSceneLoad() const { return survivesSceneLoad_; }

    GameObject* parent() const { return parent_; }
    // A copy, so that destroying or moving children while walking it is safe.
    std::vector<GameObject*> children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    GameObject* root();
    // The first direct child with this name, or nullptr.
    GameObject* childNamed(std::string_view name) const;
    // Walks direct children by a "/"-separated path of names ("Panel/Label"), or nullptr.
    GameObject* findPath(std::string_view path) const;
    // Position among its siblings (or among the roots); moving it changes lookup and drawing order.
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    // Depth-first search of this object and its descendants by name: this object first, then each
    // child's whole subtree in child order. Inactive objects are included.
    GameObject* search(std::string_view name);
    // Moves the object under `newParent` (nullptr: to the scene's roots) as its last child. The
    // local position, rotation and scale are kept unless keepWorldPosition is set, in which case the
    // world position is kept instead.
    void setParent(GameObject* newParent, bool keepWorldPosition = false);
    bool isDescendantOf(const GameObject& ancestor) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Attaches a new T, then runs its awake and (object active, component enabled) its onEnable
    // before returning, unless a scene or template build is in progress, which runs them at its end.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *owned;
        attachComponent(std::move(owned));
        return added;
    }

    // The first T on this object (destroyed components skipped).
    template <class T>
    T* getComponent() const {
        for (const auto& component : components_) {
            if (!component->destroyed_) {
                if (auto* typed = dynamic_cast<T*>(component.get())) {
                    return typed;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (!component->destroyed_) {
                if (auto* typed = dynamic_cast<T*>(component.get())) {
                    found.push_back(typed);
                }
            }
        }
        return found;
    }
    // The first T on this object or its descendants, depth-first, this object first. With
    // Inactive::Exclude, objects not active in the hierarchy (and their subtrees) are skipped.
    template <class T>
    T* getComponentInChildren(Inactive inactive = Inactive::Exclude) {
        T* found = nullptr;
        visitSubtree(inactive, [&](GameObject& object) {
            found = object.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(Inactive inactive = Inactive::Exclude) {
        std::vector<T*> found;
        visitSubtree(inactive, [&](GameObject& object) {
            for (T* typed : object.getComponents<T>()) {
                found.push_back(typed);
            }
            return true;
        });
        return found;
    }
    // The first T on this object or its parents, nearest first.
    template <class T>
    T* getComponentInParent(Inactive inactive = Inactive::Exclude) {
        for (GameObject* object = this; object != nullptr; object = object->parent_) {
            if (inactive == Inactive::Exclude && !object->activeInHierarchy()) {
                continue;
            }
            if (T* typed = object->getComponent<T>()) {
                return typed;
            }
        }
        return nullptr;
    }

    std::size_t componentCount() const { return components_.size(); }
    // Visits this object and its descendants depth-first, this object first, while `visit` returns
    // true. Objects are listed before the visit starts, so the tree may change during it.
    void visitSubtree(Inactive inactive, const std::function<bool(GameObject&)>& visit);

  private:
    friend class World;

    void attachComponent(std::unique_ptr<Component> component);
    bool collectSubtree(Inactive inactive, std::vector<GameObject*>& out);

    World& world_;
    std::weak_ptr<const HandleRegistry> registry_;
    HandleId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool survivesSceneLoad_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    // activeInHierarchy() as of the world's activity epoch activeEpoch_ (0: never asked).
    mutable std::uint64_t activeEpoch_ = 0;
    mutable bool activeKept_ = false;
    std::vector<GameObject*> children_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
