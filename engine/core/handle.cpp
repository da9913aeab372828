#include "engine/core/handle.hpp"

namespace engine {

HandleId HandleRegistry::add(GameObject* object, Component* component) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.used = true;
    slot.object = object;
    slot.component = component;
    return HandleId{index, slot.generation};
}

void HandleRegistry::remove(HandleId id) {
    if (id.isNull() || id.index >= slots_.size()) {
        return;
    }
    Slot& slot = slots_[id.index];
    if (!slot.used || slot.generation != id.generation) {
        return;
    }
    slot.used = false;
    slot.object = nullptr;
    slot.component = nullptr;
    // Generation 0 is reserved for the null id.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    freeSlots_.push_back(id.index);
}

GameObject* HandleRegistry::object(HandleId id) const {
    if (id.isNull() || id.index >= slots_.size()) {
        return nullptr;
    }
    const Slot& slot = slots_[id.index];
    return slot.used && slot.generation == id.generation ? slot.object : nullptr;
}

Component* HandleRegistry::component(HandleId id) const {
    if (id.isNull() || id.index >= slots_.size()) {
        return nullptr;
    }
    const Slot& slot = slots_[id.index];
    return slot.used && slot.generation == id.generation ? slot.component : nullptr;
}

}  // namespace engine
