#include "achievements/GPGSAuthenticate.hpp"

#include "achievements/GameServices.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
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

void GPGSAuthenticate::RefreshBadge() {
    engine::Engine* running = engine::Engine::currentOrNull();
    if (running == nullptr) {
        return;
    }
    if (GPGSAuthenticate* badge =
            engine::findComponent<GPGSAuthenticate>(running->world(), engine::Inactive::Include)) {
        badge->init = false;
    }
}
