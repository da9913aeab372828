#include "engine/core/frame_hooks.hpp"

#include <algorithm>

namespace engine {

FrameHookId FrameHooks::add(FramePhase phase, FrameHook hook) {
    const FrameHookId id{nextId_++};
    entries_.push_back(Entry{id, phase, std::make_shared<FrameHook>(std::move(hook))});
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
    // Entries are only appended or flagged while hooks run, so indices stay valid; hooks added
    // during this pass wait for the next one.
    ++runDepth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].phase == phase && !entries_[i].removed) {
            const std::shared_ptr<FrameHook> hook = entries_[i].hook;
            (*hook)(engine, dtSeconds);
        }
    }
    if (--runDepth_ == 0) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
    }
}

}  // namespace engine
