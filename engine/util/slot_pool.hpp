#pragma once
// Generational slots: values live at stable indices, a freed index is reused with its generation
// moved on, so an (index, generation) pair taken before the release never finds the new value.
// Generation 0 is never used, so a zeroed pair finds nothing. Used by the object/component handles
// and the audio sources.

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

struct SlotKey {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

template <class T>
class SlotPool {
  public:
    // A fresh value at a free (or new) index.
    SlotKey acquire(T value = T{}) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.used = true;
        slot.value = std::move(value);
        return SlotKey{index, slot.generation};
    }

    // The live value of the key, or nullptr.
    T* find(SlotKey key) {
        if (key.generation == 0 || key.index >= slots_.size()) {
            return nullptr;
        }
        Slot& slot = slots_[key.index];
        return slot.used && slot.generation == key.generation ? &slot.value : nullptr;
    }
    const T* find(SlotKey key) const { return const_cast<SlotPool*>(this)->find(key); }

    // Frees the key's slot (its value reset); false when the key finds nothing.
    bool release(SlotKey key) {
        if (find(key) == nullptr) {
            return false;
        }
        Slot& slot = slots_[key.index];
        slot.used = false;
        slot.value = T{};
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        free_.push_back(key.index);
        return true;
    }

    std::size_t liveCount() const { return slots_.size() - free_.size(); }

    // Calls visit(value) for every live value in index order.
    template <class Visit>
    void forEachLive(Visit&& visit) {
        for (Slot& slot : slots_) {
            if (slot.used) {
                visit(slot.value);
            }
        }
    }

  private:
    struct Slot {
        std::uint32_t generation = 1;
        bool used = false;
        T value{};
    };

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
