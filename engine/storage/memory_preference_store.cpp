/*
 * Saves by copying the pending changes into durable_, a second map that a simulated restart loads
 * back as the current values.
 */
#include "engine/storage/memory_preference_store.hpp"

namespace engine {

MemoryPreferenceStore::MemoryPreferenceStore(std::map<std::string, PreferenceValue, std::less<>> values)
    : durable_(values) {
    entries_.load(std::move(values));
}

void MemoryPreferenceStore::flush() {
    auto& pending = entries_.pending();
    // The wipe goes first, since byKey holds what was written after it.
    if (pending.clearAll) {
        durable_.clear();
    }
    for (auto& [key, change] : pending.byKey) {
        if (change) {
            durable_.insert_or_assign(key, *change);
        } else {
            durable_.erase(key);
        }
    }
    pending.clear();
}

void MemoryPreferenceStore::crashAndRestart() {
    // Both records are dropped so that a later flush() cannot bring the lost changes back.
    entries_.abandonGroup();
    entries_.pending().clear();
    entries_.load(durable_);
}

}  // namespace engine
