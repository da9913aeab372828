#pragma once
// The restore of a backup reply of type "load" or "new". Everything is checked before anything is
// written: the key number and the reply's signature, that the data belongs to the current social
// user, and every value of the data object (PlayerBackup::ValidateForRestore). A reply that fails
// any check is refused whole: "wrong data" in the log, the overlay hidden, the "data_error"
// message, the store untouched. A sound reply is written in one group of the store; one second
// later the map's counters and hero views refresh and the connected rebuild of the achievements
// runs.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/schedule/routine.hpp"

class PlayerDataRestore {
  public:
    PlayerDataRestore() = delete;

    static constexpr std::int32_t connectionBonusCash = 10;
    static constexpr float refreshDelaySeconds = 1.0f;

    // Why the reply may not be restored; none when it may. `userId` is the current social user.
    static std::optional<std::string> Check(const nlohmann::json& pData, const std::string& hash,
                                            const std::string& mData, std::int32_t index,
                                            const std::string& type, const std::string& userId);

    // The reply's signature: Md5(mData + key[index] + index + type), compared exactly; false for an
    // index outside 0..4.
    static bool SignatureMatches(const std::string& hash, const std::string& mData, std::int32_t index,
                                 const std::string& type);

    static engine::Routine SetPlayerData(nlohmann::json pData, std::string hash, std::string mData,
                                         std::int32_t index, std::string type);

    // Writes a data object that passed Check, "cash" as `cash` and "fbconnected" as 1, in one group.
    static void Write(const nlohmann::json& pData, std::int32_t cash);
};
