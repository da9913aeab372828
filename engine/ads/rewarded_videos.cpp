/*
 * Simulates adverts with a map that holds, per placement, the outcome its next showing will
 * report. Offering fills an entry and withdrawing removes it; showing takes the entry out and
 * passes its outcome to the caller's handler through the engine's delayed calls.
 */
#include "engine/ads/rewarded_videos.hpp"

#include <memory>

#include "engine/core/engine.hpp"

namespace engine {

RewardedVideos& RewardedVideos::of(Engine& engine) {
    if (RewardedVideos* existing = engine.service<RewardedVideos>()) {
        return *existing;
    }
    auto service = std::make_shared<RewardedVideos>(engine);
    engine.setService(service);
    return *service;
}

bool RewardedVideos::isReady(const std::string& placement) const {
    return ready_.count(placement) != 0;
}

bool RewardedVideos::show(const std::string& placement, ComponentRef<Component> owner,
                          ResultHandler handler) {
    auto found = ready_.find(placement);
    if (found == ready_.end()) {
        return false;
    }
    // The outcome is copied out first because erasing the entry invalidates the iterator.
    const Outcome outcome = found->second;
    ready_.erase(found);
    // A delayed call never runs in the frame that schedules it, so the answer comes a frame later.
    engine_.delayedCalls().schedule(owner, "RewardedVideos." + placement, 0.0f,
                                    [handler = std::move(handler), outcome] {
                                        if (handler) {
                                            handler(outcome);
                                        }
                                    });
    return true;
}

void RewardedVideos::offer(const std::string& placement, Outcome outcome) {
    // A second offer for the same placement replaces the first outcome, so it still allows one
    // showing.
    ready_[placement] = outcome;
}

void RewardedVideos::withdraw(const std::string& placement) {
    ready_.erase(placement);
}

}  // namespace engine
