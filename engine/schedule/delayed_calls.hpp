#pragma once
// Delayed calls (run a component's method once, some seconds of scaled game time from now).
//
// A call is due at the first frame boundary where the game time has reached its due time, and
// never in the frame that scheduled it. Calls are named per owner so they can be cancelled by name;
// they end with their owner.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/schedule/clock.hpp"

namespace engine {

class DelayedCalls {
  public:
    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

    // Schedules `action` to run `delaySeconds` (scaled) from now, on behalf of `owner`.
    void schedule(ComponentRef<Component> owner, std::string name, float delaySeconds,
                  std::function<void()> action);

    // The delayed-calls phase: runs every due call, earliest due time first (ties in scheduling
    // order). A call cancelled by an earlier one in the same phase does not run.
    void run();

    void cancel(HandleId owner, std::string_view name);
    void cancelAll(HandleId owner);
    bool isPending(HandleId owner, std::string_view name) const;
    void clear();

    std::size_t pendingCount() const;

  private:
    struct Entry {
        std::uint64_t sequence = 0;
        ComponentRef<Component> owner;
        HandleId ownerId;
        std::string name;
        double dueSeconds = 0.0;
        std::uint64_t scheduledFrame = 0;
        std::function<void()> action;
        bool cancelled = false;
    };

    void markCancelled(const std::function<bool(const Entry&)>& matches);

    const Clock& clock_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<std::shared_ptr<Entry>> runningBatch_;
    std::uint64_t nextSequence_ = 1;
};

}  // namespace engine
