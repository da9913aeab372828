/*
 * Drives a page of ranked friend rows and its loader. When startInit is set, the next update()
 * switches between connect panel and list, clears the rows and asks the handler for records. The
 * answer comes in through updateFriendsUI(), which makes the rows and hides the loader; pictures
 * that arrive later reach their row through ShowAvatar().
 */
#include "online/RecordsSlide.hpp"

#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/social/social_client.hpp"
#include "online/PlayerRecord.hpp"
#include "online/SocialHandler.hpp"

namespace {

bool connected() {
    return EncryptedPlayerPrefs::GetInt("connect_facebook", 0) == 1;
}

void setActive(const engine::ObjectHandle& handle, bool on) {
    if (engine::GameObject* object = handle.get())
        object->setActive(on);
}

}  // namespace

void RecordsSlide::SetLoader(bool shown) {
    if (engine::Sprite* sprite = loader.get())
        sprite->gameObject().setActive(shown);
}

void RecordsSlide::ClearRows() {
    // A row that is already gone gives null and is skipped, so clearing twice does no harm.
    for (const auto& row : playerRecords) {
        if (PlayerRecord* live = row.get())
            world().destroyNow(live->gameObject());
    }
    playerRecords.clear();
}

void RecordsSlide::update(float dtSeconds) {
    // invertFill also serves as the direction: set, the fill grows; clear, it shrinks. From 0.98 a
    // frame of 0.016 s adds 0.032, which passes 1 and flips the flag for the next frame.
    if (engine::Sprite* sprite = loader.get(); sprite != nullptr && sprite->gameObject().activeSelf()) {
        // The loader's swing: the fill rises and falls by 2 a second, turning at 0 and 1.
        float fill = sprite->fillAmount() + (sprite->invertFill() ? 2.0f : -2.0f) * dtSeconds;
        if (fill <= 0.0f || fill >= 1.0f)
            sprite->setInvertFill(!sprite->invertFill());
        sprite->setFillAmount(fill);
    }
    if (!startInit)
        return;
    const bool on = connected();
    setActive(notFBConnected, !on);
    setActive(FBPlayersScrollView, on);
    if (engine::Label* label = inviteButtonLabel.get()) {
        if (engine::GameObject* button = label->gameObject().parent())
            button->setActive(on);
    }
    SetLoader(on);
    ClearRows();
    if (FacebookHandler* handler = fbHandler.get())
        handler->OnSliderPopupOpen();
    startInit = false;
}

void RecordsSlide::updateFriendsUI(const std::vector<std::pair<std::string, FbUser>>& ranked, bool reInit) {
    // The refresh leads back to a new records request, whose reply arrives with reInit false. That
    // ends the round.
    if (reInit) {
        if (refreshBriefing)
            refreshBriefing();
        return;
    }
    ClearRows();
    const auto token = engine::SocialClient::of(engine()).CurrentAccessToken();
    const std::string ownId = token ? token->userId : std::string();
    PlayerRecordsGrid* grid = playersGrid.get();
    std::int32_t place = 1;
    for (const auto& [id, user] : ranked) {
        // Skipped users take no place number: with 90 for one friend, 0 for another and 0 for the
        // player, the first friend is 1 and the player 2.
        if (user.fbId != ownId && user.currentMissionScore <= 0)
            continue;
        if (grid == nullptr)
            break;
        engine::ObjectHandle made =
            engine().templates().instantiate(world(), PlayerRecord::slideTemplatePath, &grid->gameObject());
        PlayerRecord* row = made ? made.get()->getComponent<PlayerRecord>() : nullptr;
        if (row == nullptr)
            break;
        row->Set(user.fbId, user.fbName, user.currentMissionScore, place, user.fbTexture);
        playerRecords.emplace_back(row);
        ++place;
    }
    if (grid != nullptr)
        grid->reposition();
    // Reached after a `break` too, so the loader also goes away when no row could be made.
    SetLoader(false);
}

void RecordsSlide::ShowAvatar(const std::string& userId, const engine::Picture& picture) {
    for (const auto& row : playerRecords) {
        if (PlayerRecord* live = row.get(); live != nullptr && live->userID == userId)
            live->SetAvatar(picture);
    }
}

void RecordsSlide::OnFbConnectClick() {
    SetLoader(true);
    if (FacebookHandler* handler = fbHandler.get())
        handler->FBLogin();
}

void RecordsSlide::OnInviteButtonClick() {
    if (FacebookHandler* handler = fbHandler.get())
        handler->InviteFriends();
}
