/*
 * Settles a finished battle: once initGameEndPopup is cleared, update runs Initialise, which reads
 * the controller's outcome, works out the results, sets the buttons and stores a new best score.
 * show(true) starts StartAwardsCounter, which waits before it counts those results up, so
 * Initialise has to run within that wait. The click handlers do nothing under freezeButtons. A
 * video or cash revive ends in Revive, which resurrects the hero and closes the popup, while the
 * exit goes on to the mission awards.
 */
#include "battle/GameEndPopup.hpp"

#include <cmath>
#include <string>

#include "battle/BattleVideos.hpp"
#include "battle/Hero.hpp"
#include "battle/HeroItem.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/ReviveButton.hpp"
#include "battle/UIElements.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/LoadingPopup.hpp"
#include "core/MessagePopup.hpp"
#include "core/NumberLabel.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/ads/rewarded_videos.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/localization/localization.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

namespace {

constexpr engine::Color kWonTitle = engine::Color::fromBytes(250, 223, 103, 255);
constexpr engine::Color kLostTitle{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kGoldKills = engine::Color::fromBytes(255, 208, 0, 255);
constexpr engine::Color kGoldKillsOutline = engine::Color::fromBytes(128, 112, 41, 255);
constexpr engine::Color kCashKills = engine::Color::fromBytes(146, 235, 159, 255);
constexpr engine::Color kCashKillsOutline = engine::Color::fromBytes(8, 96, 9, 255);
constexpr engine::Color kVideoOn = engine::Color::fromBytes(73, 134, 152, 255);
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kPriceGrey{0.45f, 0.45f, 0.45f, 1.0f};
// Waited twice in StartAwardsCounter: the hero's row moves 0.5 s after show(true), the results
// after about 1 s.
constexpr float kCountWait = 0.5f;
constexpr float kLevelUpPopSeconds = 0.5f;

std::string formatted(engine::Engine& engine, const std::string& key, std::int32_t value) {
    if (const engine::Localization* texts = engine.service<engine::Localization>()) {
        return texts->format(key, value);
    }
    return engine::formatPlaceholders(key, {std::to_string(value)});
}

// Does nothing for a null button or one without a ClickArea, so callers can pass holderOf's result
// unchecked.
void setClickable(engine::GameObject* button, bool on) {
    if (button == nullptr) {
        return;
    }
    if (auto* area = button->getComponent<engine::ClickArea>()) {
        area->setOn(on);
    }
}

// The object of a label's parent (the button that holds it), or nullptr.
engine::GameObject* holderOf(const engine::ComponentRef<engine::Label>& label) {
    return label ? label->gameObject().parent() : nullptr;
}

}  // namespace

// Offer 2, for example, takes 20 cash and gives 70 health.
GameEndPopup::ReviveOffer GameEndPopup::OfferFor(std::int32_t revive) {
    switch (revive) {
        case 1:
            return {10, 40};
        case 2:
            return {20, 70};
        case 3:
            return {35, 100};
        default:
            return {9999999, 0};
    }
}

void GameEndPopup::awake() {
    LM = &LevelManager::Instance();
    // The scene's loading overlay freezes the buttons while it shows.
    PopupsContainer* container = PopupsContainer::OfScene(world());
    if (LoadingPopup* loading = container != nullptr ? container->loadingPopup.get() : nullptr) {
        loading->RegisterEndPopup(this, [this](bool frozen) { freezeButtons = frozen; });
    }
}

bool GameEndPopup::shown() const {
    return gameObject().activeSelf();
}

void GameEndPopup::show(bool value) {
    if (value) {
        PopupsContainer::OpenPopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::GAME_END_POPUP);
        // The routine reads the result fields only after its first wait, which gives update time
        // to fill them.
        startRoutine("StartAwardsCounter", StartAwardsCounter());
    } else {
        PopupsContainer::ClosePopup(gameObject());
        PopupsContainer::SetCurrent(world(), PopupsContainer::PopupType::NONE);
    }
}

void GameEndPopup::update(float) {
    // Clearing the flag asks for a new settlement. Initialise sets it again on both of its ways
    // out, so it runs once per request.
    if (!initGameEndPopup) {
        Initialise();
    }
}

