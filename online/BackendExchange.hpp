#pragma once
// The two request routines of the backend: the signed backup exchange and the records exchange.
// Both post a form to the backend's base address ("backend.baseUrl") through the engine's HTTP
// client with the limits of "net.backend", and hand the reply body, or the word "error", to their
// callback. Without a current social token nothing is sent and the callback gets "error" on the
// next frame. A routine dropped with its owner cancels its transfer and calls nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/http_client.hpp"
#include "engine/schedule/routine.hpp"

class BackendExchange {
  public:
    BackendExchange() = delete;

    using OnResponse = std::function<void(const std::string& reply)>;
    static constexpr float backupWaitSeconds = 2.0f;

    // The backup form in wire order, signed with key number `index`.
    static engine::FormFields BackupForm(const std::string& userId, const std::string& token,
                                         std::int32_t index, std::optional<std::int32_t> currentLevel);
    // The records form in wire order.
    static engine::FormFields RecordsForm(const std::string& userId, const std::string& token,
                                          std::optional<std::int32_t> currentLevel);
    // The friends list as sent: the last graph reply's friends, or null before the first.
    static std::string FriendsText();

    static engine::Routine SavePlayerData(OnResponse callback, bool showLoader, bool getMissionRecord);
    static engine::Routine GetFriendsRecords(OnResponse callback, bool getMissionRecord);

    // The backend's limits: 5 s to connect, 15 s in all, 1 MiB of body, no redirect.
    static engine::HttpLimits Limits();
};
