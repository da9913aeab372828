/*
 * Answers sign-in and each report with a queued false, so callers go through the same delayed path
 * as with a working client.
 */
#include "engine/platform/offline_game_services.hpp"

#include <utility>

namespace engine {

void OfflineGameServices::fail(Result done) {
    deliverLater([done = std::move(done)] {
        // The callback may be empty, and calling an empty std::function throws.
        if (done)
            done(false);
    });
}

void OfflineGameServices::signIn(Result done) {
    fail(std::move(done));
}

void OfflineGameServices::reportComplete(const std::string&, Result done) {
    fail(std::move(done));
}

void OfflineGameServices::increment(const std::string&, std::int32_t, Result done) {
    fail(std::move(done));
}

}  // namespace engine
