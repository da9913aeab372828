/*
 * Rebuilds the ranking rows of the end popup from an already ordered list of users and later puts
 * pictures into them. An update destroys the old rows, makes and fills a row under the grid for
 * each user worth showing, then lets the grid lay them out. The kept row references are what a
 * later picture is matched against by user id.
 */
#include "online/GameEndFriendsList.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/social/social_client.hpp"
#include "online/PlayerRecord.hpp"

namespace {

std::string firstWord(const std::string& name) {
    return name.substr(0, name.find(' '));
}

}  // namespace

void GameEndFriendsList::updateFriendsUI(const std::vector<std::pair<std::string, FbUser>>& ranked) {
    for (const auto& row : playerRecords) {
        if (PlayerRecord* live = row.get())
            world().destroyNow(live->gameObject());
    }
    playerRecords.clear();
    PlayerRecordsGrid* grid = playersGrid.get();
    if (grid == nullptr)
        return;
    const auto token = engine::SocialClient::of(engine()).CurrentAccessToken();
    const std::string ownId = token ? token->userId : std::string();
    // Counts only the rows made: three friends with 900, 0 and 400 give places 1 and 2, while the
    // player's own row appears even with 0.
    std::int32_t place = 1;
    for (const auto& [id, user] : ranked) {
        if (user.fbId != ownId && user.currentMissionScore <= 0)
            continue;
        engine::ObjectHandle made =
            engine().templates().instantiate(world(), PlayerRecord::templatePath, &grid->gameObject());
        PlayerRecord* row = made ? made.get()->getComponent<PlayerRecord>() : nullptr;
        if (row == nullptr)
            break;
        row->Set(user.fbId, firstWord(user.fbName), user.currentMissionScore, place, user.fbTexture);
        if (engine::Sprite* line = row->separator.get())
            line->gameObject().setActive(place != 1);
        playerRecords.emplace_back(row);
        ++place;
    }
    grid->reposition();
}

void GameEndFriendsList::ShowAvatar(const std::string& userId, const engine::Picture& picture) {
    for (const auto& row : playerRecords) {
        if (PlayerRecord* live = row.get(); live != nullptr && live->userID == userId)
            live->SetAvatar(picture);
    }
}
