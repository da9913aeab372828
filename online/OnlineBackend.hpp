#pragma once
// The online subsystem's implementation of the routines core declares (OnlineServices), registered
// as an engine service when the game's services are installed.

#include "core/OnlineServices.hpp"

namespace engine {
class Engine;
}

class OnlineBackend final : public OnlineServices {
  public:
    static void Register(engine::Engine& engine);

    engine::Routine SavePlayerData(OnResponse callback, bool showLoader, bool getMissionRecord) override;
    engine::Routine GetFriendsRecords(OnResponse callback, bool getMissionRecord) override;
    engine::Routine SetPlayerData(nlohmann::json pData, std::string hash, std::string mData,
                                  std::int32_t index, std::string type) override;
    engine::Routine GetBanerCatalog() override;
    engine::Routine GetBanerImage(std::string imageUrl, std::string storeUrl) override;
};
