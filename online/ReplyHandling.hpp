#pragma once
// What the scenes' social components do with a backend reply. The reply is read and checked as a
// whole first (BackupReply); only a sound reply has effects: "fbconnected" = 1, the restore of a
// "load" or "new" reply, the connected rebuild after "idle", the player's own entry and the
// friends' entries in LevelManager::fbUsersData. Any failure shows its message ("data_error",
// "old_ver_error", "old_ver_records_error") and changes nothing. The views that show friends hook in
// through the callbacks of Views.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/FbUser.hpp"
#include "online/BackupReply.hpp"

class ReplyHandling {
  public:
    ReplyHandling() = delete;

    enum class Scene { Map, Battle };

    // Refreshes of the views after a sound reply; unset ones do nothing.
    struct Views {
        std::function<void(const BackupReply& reply)> friendsUpdated;  // markers, rows, lists
        std::function<void()> tail;                                    // the scene's refresh flags
    };

    // The backup reply of a request made for `mission`; true when it was sound.
    static bool OnResponseReceived(const std::string& response, Scene scene, std::int32_t mission,
                                   const Views& views = {});
    // The records reply of a request made for `mission`.
    static bool OnFriendsRecordsReceived(const std::string& response, Scene scene, std::int32_t mission,
                                         const Views& views = {});

    // fbUsersData ranked by the current mission's score, highest first; ties by user id.
    static std::vector<std::pair<std::string, FbUser>> GetTopPlayers(
        const std::map<std::string, FbUser>& users);

    // Forgets the friends' table when the current user is not the one it belongs to (the first user
    // of the run takes it as it is); true when it did.
    static bool ForgetOtherUsers(const std::string& userId);

  private:
    static void Fail(BackupReply::Outcome outcome, Scene scene, bool records, bool hideLoader);
};