// Both sums grow, so the rank-up gold shows in its own counter and in the total. It has to arrive
// after Initialise has zeroed them and before StartAwardsCounter reads them: 50 gold on a total of
// 200 gives 250.
void GameEndPopup::AddLevelUpGold(std::int32_t gold) {
    levelUpResult += gold;
    totalGoldResult += gold;
}

void GameEndPopup::Initialise() {
    mgs = engine::findComponent<MainGameSystem>(world(), engine::Inactive::Include);
    MainGameSystem* controller = mgs.get();
    if (controller == nullptr) {
        // Marked as done even without a controller, or the search would be repeated every frame.
        initGameEndPopup = true;
        return;
    }
    // The totals are built with += further down, so each settlement has to start from zero.
    totalGoldResult = 0;
    levelUpResult = 0;
    totalCashResult = 0;
    const bool won = controller->isLevelWon;
    // mgs is set by now, which gameWonState needs for the survival subtitle.
    gameWonState(won);

    // A won popup shows the connect notice to a player who is not connected, the friends' list to
    // one who is.
    const bool connected = EncryptedPlayerPrefs::GetInt("connect_facebook", 0) == 1;
    if (engine::GameObject* notice = notFBConnected.get()) {
        notice->setActive(won && !connected);
        // The parent follows the win alone: for a connected player who has won it stays active
        // while the notice inside it is hidden.
        if (notice->parent() != nullptr) {
            notice->parent()->setActive(won);
        }
    }
    if (engine::GameObject* friends = fbFriendsArea.get()) {
        friends->setActive(won && connected);
    }

    Hero* battleHero = hero.get();
    for (const auto& item : heroesItems) {
        HeroItem* row = item.get();
        if (row == nullptr) {
            continue;
        }
        const bool mine = battleHero != nullptr && row->heroName == battleHero->_name;
        // Rows are matched to the hero by name; with no hero, each row is hidden.
        row->gameObject().setActive(mine);
        if (mine) {
            row->heroParams = battleHero;
            row->order = battleHero->queueOrder;
            row->gameEndPopup = refAs<GameEndPopup>();
            // Cleared last, when the row already has its hero, its queue order and this popup.
            row->initHeroItem = false;
        }
    }

    // After a video revive, ressurected keeps this button off when the hero falls again.
    videoButtonState(!ressurected && VideoAvailable());

    const bool survival = controller->playMode == PlayMode::SURVIVAL;
    // Cash loot takes the place of gold in the kills counter and goes to the cash total; goldLoot
    // then counts only towards the untouched bonus.
    if (cashLoot > 0.0f) {
        resultKillsGoldState(false);
        killsResult = static_cast<std::int32_t>(std::trunc(cashLoot));
        totalCashResult += killsResult;
    } else {
        resultKillsGoldState(true);
        // A win keeps the whole loot, a lost survival run 80 percent, another loss 10 percent: of
        // 255 gold that is 255, 204 or, with the fraction cut, 25.
        const float kept = won ? goldLoot : goldLoot * (survival ? 80.0f : 10.0f) / 100.0f;
        killsResult = static_cast<std::int32_t>(std::trunc(kept));
        totalGoldResult += killsResult;
    }
    nonTouchResult = 0;
    // The fraction is cut before the integer halving: a loot of 75.9 becomes 75 and pays 37.
    if (nonTouched) {
        // Half of the whole loot, as the awards pay it, won or lost.
        nonTouchResult = static_cast<std::int32_t>(std::trunc(goldLoot)) / 2;
        totalGoldResult += nonTouchResult;
    }

    // These percentages repeat kVideoReviveHealth and the healths in OfferFor; a change there
    // needs the same change here, or the buttons announce a wrong amount.
    const std::pair<engine::ComponentRef<engine::Label>*, std::int32_t> reviveTexts[] = {
        {&continueLabel, 40},
        {&revive1ButtonLabel, 40},
        {&revive2ButtonLabel, 70},
        {&revive3ButtonLabel, 100}};
    for (const auto& [label, percent] : reviveTexts) {
        if (auto* text = label->get()) {
            text->setText(formatted(engine(), "revive", percent));
        }
    }

    wallRank = EncryptedPlayerPrefs::GetInt("wall_rank", 0);
    wallCount = controller->_wallNum;
    const bool limit =
        controller->playMode == PlayMode::TIME_LIMIT || controller->playMode == PlayMode::MOVE_LIMIT;
    // The offer needs a stored wall rank and room for one more spare wall, and the two limit modes
    // have none. Rank and count stay in fields because OnBuyWallButtonClick tests them again.
    const bool wallOffer = wallCount != MainGameSystem::kMaxSpareWalls && wallRank != 0 && !limit;
    buyWallButtonState(wallOffer);
    if (wallOffer && buyWallButtonLabel) {
        if (auto* sprite = holderOf(buyWallButtonLabel)->getComponent<engine::Sprite>()) {
            // The sprite follows the stored rank: rank 3 gives the name wall3.
            sprite->setSpriteName("wall" + std::to_string(wallRank));
        }
    }

    // The parent of the first revive button is switched and not the button itself, so the whole
    // group under it goes with it.
    if (engine::GameObject* revives = holderOf(revive1ButtonLabel);
        revives != nullptr && revives->parent() != nullptr) {
        revives->parent()->setActive(!won);
    }

    const std::int32_t level = LM ? LM->currentLevel : 0;
    const std::string scoreKey = "missionScore" + std::to_string(level);
    const std::int32_t best = EncryptedPlayerPrefs::GetInt(scoreKey, 0);
    engine::logInfo() << "old: " << best;
    engine::logInfo() << "current: " << missionRecord;
    // A survival run can set a record after a loss, the other modes only after a win. An equal
    // score is not written again.
    if (best < missionRecord && (won || survival)) {
        EncryptedPlayerPrefs::SetInt(scoreKey, missionRecord);
    }
    initGameEndPopup = true;
}

