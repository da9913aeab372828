#include "achievements/GameServices.hpp"

#include <memory>

namespace {

struct ClientState {
    GameServices::SignInBackend backend;
    bool authenticated = false;
};

ClientState& client() {
    static ClientState state;
    return state;
}

// The local stand-in: the player of this device is always signed in.
void localSignIn(engine::Component& owner, GameServices::SignInDone done) {
    owner.invoke("GameServicesLocalSignIn", 0.0f, [done] { done(true); });
}

}  // namespace

void GameServices::SetSignInBackend(SignInBackend backend) {
    client().backend = std::move(backend);
}

void GameServices::Authenticate(engine::Component& owner, SignInDone done, float timeLimitSeconds) {
    struct Attempt {
        bool answered = false;
        SignInDone done;
        engine::ComponentRef<engine::Component> owner;
    };
    auto attempt = std::make_shared<Attempt>();
    attempt->done = std::move(done);
    attempt->owner = owner.ref();
    auto answer = [attempt](bool success) {
        if (attempt->answered || !attempt->owner) {
            return;
        }
        attempt->answered = true;
        client().authenticated = success;
        attempt->done(success);
    };
    owner.invoke("GameServicesSignInLimit", timeLimitSeconds, [answer] { answer(false); });
    if (client().backend) {
        client().backend(owner, answer);
    } else {
        localSignIn(owner, answer);
    }
}

bool GameServices::IsAuthenticated() {
    return client().authenticated;
}

void GameServices::Reset() {
    client() = ClientState{};
}
