#pragma once
// An ordered list of subscribers that stays safe while it is being called: a subscriber may add or
// remove subscribers (itself included) or destroy the list's owner. Subscribers added during a call
// are first called by the next call; removed ones are skipped from the moment they are removed.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

struct CallbackId {
    std::uint64_t value = 0;
    bool operator==(const CallbackId&) const = default;
};

template <class... Args>
class CallbackList {
  public:
    using Callback = std::function<void(Args...)>;

    // With an owner, the subscriber is skipped (and dropped) once that component is destroyed, so a
    // game object can subscribe with a lambda that uses itself without unsubscribing at its end.
    CallbackId add(Callback callback, ComponentRef<Component> owner = {}) {
        const CallbackId id{nextId_++};
        addWithId(id, std::move(callback), std::move(owner));
        return id;
    }
    // With an id chosen by the caller (several lists sharing one id space); ids must be unique.
    void addWithId(CallbackId id, Callback callback, ComponentRef<Component> owner = {}) {
        const bool hasOwner = !owner.id().isNull();
        entries_.push_back(Entry{id, std::move(callback), std::move(owner), hasOwner, false});
    }

    void remove(CallbackId id) {
        for (Entry& entry : entries_) {
            if (entry.id == id) {
                entry.removed = true;
            }
        }
        compact();
    }

    void clear() {
        for (Entry& entry : entries_) {
            entry.removed = true;
        }
        compact();
    }

    std::size_t size() const {
        std::size_t live = 0;
        for (const Entry& entry : entries_) {
            live += entry.removed ? 0 : 1;
        }
        return live;
    }

    // Calls the subscribers in the order they were added, while keepGoing() holds (checked before
    // each one, so an owner destroyed by a subscriber stops the call).
    template <class KeepGoing>
    void call(KeepGoing&& keepGoing, const Args&... args) {
        std::vector<CallbackId> ids;
        ids.reserve(entries_.size());
        for (const Entry& entry : entries_) {
            if (!entry.removed) {
                ids.push_back(entry.id);
            }
        }
        ++calling_;
        for (CallbackId id : ids) {
            if (!keepGoing()) {
                break;
            }
            Callback callback;
            for (Entry& entry : entries_) {
                if (entry.id == id && !entry.removed) {
                    if (entry.hasOwner && !entry.owner.valid()) {
                        entry.removed = true;
                    } else {
                        callback = entry.callback;
                    }
                    break;
                }
            }
            if (callback) {
                callback(args...);
            }
        }
        --calling_;
        compact();
    }

  private:
    struct Entry {
        CallbackId id;
        Callback callback;
        ComponentRef<Component> owner;
        bool hasOwner = false;
        bool removed = false;
    };

    void compact() {
        if (calling_ == 0) {
            std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
        }
    }

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int calling_ = 0;
};

}  // namespace engine
