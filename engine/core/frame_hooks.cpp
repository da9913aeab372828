#include "engine/core/frame_hooks.hpp"

#include <algorithm>

namespace engine {

FrameHookId FrameHooks::add(FramePhase phase, FrameHook hook) {
    const FrameHookId id{nextId_++};
    entries_.push_back(Entry{id, phase, std::move(hook)});
    return id;
}

void FrameHooks::remove(FrameHookId id) {
    for (Entry& entry : entries_) {
        if (entry.id == id) {
            entry.removed = true;
        }
    }
}

void FrameHooks::run(FramePhase phase, Engine& engine, float dtSeconds) {
    // By id, so hooks added or removed by a hook do not disturb this pass.
    std::vector<FrameHookId> ids;
    for (const Entry& entry : entries_) {
        if (entry.phase == phase && !entry.removed) {
            ids.push_back(entry.id);
        }
    }
    for (FrameHookId id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
        if (it != entries_.end() && !it->removed) {
            FrameHook hook = it->hook;
            hook(engine, dtSeconds);
        }
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
}

}  // namespace engine
