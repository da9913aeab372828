#pragma once
// Checked, generational references to scene objects and components.
//
// A handle stays safe to keep across frames, waits and scene loads: once its target is destroyed
// (or its world is gone) get() returns nullptr. The pointer get() returns is for immediate use only;
// never store it.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/util/slot_pool.hpp"

namespace engine {

class GameObject;
class Component;

// Slot index plus generation; generation 0 is the null id.
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool isNull() const { return generation == 0; }
    bool operator==(const HandleId&) const = default;
};

struct HandleIdHash {
    std::size_t operator()(HandleId id) const {
        return std::hash<std::uint64_t>{}((std::uint64_t{id.index} << 32) | id.generation);
    }
};

// The table that handles resolve through; owned by one World, shared weakly by its handles.
class HandleRegistry {
  public:
    HandleId add(GameObject* object) { return add(object, nullptr); }
    HandleId add(Component* component) { return add(nullptr, component); }

    // Invalidates the id: every handle holding it reads empty from now on.
    void remove(HandleId id);

    GameObject* object(HandleId id) const;
    Component* component(HandleId id) const;

  private:
    struct Target {
        GameObject* object = nullptr;
        Component* component = nullptr;
    };

    HandleId add(GameObject* object, Component* component);

    SlotPool<Target> slots_;
};

// A checked reference to a scene object.
class ObjectHandle {
  public:
    ObjectHandle() = default;
    ObjectHandle(std::weak_ptr<const HandleRegistry> registry, HandleId id)
        : registry_(std::move(registry)), id_(id) {}

    // The object, or nullptr once it has been destroyed.
    GameObject* get() const {
        auto registry = registry_.lock();
        return registry ? registry->object(id_) : nullptr;
    }
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool valid() const { return get() != nullptr; }

    HandleId id() const { return id_; }
    // Same target (identity, not liveness): two handles to one destroyed object stay equal.
    bool operator==(const ObjectHandle& other) const {
        return id_ == other.id_ && !registry_.owner_before(other.registry_) &&
               !other.registry_.owner_before(registry_);
    }

  private:
    std::weak_ptr<const HandleRegistry> registry_;
    HandleId id_;
};

// A checked reference to a component of type T (T derives from Component).
template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(std::nullptr_t) {}
    // From a live component; defined in component.hpp, which knows Component.
    ComponentRef(T* component);
    ComponentRef(std::weak_ptr<const HandleRegistry> registry, HandleId id)
        : registry_(std::move(registry)), id_(id) {}

    // Up-cast from a reference to a derived type.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    ComponentRef(const ComponentRef<U>& other) : registry_(other.registry()), id_(other.id()) {}

    // The component, or nullptr once it (or its object) has been destroyed.
    T* get() const {
        auto registry = registry_.lock();
        return registry ? static_cast<T*>(registry->component(id_)) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool valid() const { return get() != nullptr; }

    void reset() { *this = ComponentRef(); }
    HandleId id() const { return id_; }
    const std::weak_ptr<const HandleRegistry>& registry() const { return registry_; }

    template <class U>
    bool operator==(const ComponentRef<U>& other) const {
        return id_ == other.id() && !registry_.owner_before(other.registry()) &&
               !other.registry().owner_before(registry_);
    }

  private:
    std::weak_ptr<const HandleRegistry> registry_;
    HandleId id_;
};

}  // namespace engine
