/*
 * Queues game service answers and delivers them from a frame hook, so a caller is never answered
 * inside its own request. Installing a client registers it as a service and adds the hook once per
 * engine.
 */
#include "engine/platform/game_services_client.hpp"

#include <utility>

#include "engine/core/engine.hpp"

namespace engine {

namespace {

// Marks an engine whose frame already delivers the answers.
struct GameServicesDelivery {
    FrameHookId hook;
};

}  // namespace

void GameServicesClient::deliverLater(std::function<void()> answer) {
    queued_.push_back(std::move(answer));
}

void GameServicesClient::deliverDue() {
    std::vector<std::function<void()>> due;
    // Swapped out first, so an answer that queues another adds to the emptied queue, delivered by
    // the next call, not to the vector being walked.
    due.swap(queued_);
    for (auto& answer : due) {
        answer();
    }
}

void installGameServicesClient(Engine& engine, std::shared_ptr<GameServicesClient> client) {
    engine.setService<GameServicesClient>(std::move(client));
    // The hook looks up the current client each frame, so it serves a replacement too; a second
    // hook would deliver twice per frame.
    if (engine.service<GameServicesDelivery>() != nullptr) {
        return;
    }
    const FrameHookId hook = engine.hooks().add(FramePhase::InputSample, [](Engine& running, float) {
        if (GameServicesClient* current = running.service<GameServicesClient>()) {
            current->deliverDue();
        }
    });
    engine.setService(std::make_shared<GameServicesDelivery>(GameServicesDelivery{hook}));
}

}  // namespace engine
