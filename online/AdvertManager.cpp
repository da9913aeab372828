/*
 * Keeps the zones that have a video ready and the reward listeners by id; showing a video uses up
 * its zone and calls the listeners before `ShowVideo` returns.
 */
#include "online/AdvertManager.hpp"

#include <vector>

#include "core/GameManager.hpp"
#include "core/LevelManager.hpp"
#include "engine/config/settings.hpp"

AdvertManager& AdvertManager::Instance() {
    return GameManager::Instance().AddMainComponent<AdvertManager>();
}

void AdvertManager::RegisterWith(LevelManager& manager) {
    LevelManager::Keep(manager.advertManager, *this);
}

bool AdvertManager::IsVideoAvailable(const std::string& zoneKey) const {
    return ready_.contains(zoneKey);
}

bool AdvertManager::ShowVideo(const std::string& zoneKey) {
    // The zone is used up before the listeners run, so one that shows the same zone again gets
    // false unless it was offered anew.
    if (!ready_.erase(zoneKey)) {
        return false;
    }
    auto rewardName = engine::Settings::current().getString("adverts.rewardNames." + zoneKey);
    const std::string reward = rewardName ? *rewardName : zoneKey;
    // Listeners may add or remove listeners while they run: walk a copy.
    std::vector<RewardHandler> handlers;
    for (const auto& [id, handler] : listeners_) {
        handlers.push_back(handler);
    }
    // Because of the copy, a listener removed during this round is still called once.
    for (const RewardHandler& handler : handlers) {
        handler(true, reward, 1);
    }
    return true;
}

int AdvertManager::AddOnV4VCResultMethod(RewardHandler handler) {
    // Ids start at 1 and are not reused after a removal.
    const int id = nextId_++;
    listeners_[id] = std::move(handler);
    return id;
}

void AdvertManager::RemoveOnV4VCResultMethod(int id) {
    listeners_.erase(id);
}
