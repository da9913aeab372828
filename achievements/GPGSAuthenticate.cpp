#include "achievements/GPGSAuthenticate.hpp"

#include "achievements/GameServices.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

void GPGSAuthenticate::start() {
    auto self = refAs<GPGSAuthenticate>();
    GameServices::Authenticate(*this, [self](bool success) {
        GPGSAuthenticate* live = self.get();
        if (live == nullptr) {
            return;
        }
        engine::Log::info(success ? "Authenticated" : "Authentication error");
        live->engine().loadScene(nextScene);
    });
}