// Plays back what Initialise prepared, in two steps: the hero's row first, then the result
// counters, which start together.
engine::Routine GameEndPopup::StartAwardsCounter() {
    co_await engine::waitSeconds(kCountWait);
    Hero* battleHero = hero.get();
    for (const auto& item : heroesItems) {
        HeroItem* row = item.get();
        // The same name test as in Initialise, so only the row made visible there is animated.
        if (row == nullptr || battleHero == nullptr || row->heroName != battleHero->_name) {
            continue;
        }
        if (row->earnedExp > 0 && row->expLabel) {
            row->expLabel->setNumberTo(row->earnedExp, 50, "+", true);
        }
        // An active marker is the sign of a rank-up: it brings the sound and the bounce to full
        // scale.
        if (engine::GameObject* marker = row->levelUpGo.get(); marker != nullptr && marker->activeSelf()) {
            if (LM && LM->levelData) {
                LM->PlaySingleShot(LM->levelData->levelUp);
            }
            engine()
                .tweens()
                .scaleLocal(*marker, {1.0f, 1.0f, 1.0f}, kLevelUpPopSeconds)
                .setEase(engine::Ease::OutBounce);
        }
    }
    co_await engine::waitSeconds(kCountWait);
    const auto count = [](const engine::ComponentRef<NumberLabel>& label, std::int32_t amount) {
        // Amounts of 0 are left out, so those labels keep the text they had. The kills counter
        // below runs even for 0.
        if (amount > 0 && label) {
            label->setNumberTo(amount, 50, "", true);
        }
    };
    if (resultKillsLabel) {
        resultKillsLabel->setNumberTo(killsResult, 50, "", true);
    }
    if (nonTouched) {
        count(resultNonTouched, nonTouchResult);
    }
    count(resultLevelUp, levelUpResult);
    count(resultTotalCash, totalCashResult);
    count(resultTotalGold, totalGoldResult);
    count(resultTotalScore, missionRecord);
}

void GameEndPopup::gameWonState(bool won) {
    const std::int32_t level = LM ? LM->currentLevel : 0;
    if (auto* title = popupTitleLabel.get()) {
        title->setText(PopupsContainer::LocalizedText(engine(), won ? "game_won_title" : "game_lost_title"));
        title->setColor(won ? kWonTitle : kLostTitle);
    }
    if (auto* subtitle = popupSubtitleLabel.get()) {
        const MainGameSystem* controller = mgs.get();
        if (won) {
            subtitle->setText(formatted(engine(), "game_won_subtitle", level));
        } else if (controller != nullptr && controller->playMode == PlayMode::SURVIVAL) {
            // Survival names the stage before the current one: a fall in stage 7 shows 6.
            subtitle->setText(formatted(engine(), "survival_lost_title", controller->_currentStage - 1));
        } else {
            subtitle->setText(formatted(engine(), "game_lost_subtitle", level));
        }
        if (subtitle->gameObject().parent() != nullptr) {
            subtitle->gameObject().parent()->setActive(true);
        }
    }
    if (auto* exit = exitLabel.get()) {
        exit->setText(PopupsContainer::LocalizedText(engine(), won ? "next" : "exit"));
    }
    if (auto* background = gameBg.get()) {
        background->setSpriteName(won ? gameWonBg : gameLostBg);
    }
    // videoButtonState, which Initialise calls later, changes only clicks and colours, so a button
    // hidden here stays hidden.
    if (engine::GameObject* video = holderOf(videoLabel)) {
        video->setActive(!won);
    }
    if (engine::GameObject* cash = buttonCashGo.get()) {
        cash->setActive(!won);
    }
}

