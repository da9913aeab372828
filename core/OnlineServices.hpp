#pragma once
// The online services' routines as the run-wide manager offers them: the backup and records
// exchanges, the restore of a backup reply and the banner. Core only declares them; the online
// subsystem implements them and registers its implementation as an engine service, and
// LevelManager's entry points forward to it. Without a registered implementation the exchanges
// answer "error" and the banner shows nothing.

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/schedule/routine.hpp"

class OnlineServices {
  public:
    using OnResponse = std::function<void(const std::string& reply)>;

    virtual ~OnlineServices() = default;

    // The backup exchange: overlay, 2 s wait, signed upload, the reply (or "error") to `callback`.
    virtual engine::Routine SavePlayerData(OnResponse callback, bool showLoader, bool getMissionRecord) = 0;
    // The records exchange: no overlay, no wait.
    virtual engine::Routine GetFriendsRecords(OnResponse callback, bool getMissionRecord) = 0;
    // The restore of a verified backup reply of type "load" or "new".
    virtual engine::Routine SetPlayerData(nlohmann::json pData, std::string hash, std::string mData,
                                          std::int32_t index, std::string type) = 0;
    // The banner: catalog, then the picture, then the popup 5 s after it.
    virtual engine::Routine GetBanerCatalog() = 0;
    virtual engine::Routine GetBanerImage(std::string imageUrl, std::string storeUrl) = 0;
};
