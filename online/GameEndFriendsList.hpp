#pragma once
// The friends' area of the battle's end popup: the player's row and one ranked row per friend with
// a score on this mission (first name, score, place 1, 2, 3 ... in ranking order, the place frame,
// no separator above the first). Each reply lays the rows out afresh from the ranking, so a user
// never has two rows; late avatars find their row by user id.

#include <string>
#include <utility>
#include <vector>

#include "core/FbUser.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

class PlayerRecord;
class PlayerRecordsGrid;

class GameEndFriendsList : public engine::Component {
  public:
    engine::ComponentRef<PlayerRecordsGrid> playersGrid;
    std::vector<engine::ComponentRef<PlayerRecord>> playerRecords;

    void updateFriendsUI(const std::vector<std::pair<std::string, FbUser>>& ranked);
    void ShowAvatar(const std::string& userId, const engine::Picture& picture);
};