void GameEndPopup::resultKillsGoldState(bool gold) {
    if (auto* label = resultKillsLabel ? resultKillsLabel->_uiLabel.get() : nullptr) {
        label->setColor(gold ? kGoldKills : kCashKills);
        label->setEffectColor(gold ? kGoldKillsOutline : kCashKillsOutline);
    }
    if (auto* icon = killsCurrencyIcon.get()) {
        icon->setSpriteName(gold ? "gold" : "cash");
    }
}

// Off means grey and unclickable, not hidden; hiding is left to gameWonState.
void GameEndPopup::videoButtonState(bool on) {
    engine::GameObject* button = holderOf(videoLabel);
    setClickable(button, on);
    if (button != nullptr) {
        if (auto* sprite = button->getComponent<engine::Sprite>()) {
            sprite->setColor(on ? kVideoOn : kGrey);
        }
    }
    for (const auto& label : {videoLabel, continueLabel}) {
        if (auto* text = label.get()) {
            text->setColor(on ? engine::kWhite : kGrey);
        }
    }
}

// When on, the caption is dark with an outline and the price light without one; when off, both
// take the disabled green and no outline.
void GameEndPopup::buyWallButtonState(bool on) {
    setClickable(holderOf(buyWallButtonLabel), on);
    for (const auto& label : {buyWallButtonLabel, buyWallPriceLabel}) {
        if (auto* text = label.get()) {
            text->setColor(on ? (label == buyWallButtonLabel ? darkGreen : lightGreen) : disabledGreen);
            text->setEffect(on && label == buyWallButtonLabel ? engine::LabelEffect::Outline
                                                              : engine::LabelEffect::None);
        }
    }
    if (auto* price = buyWallPriceSprite.get()) {
        price->setColor(on ? engine::kWhite : kPriceGrey);
    }
}

void GameEndPopup::ClickSound() {
    if (LM && LM->levelData) {
        LM->PlaySingleShot(LM->levelData->buttonClick);
    }
}

// The text is set before the popup opens. With no message popup in the scene the call ends
// silently.
void GameEndPopup::ShowMessage(const std::string& key) {
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    MessagePopup* message = popups != nullptr ? popups->messagePopup.get() : nullptr;
    if (message == nullptr) {
        return;
    }
    if (message->message) {
        message->message->setText(PopupsContainer::LocalizedText(engine(), key));
    }
    message->show(true);
}

void GameEndPopup::OnExitButtonClick() {
    if (freezeButtons) {
        return;
    }
    ClickSound();
    // show(false) resets the current popup to NONE, so it runs before the loading popup opens. The
    // awards come last, when the overlay has been asked to show.
    show(false);
    if (PopupsContainer* popups = PopupsContainer::OfScene(world());
        popups != nullptr && popups->loadingPopup) {
        popups->loadingPopup->show(true);
    }
    if (MainGameSystem* controller = mgs.get()) {
        controller->GiveMissionAwards();
    }
}

// Common end of the video and cash revives; the callers take the payment or set ressurected before
// they come here.
void GameEndPopup::Revive(std::int32_t health) {
    if (MainGameSystem* controller = mgs.get()) {
        controller->ResurrectHero(health);
    }
    show(false);
}

void GameEndPopup::onEnable() {
    // The listener holds a reference instead of this, so an event that comes after the popup is
    // gone is dropped.
    auto self = refAs<GameEndPopup>();
    zoneListener_ = BattleVideos::AddZoneListener([self](bool success, const std::string& name, int amount) {
        if (GameEndPopup* popup = self.get()) {
            popup->OnVideoReward(success, name, amount);
        }
    });
}

