#pragma once
// The map's rewards and settings popup: a freebies page (rewarded videos for cash and gold, four
// social pages that pay 300 gold once) and a settings page (music and effects volumes in tenths,
// the social-network connection, the how-to-play pages), side by side in a scroll view. It refreshes
// on its first shown frame after the run-wide manager has loaded and again after `initStorePopup`
// is cleared; it listens to the zone video service's rewards while it is shown.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"

class AudioManager;
class FreeGoldItem;
class LevelManager;

class StorePopup : public engine::Component {
  public:
    enum class StorePosition : std::int32_t { FREEBIES = 0, SETTINGS = 1 };

    static constexpr std::int32_t kSocialPageGold = 300;
    static constexpr float kItemsRefreshSeconds = 2.0f;

    // Hooks of the social services for the settings' connect and disconnect (none: nothing happens).
    static std::function<void(engine::World&)> ConnectHook;
    static std::function<void(engine::World&)> LogoutHook;

    engine::ComponentRef<LevelManager> LM;
    engine::ComponentRef<AudioManager> AM;
    engine::ComponentRef<engine::ScrollView> scrollView;
    // The pages' anchors in the scroll view, freebies first.
    std::vector<engine::ObjectHandle> pagePositions;
    StorePosition storePos = StorePosition::FREEBIES;
    engine::ComponentRef<engine::Slider> musicSlider;
    engine::ComponentRef<engine::Slider> sfxSlider;
    float musicValue = 1.0f;
    float sfxValue = 1.0f;
    engine::ComponentRef<engine::Label> skullmintReward;
    engine::ComponentRef<engine::Label> goldReward;
    bool initStorePopup = false;

    void OnFreebiesPopupClick();
    void OnSettingsPopupClick();
    void OnFreeGoldButtonClick();
    void OnSettingsButtonClick();
    void OnButtonCloseClick();
    // The pressed item is the one whose button raised the click.
    void OnFreeGoldItemClick();
    void OnFreeGoldItemClick(FreeGoldItem& item);
    void OnSettingsItemClick();
    void OnWatchTutorialClick();
    void OnMusicValueChange();
    void OnSfxValueChange();
    void show(bool value);
    void OnV4VCResult(bool success, const std::string& rewardName, int amount);
    void OnPlacementVideoResultCash(const std::string& result);
    void OnPlacementVideoResultGold(const std::string& result);
    // Every freebies item redraws on its next frame.
    void InvokeItemsInit();

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update(float dtSeconds) override;

  private:
    void Open(StorePosition position);
    void MoveToPage(StorePosition position, float strength);
    void PayCash();
    void PayGold();
    void ShowMessage(const char* key);
    void StopListening();

    int rewardListener_ = 0;
};
