/*
 * Resolves handle ids to objects or components through a slot pool keyed by index and generation.
 * Each target is registered with one of the two pointers set, so asking for the other kind gives
 * nullptr.
 */
#include "engine/core/handle.hpp"

namespace engine {

HandleId HandleRegistry::add(GameObject* object, Component* component) {
    const SlotKey key = slots_.acquire(Target{object, component});
    return HandleId{key.index, key.generation};
}

void HandleRegistry::remove(HandleId id) {
    slots_.release(SlotKey{id.index, id.generation});
}

GameObject* HandleRegistry::object(HandleId id) const {
    const Target* target = slots_.find(SlotKey{id.index, id.generation});
    return target != nullptr ? target->object : nullptr;
}

Component* HandleRegistry::component(HandleId id) const {
    const Target* target = slots_.find(SlotKey{id.index, id.generation});
    return target != nullptr ? target->component : nullptr;
}

}  // namespace engine