void GameEndPopup::onDisable() {
    // Pairs with onEnable; without it each reopening would leave one more listener behind.
    BattleVideos::RemoveZoneListener(zoneListener_);
    zoneListener_ = 0;
}

bool GameEndPopup::VideoAvailable() const {
    return BattleVideos::ZoneReady(kVideoZone) ||
           engine::RewardedVideos::of(engine()).isReady(kVideoPlacement);
}

// Starting a video does not use up the offer: ressurected is set only when a reward or a finished
// result comes back, so an aborted video can be tried again.
void GameEndPopup::OnVideoButtonClick() {
    if (freezeButtons) {
        return;
    }
    ClickSound();
    if (ressurected) {
        return;
    }
    if (BattleVideos::ZoneReady(kVideoZone)) {
        // The zone's answer comes as a reward event (OnVideoReward).
        BattleVideos::ZoneShow(kVideoZone);
        return;
    }
    auto& videos = engine::RewardedVideos::of(engine());
    if (!videos.isReady(kVideoPlacement)) {
        return;
    }
    auto self = refAs<GameEndPopup>();
    // Outcomes other than Finished reach OnVideoResult as false and revive nobody.
    videos.show(kVideoPlacement, self, [self](engine::RewardedVideos::Outcome outcome) {
        if (GameEndPopup* popup = self.get()) {
            popup->OnVideoResult(outcome == engine::RewardedVideos::Outcome::Finished);
        }
    });
}

void GameEndPopup::OnVideoReward(bool success, const std::string& rewardName, int) {
    if (!success) {
        engine::logWarning() << "end popup: the revive video reported no reward";
        return;
    }
    // Rewards are told apart by name, so one for another offer is ignored, as is a repeated one
    // after the revive.
    if (rewardName != kVideoReward || ressurected) {
        return;
    }
    // Set before Revive, so a second answer from either service is turned away.
    ressurected = true;
    Revive(kVideoReviveHealth);
}

// Counterpart of OnVideoReward for the placement service. Both share ressurected, which leaves one
// video revive between them.
void GameEndPopup::OnVideoResult(bool finished) {
    if (!finished || ressurected) {
        return;
    }
    ressurected = true;
    Revive(kVideoReviveHealth);
}

void GameEndPopup::OnContinueButtonClick(ReviveButton& button) {
    if (freezeButtons) {
        return;
    }
    ClickSound();
    const ReviveOffer offer = OfferFor(button.revive);
    const std::int32_t cash = EncryptedPlayerPrefs::GetInt("cash", 0);
    // A balance equal to the price is enough: for offer 2, 20 cash buys the revive and leaves 0,
    // while 19 opens the message and costs nothing.
    if (cash < offer.price) {
        ShowMessage("not_enough_money_msg");
        return;
    }
    EncryptedPlayerPrefs::SetInt("cash", cash - offer.price);
    Revive(offer.health);
}

void GameEndPopup::OnBuyWallButtonClick() {
    if (freezeButtons) {
        return;
    }
    ClickSound();
    if (wallRank == 0 || wallCount == MainGameSystem::kMaxSpareWalls) {
        return;
    }
    const std::int32_t cash = EncryptedPlayerPrefs::GetInt("cash", 0);
    if (cash < kWallPrice) {
        ShowMessage("not_enough_money_msg");
        return;
    }
    EncryptedPlayerPrefs::SetInt("cash", cash - kWallPrice);
    MainGameSystem* controller = mgs.get();
    if (controller != nullptr) {
        // Raised before the label is updated, so the label counts to the new number: 1 spare wall
        // becomes 2.
        ++controller->_wallNum;
        if (UIElements* ui = controller->ui()) {
            if (ui->_wallNumLabel) {
                ui->_wallNumLabel->setNumberTo(controller->_wallNum, 10, "", false);
            }
            if (engine::GameObject* wallButton = ui->_SetWall.get()) {
                // The battle's wall button has two switches, its ClickArea and its Button; both go
                // on so that it takes clicks for the new wall.
                setClickable(wallButton, true);
                if (auto* button = wallButton->getComponent<engine::Button>()) {
                    button->setIsEnabled(true);
                }
            }
        }
    }
    // One wall per settlement: the offer goes grey until Initialise decides on it again.
    buyWallButtonState(false);
}
