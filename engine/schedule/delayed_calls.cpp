/*
 * Holds one-shot callbacks until the clock reaches their due time. schedule() adds to the pending
 * list; run() moves the due entries into a batch, sorts it and calls each action whose owner is
 * still alive. Cancelling marks entries in both the list and the batch, so one action can cancel
 * another that is due later in the same run().
 */
#include "engine/schedule/delayed_calls.hpp"

#include <algorithm>

#include "engine/core/component.hpp"

namespace engine {

void DelayedCalls::schedule(ComponentRef<Component> owner, std::string name, float delaySeconds,
                            std::function<void()> action) {
    auto entry = std::make_shared<Entry>();
    entry->sequence = nextSequence_++;
    // Must be read before the owner is moved on the next line; cancelling matches on this id.
    entry->ownerId = owner.id();
    entry->owner = std::move(owner);
    entry->name = std::move(name);
    entry->dueSeconds = clock_.timeExact() + static_cast<double>(delaySeconds < 0.0f ? 0.0f : delaySeconds);
    entry->scheduledFrame = clock_.frameCount();
    entry->action = std::move(action);
    entries_.push_back(std::move(entry));
}

void DelayedCalls::run() {
    const double now = clock_.timeExact();
    const std::uint64_t frame = clock_.frameCount();
    std::vector<std::shared_ptr<Entry>> due;
    for (const auto& entry : entries_) {
        // The frame test holds back even a zero delay: scheduled in frame 7, it runs in frame 8 at
        // the earliest.
        if (!entry->cancelled && entry->scheduledFrame < frame && entry->dueSeconds <= now) {
            due.push_back(entry);
        }
    }
    // Due times 2.0, 1.5, 2.0 with sequences 5, 6, 4 run as 6, 4, 5.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->dueSeconds != b->dueSeconds ? a->dueSeconds < b->dueSeconds : a->sequence < b->sequence;
    });
    // Taken out of the pending list before any runs, so that a call can schedule itself again.
    for (const auto& entry : due) {
        // Serves here only as a removal mark for the erase below, and is reset before the batch
        // runs.
        entry->cancelled = true;
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->cancelled; });
    for (const auto& entry : due) {
        entry->cancelled = false;
    }
    runningBatch_ = due;
    for (const auto& entry : due) {
        if (entry->cancelled || !entry->owner.valid()) {
            continue;
        }
        entry->cancelled = true;
        entry->action();
    }
    runningBatch_.clear();
}

void DelayedCalls::markCancelled(const std::function<bool(const Entry&)>& matches) {
    for (auto& entry : entries_) {
        if (matches(*entry)) {
            entry->cancelled = true;
        }
    }
    for (auto& entry : runningBatch_) {
        if (matches(*entry)) {
            entry->cancelled = true;
        }
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->cancelled; });
}

void DelayedCalls::cancel(HandleId owner, std::string_view name) {
    markCancelled([&](const Entry& entry) { return entry.ownerId == owner && entry.name == name; });
}

void DelayedCalls::cancelAll(HandleId owner) {
    markCancelled([&](const Entry& entry) { return entry.ownerId == owner; });
}

bool DelayedCalls::isPending(HandleId owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return !entry->cancelled && entry->ownerId == owner && entry->name == name;
    });
}

void DelayedCalls::clear() {
    markCancelled([](const Entry&) { return true; });
}

// Calls already moved into the running batch are not counted.
std::size_t DelayedCalls::pendingCount() const {
    return entries_.size();
}

}  // namespace engine
