#pragma once
// The briefing's records page: the friends' scores on the mission about to be played, as ranked
// rows (the player's own row always, friends' rows with a score above 0), a connect panel while the
// player is not connected, and a loader while records are awaited. The page asks for the records
// each time the briefing refreshes it; the replies rebuild the rows.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/FbUser.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

class FacebookHandler;
class PlayerRecord;
class PlayerRecordsGrid;

class RecordsSlide : public engine::Component {
  public:
    engine::ComponentRef<engine::Label> inviteButtonLabel;
    std::vector<engine::ComponentRef<PlayerRecord>> playerRecords;
    engine::ObjectHandle notFBConnected;
    engine::ObjectHandle FBPlayersScrollView;
    engine::ComponentRef<PlayerRecordsGrid> playersGrid;
    engine::ComponentRef<engine::Sprite> loader;
    engine::ComponentRef<FacebookHandler> fbHandler;
    // Set by the briefing when it refreshes this page; cleared once the page has redrawn.
    bool startInit = false;
    // Asks the briefing to refresh all its pages (set by the scene).
    std::function<void()> refreshBriefing;

    // The ranked pairs of the friends' table: with `reInit` only the briefing refreshes; otherwise
    // the rows are rebuilt.
    void updateFriendsUI(const std::vector<std::pair<std::string, FbUser>>& ranked, bool reInit);
    // The avatar of `userId` on its row, when it has one.
    void ShowAvatar(const std::string& userId, const engine::Picture& picture);
    void OnFbConnectClick();
    void OnInviteButtonClick();

  protected:
    void update(float dtSeconds) override;

  private:
    void ClearRows();
    void SetLoader(bool shown);
};
