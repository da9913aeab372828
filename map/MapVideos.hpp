#pragma once
// The map's way to a rewarded video: the zone-based service first, then the placement
// "rewardedVideo" of the second service. A zone video reports to the zone service's listeners; a
// placement video reports its result, by name, to the callback given with the show.

#include <functional>
#include <string>

#include "engine/core/handle.hpp"

class MapVideos {
  public:
    MapVideos() = delete;

    static constexpr const char* kPlacement = "rewardedVideo";

    // The result of a placement video, compared by name ("Finished", "Skipped", "Failed").
    using PlacementResult = std::function<void(const std::string& result)>;

    // Whether the zone-based service has a video for the zone key.
    static bool ZoneReady(const std::string& zoneKey);
    // Whether the placement service is ready for "rewardedVideo".
    static bool PlacementReady();
    // Shows the zone's video when ready, else the placement (its result goes to `onResult` while
    // `owner` lives) when that is ready; false when neither had a video.
    static bool Show(const std::string& zoneKey, engine::ComponentRef<engine::Component> owner,
                     PlacementResult onResult);
};
