#pragma once
// The battle's end popup, won or lost: the outcome, the hero's row with the experience earned and a
// possible rank-up, the kill loot, the untouched bonus, the level-up gold, the totals and the
// mission score, counted up one after the other; a new best score of the mission is stored. After a
// loss it offers to revive the hero (once by a rewarded video, any number of times for cash) and to
// buy one more spare wall. Its exit hands over to the controller's mission awards.
//
// Button objects: "EndPopupExit", "EndPopupVideo", "ReviveButton1" .. "ReviveButton3" (each with a
// ReviveButton), "EndPopupBuyWall".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/color.hpp"

class LevelManager;
class MainGameSystem;
class Hero;
class HeroItem;
class NumberLabel;
class ReviveButton;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GameEndPopup : public engine::Component {
  public:
    // The price and the health of a cash revive; any other offer costs 9999999 for no health.
    struct ReviveOffer {
        std::int32_t price;
        std::int32_t health;
    };
    static ReviveOffer OfferFor(std::int32_t revive);
    static constexpr std::int32_t kVideoReviveHealth = 40;
    static constexpr std::int32_t kWallPrice = 15;
    static constexpr const char* kVideoPlacement = "rewardedVideo";
    static constexpr const char* kVideoZone = "ContinueGame";
    static constexpr const char* kVideoReward = "Resurection";

    engine::ComponentRef<LevelManager> LM;
    engine::ComponentRef<MainGameSystem> mgs;
    engine::ComponentRef<Hero> hero;
    float goldLoot = 0.0f;
    float cashLoot = 0.0f;
    std::int32_t missionRecord = 0;
    bool nonTouched = false;
    bool initGameEndPopup = true;
    // While set, the popup's buttons ignore clicks (the loading overlay is up).
    bool freezeButtons = false;
    bool ressurected = false;
    std::vector<engine::ComponentRef<HeroItem>> heroesItems;
    std::int32_t killsResult = 0;
    std::int32_t nonTouchResult = 0;
    std::int32_t levelUpResult = 0;
    std::int32_t totalGoldResult = 0;
    std::int32_t totalCashResult = 0;
    std::int32_t wallRank = 0;
    std::int32_t wallCount = 0;
    static constexpr engine::Color lightGreen = engine::Color::fromBytes(146, 235, 159, 255);
    static constexpr engine::Color darkGreen = engine::Color::fromBytes(23, 75, 34, 255);
    static constexpr engine::Color disabledGreen = engine::Color::fromBytes(13, 47, 20, 255);

    // Layout.
    engine::ComponentRef<engine::Sprite> gameBg;
    std::string gameWonBg = "end_won_bg";
    std::string gameLostBg = "end_lost_bg";
    engine::ComponentRef<engine::Label> popupTitleLabel, popupSubtitleLabel;
    engine::ComponentRef<NumberLabel> resultKillsLabel, resultNonTouched, resultLevelUp, resultTotalGold,
        resultTotalCash, resultTotalScore;
    engine::ComponentRef<engine::Label> videoLabel, continueLabel, exitLabel;
    engine::ComponentRef<engine::Label> revive1ButtonLabel, revive2ButtonLabel, revive3ButtonLabel;
    engine::ComponentRef<engine::Label> buyWallButtonLabel, buyWallPriceLabel;
    engine::ComponentRef<engine::Sprite> buyWallPriceSprite;
    // The currency icon that holds the kills label.
    engine::ComponentRef<engine::Sprite> killsCurrencyIcon;
    engine::ObjectHandle notFBConnected;
    // The friends' list with its invite button (the online services fill it).
    engine::ObjectHandle fbFriendsArea;
    engine::ObjectHandle buttonCashGo;

    void show(bool value);
    bool shown() const;
    void gameWonState(bool won);
    void resultKillsGoldState(bool gold);
    void videoButtonState(bool on);
    void buyWallButtonState(bool on);

    void OnExitButtonClick();
    void OnVideoButtonClick();
    void OnContinueButtonClick(ReviveButton& button);
    void OnBuyWallButtonClick();
    void OnVideoResult(bool finished);
    // The zone-based service's reward event; heard only while the popup is active.
    void OnVideoReward(bool success, const std::string& rewardName, int amount);

    // The hero row's rank-up gold, counted into the totals.
    void AddLevelUpGold(std::int32_t gold);

  protected:
    void awake() override;
    void update(float dtSeconds) override;
    void onEnable() override;
    void onDisable() override;

  private:
    void Initialise();
    engine::Routine StartAwardsCounter();
    void ClickSound();
    void Revive(std::int32_t health);
    void ShowMessage(const std::string& key);
    bool VideoAvailable() const;

    int zoneListener_ = 0;
};
