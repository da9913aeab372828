/*
 * Connects the routines that core declares with the classes that carry them out: player data and
 * friends' records go to BackendExchange, restores to PlayerDataRestore, banners to
 * CrossPromotionBanner. It holds no state.
 */
#include "online/OnlineBackend.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "online/BackendExchange.hpp"
#include "online/CrossPromotionBanner.hpp"
#include "online/PlayerDataRestore.hpp"

// The service is filed under the interface type OnlineServices, so callers can look it up without
// knowing this class.
void OnlineBackend::Register(engine::Engine& engine) {
    engine.setService<OnlineServices>(std::make_shared<OnlineBackend>());
}

// None of these forwarders is a coroutine itself; each hands back the callee's routine.
engine::Routine OnlineBackend::SavePlayerData(OnResponse callback, bool showLoader, bool getMissionRecord) {
    return BackendExchange::SavePlayerData(std::move(callback), showLoader, getMissionRecord);
}

engine::Routine OnlineBackend::GetFriendsRecords(OnResponse callback, bool getMissionRecord) {
    return BackendExchange::GetFriendsRecords(std::move(callback), getMissionRecord);
}

engine::Routine OnlineBackend::SetPlayerData(nlohmann::json pData, std::string hash, std::string mData,
                                             std::int32_t index, std::string type) {
    return PlayerDataRestore::SetPlayerData(std::move(pData), std::move(hash), std::move(mData), index,
                                            std::move(type));
}

engine::Routine OnlineBackend::GetBanerCatalog() {
    return CrossPromotionBanner::GetBanerCatalog();
}

engine::Routine OnlineBackend::GetBanerImage(std::string imageUrl, std::string storeUrl) {
    return CrossPromotionBanner::GetBanerImage(std::move(imageUrl), std::move(storeUrl));
}
