/*
 * Offers a single way to play a rewarded video from either of two sources, with the zone source
 * tried first. Outcomes of the placement source are turned into text before they reach the
 * caller's callback.
 */
#include "map/MapVideos.hpp"

#include "engine/ads/rewarded_videos.hpp"
#include "engine/core/engine.hpp"
#include "map/MapServices.hpp"

namespace {
const char* outcomeName(engine::RewardedVideos::Outcome outcome) {
    switch (outcome) {
        case engine::RewardedVideos::Outcome::Finished:
            return "Finished";
        case engine::RewardedVideos::Outcome::Skipped:
            return "Skipped";
        case engine::RewardedVideos::Outcome::Failed:
            return "Failed";
    }
    // Reached only by a value outside the three enumerators, which then counts as a failure.
    return "Failed";
}
}  // namespace

bool MapVideos::ZoneReady(const std::string& zoneKey) {
    return MapServices::ZoneReady(zoneKey);
}

bool MapVideos::PlacementReady() {
    return engine::RewardedVideos::of(engine::Engine::current()).isReady(kPlacement);
}

bool MapVideos::Show(const std::string& zoneKey, engine::ComponentRef<engine::Component> owner,
                     PlacementResult onResult) {
    if (ZoneReady(zoneKey)) {
        // This path leaves owner and onResult unused, so a caller must not wait for the callback
        // here.
        return MapServices::ZoneShow(zoneKey);
    }
    if (!PlacementReady()) {
        return false;
    }
    return engine::RewardedVideos::of(engine::Engine::current())
        .show(kPlacement, std::move(owner),
              [onResult = std::move(onResult)](engine::RewardedVideos::Outcome outcome) {
                  onResult(outcomeName(outcome));
              });
}
