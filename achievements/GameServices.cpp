/*
 * Chooses the run's game-services client, prepares the achievement slots of the local one and
 * signs the user in. MakeClient builds a client from the settings, and Client installs one on the
 * engine when none is there. Authenticate stores the outcome in a flag shared by the whole
 * process, which IsAuthenticated combines with the client's own state; Reset clears it.
 */
#include "achievements/GameServices.hpp"

#include <memory>

#include "achievements/AchievementPush.hpp"
#include "achievements/GPGSIds.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/offline_game_services.hpp"

namespace {

using Achievement = GPGSIds::Achievement;

bool& authenticated() {
    static bool signedIn = false;
    return signedIn;
}

}  // namespace

std::vector<engine::LocalGameServices::Slot> GameServices::ServiceSlots(const engine::Settings& settings) {
    const GPGSIds::ServiceIds read = GPGSIds::ReadServiceIds(settings);
    std::vector<engine::LocalGameServices::Slot> slots;
    for (const auto& [achievement, ids] : read.ids) {
        const GPGSIds::AchievementType type = GPGSIds::TypeOf(achievement);
        const bool counted =
            type == GPGSIds::AchievementType::INCREMENT || type == GPGSIds::AchievementType::MULTI_INCREMENT;
        const auto& goals = GPGSIds::GoalsOf(achievement);
        for (std::size_t tier = 0; tier < ids.size(); ++tier) {
            // Indexing the goals by tier relies on ReadServiceIds having left out achievements
            // whose id count differs from their goal count. A MILLIONAIRE goal of 5000 gold would
            // become 5000 / 100 = 50 steps; the integer division drops a remainder.
            std::int32_t total = counted ? goals[tier] : 0;
            if (achievement == Achievement::ACHIEVEMENT_MILLIONAIRE) {
                total /= goldPerServiceStep;
            }
            slots.push_back({ids[tier], total});
        }
    }
    return slots;
}

std::shared_ptr<engine::GameServicesClient> GameServices::MakeClient(const engine::Settings& settings,
                                                                     const std::filesystem::path& saveDir) {
    const std::string choice = settings.getString(clientSetting).valueOr("local");
    if (choice == "offline") {
        return std::make_shared<engine::OfflineGameServices>();
    }
    if (choice != "local") {
        engine::logWarning() << clientSetting << " \"" << choice << "\" is no client: the local one is used";
    }
    // An empty folder is passed on as it is; joined with the file name it would become a relative
    // path in the working directory.
    return std::make_shared<engine::LocalGameServices>(saveDir.empty() ? saveDir : saveDir / localFileName,
                                                       ServiceSlots(settings));
}

engine::GameServicesClient& GameServices::Client() {
    engine::Engine& running = engine::Engine::current();
    if (engine::GameServicesClient* client = running.service<engine::GameServicesClient>()) {
        return *client;
    }
    engine::installGameServicesClient(running, MakeClient(engine::Settings::current(), {}));
    return *running.service<engine::GameServicesClient>();
}

void GameServices::Authenticate(engine::Component& owner, SignInDone done, float timeLimitSeconds) {
    struct Attempt {
        bool answered = false;
        SignInDone done;
        engine::ComponentRef<engine::Component> owner;
    };
    // Held by both the timer and the client's callback, so whichever comes first settles the
    // attempt for the other.
    auto attempt = std::make_shared<Attempt>();
    attempt->done = std::move(done);
    attempt->owner = owner.ref();
    auto answer = [attempt](bool success) {
        if (attempt->answered || !attempt->owner) {
            return;
        }
        attempt->answered = true;
        // Set before done runs, so the callback can already ask IsAuthenticated.
        authenticated() = success;
        attempt->done(success);
    };
    // The timer is not cancelled by an answer; it fires later and finds answered set.
    owner.invoke("GameServicesSignInLimit", timeLimitSeconds, [answer] { answer(false); });
    Client().signIn(answer);
}

bool GameServices::IsAuthenticated() {
    if (!authenticated()) {
        return false;
    }
    engine::Engine* running = engine::Engine::currentOrNull();
    engine::GameServicesClient* client =
        running != nullptr ? running->service<engine::GameServicesClient>() : nullptr;
    return client != nullptr && client->isSignedIn();
}

void GameServices::Reset() {
    authenticated() = false;
    AchievementPush::Reset();
}
