/*
 * Runs the store popup: paid videos, social pages, the two volume sliders and the social
 * connection. Opening stores the wanted page in `storePos` and show then jumps to it, while a
 * cleared `initStorePopup` makes update reload the sliders, the reward texts and the items. Video
 * rewards arrive either by a placement callback or through the zone listener, and both ways meet
 * in PayCash and PayGold. Gold and cash are written to EncryptedPlayerPrefs first and only then
 * shown on the map's counters.
 */
#include "map/StorePopup.hpp"

#include <string>

#include "achievements/AchievementSites.hpp"
#include "battle/PausePopup.hpp"
#include "core/AudioManager.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/InternetChecker.hpp"
#include "core/LevelManager.hpp"
#include "core/MapLevelData.hpp"
#include "core/MessagePopup.hpp"
#include "core/NumberLabel.hpp"
#include "core/PlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "core/TutorialPopup.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/ui/button.hpp"
#include "map/FreeGoldItem.hpp"
#include "map/MapServices.hpp"
#include "map/MapUIElements.hpp"
#include "map/MapVideos.hpp"
#include "map/SettingsItem.hpp"

// Static, so one pair of hooks serves every StorePopup. An empty hook is skipped by
// OnSettingsItemClick.
std::function<void(engine::World&)> StorePopup::ConnectHook;
std::function<void(engine::World&)> StorePopup::LogoutHook;

namespace {
// Each name is used twice: as the zone passed to MapVideos::Show and as the reward name that
// OnV4VCResult compares.
constexpr const char* kCashZone = "Skullmint";
constexpr const char* kGoldZone = "Gold";
constexpr float kJumpStrength = 1000.0f;
constexpr std::int32_t kCounterSpeed = 10;

// Gives the last part of the settings key, as in "social.pages.LIKE_TZ". The video types have no
// page and return from the click handler before a name is needed.
std::string socialPageName(FreeGoldItem::ItemType type) {
    switch (type) {
        case FreeGoldItem::ItemType::LIKE_TZ:
            return "LIKE_TZ";
        case FreeGoldItem::ItemType::LIKE_VEL:
            return "LIKE_VEL";
        case FreeGoldItem::ItemType::FOLLOW_TZ:
            return "FOLLOW_TZ";
        case FreeGoldItem::ItemType::FOLLOW_VEL:
            return "FOLLOW_VEL";
        default:
            return {};
    }
}

void playMapClip(std::string MapLevelData::*clip) {
    LevelManager& manager = LevelManager::Instance();
    if (const MapLevelData* sounds = manager.mapLevelData.get()) {
        manager.PlaySingleShot(sounds->*clip);
    }
}

// Touches only the display; the callers have already stored the new total. A map without its
// elements or counter therefore still gets the payment.
void countTo(bool gold, std::int32_t value) {
    MapUIElements* elements = LevelManager::Instance().mapUiElms.get();
    NumberLabel* counter =
        elements == nullptr ? nullptr : (gold ? elements->_goldLabel.get() : elements->_cashLabel.get());
    if (counter != nullptr) {
        counter->setNumberTo(value, kCounterSpeed, "", false);
    }
}

// The reward texts and the payments both take their mission from here, so the amount shown matches
// the amount paid as long as the stored pointer has not changed in between. A missing record
// counts as mission 1.
std::int32_t pointerMission() {
    return EncryptedPlayerPrefs::GetInt("lastLevelPointer", 1);
}
}  // namespace

void StorePopup::awake() {
    LM = &LevelManager::Instance();
    AM = &AudioManager::Instance();
}

void StorePopup::onEnable() {
    // Keeps a single registration: a second id would replace the first, which could then not be
    // removed.
    if (rewardListener_ != 0) {
        return;
    }
    // The listener checks this reference on each call, so a reward after the popup is destroyed is
    // ignored.
    auto self = refAs<StorePopup>();
    rewardListener_ =
        MapServices::AddZoneListener([self](bool success, const std::string& rewardName, int amount) {
            if (StorePopup* popup = self.get()) {
                popup->OnV4VCResult(success, rewardName, amount);
            }
        });
}

void StorePopup::onDisable() {
    StopListening();
}

void StorePopup::onDestroy() {
    StopListening();
}

// Called on disable and again on destroy; the id reset to 0 turns the second call into a no-op and
// allows a new registration on the next enable.
void StorePopup::StopListening() {
    if (rewardListener_ != 0) {
        MapServices::RemoveZoneListener(rewardListener_);
        rewardListener_ = 0;
    }
}

void StorePopup::OnFreebiesPopupClick() {
    Open(StorePosition::FREEBIES);
}

void StorePopup::OnSettingsPopupClick() {
    Open(StorePosition::SETTINGS);
}

void StorePopup::Open(StorePosition position) {
    // Opening can be asked before awake has run on a popup that has not been active yet, so the
    // manager is fetched here as well.
    if (!LM) {
        LM = &LevelManager::Instance();
    }
    // A busy map drops the click entirely, without a sound and without changing `storePos`.
    if (LM->isMapBusy) {
        return;
    }
    playMapClip(&MapLevelData::buttonClick);
    // Must come before show, which reads it to choose the page to jump to.
    storePos = position;
    show(true);
}

void StorePopup::MoveToPage(StorePosition position, float strength) {
    // The enum value is the index into `pagePositions`. A negative value turns into a huge index
    // here and fails the range test below, so no page is moved.
    const auto index = static_cast<std::size_t>(position);
    engine::ScrollView* view = scrollView.get();
    engine::GameObject* anchor = index < pagePositions.size() ? pagePositions[index].get() : nullptr;
    if (view != nullptr && anchor != nullptr) {
        view->springTo(-anchor->transform().localPosition(), strength);
    }
}

void StorePopup::show(bool value) {
    if (value) {
        PopupsContainer::OpenPopup(gameObject());
        MoveToPage(storePos, kJumpStrength);
    } else {
        PopupsContainer::ClosePopup(gameObject());
    }
}

void StorePopup::OnFreeGoldButtonClick() {
    playMapClip(&MapLevelData::buttonClick);
    MoveToPage(StorePosition::FREEBIES, kJumpStrength);
}

void StorePopup::OnSettingsButtonClick() {
    playMapClip(&MapLevelData::buttonClick);
    MoveToPage(StorePosition::SETTINGS, kJumpStrength);
}

void StorePopup::OnButtonCloseClick() {
    playMapClip(&MapLevelData::popupClose);
    show(false);
}

void StorePopup::update(float) {
    // Until the manager has loaded, the flag stays false and the refresh is tried again on each
    // frame.
    if (initStorePopup || !LM || !LM->LMLoaded) {
        return;
    }
    if (engine::Slider* slider = musicSlider.get()) {
        slider->setValue(PlayerPrefs::GetFloat("musicVolume", 1.0f));
        // Takes the value back from the slider and not from the stored number, so later
        // comparisons start from what the slider really holds.
        musicValue = slider->value();
    }
    if (engine::Slider* slider = sfxSlider.get()) {
        slider->setValue(PlayerPrefs::GetFloat("sfxVolume", 1.0f));
        sfxValue = slider->value();
    }
    // Inactive items are included, so those hidden at this moment also redraw once they are
    // active.
    for (FreeGoldItem* item : gameObject().getComponentsInChildren<FreeGoldItem>(engine::Inactive::Include)) {
        item->initGoldItem = false;
    }
    for (SettingsItem* item : gameObject().getComponentsInChildren<SettingsItem>(engine::Inactive::Include)) {
        item->initSettingsItem = false;
    }
    const std::int32_t mission = pointerMission();
    if (engine::Label* label = skullmintReward.get()) {
        label->setText(std::to_string(LevelManager::GetSkullmintRewardForVideo(mission)));
    }
    if (engine::Label* label = goldReward.get()) {
        label->setText(std::to_string(LevelManager::GetGoldRewardForVideo(mission)));
    }
    // Set last on purpose: while it is false both volume handlers return at once, so change events
    // raised by setValue above cannot write the preferences.
    initStorePopup = true;
}

void StorePopup::OnMusicValueChange() {
    engine::Slider* slider = musicSlider.get();
    if (!initStorePopup || slider == nullptr) {
        return;
    }
    const float v = PausePopup::RoundVolume(slider->value());
    // Small drags that round to the value already applied stop here, which saves a volume change
    // and a write for each slider event.
    if (v == musicValue) {
        return;
    }
    if (AudioManager* music = AM.get()) {
        if (engine::AudioSourceComponent* source = music->audio.get();
            source != nullptr && source->hasSource()) {
            source->source().setVolume(v);
        }
        // Outside the source test, so the new volume is kept even when there is no source to apply
        // it to.
        music->initVolume = v;
    }
    musicValue = v;
    PlayerPrefs::SetFloat("musicVolume", v);
}

void StorePopup::OnSfxValueChange() {
    engine::Slider* slider = sfxSlider.get();
    if (!initStorePopup || slider == nullptr) {
        return;
    }
    const float v = PausePopup::RoundVolume(slider->value());
    if (v == sfxValue) {
        return;
    }
    // Effects play through the map's own source in MapLevelData, while the music handler sets the
    // one of AudioManager. The preference below is written even if that source is absent.
    if (MapLevelData* sounds = LM->mapLevelData.get()) {
        if (engine::AudioSourceComponent* source = sounds->audio.get();
            source != nullptr && source->hasSource()) {
            source->source().setVolume(v);
        }
    }
    sfxValue = v;
    PlayerPrefs::SetFloat("sfxVolume", v);
}

// Takes a text key, not a finished text. In a scene without the message box nothing is shown and
// the caller simply goes on.
void StorePopup::ShowMessage(const char* key) {
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    MessagePopup* box = popups != nullptr ? popups->messagePopup.get() : nullptr;
    if (box == nullptr) {
        return;
    }
    if (engine::Label* message = box->message.get()) {
        message->setText(PopupsContainer::LocalizedText(engine(), key));
    }
    box->show(true);
}

void StorePopup::OnFreeGoldItemClick() {
    engine::Button* clicked = engine::Button::current();
    // Searches upwards, because the pressed button may sit on a child of the item.
    FreeGoldItem* item =
        clicked != nullptr ? clicked->gameObject().getComponentInParent<FreeGoldItem>() : nullptr;
    if (item != nullptr) {
        OnFreeGoldItemClick(*item);
    }
}

void StorePopup::OnFreeGoldItemClick(FreeGoldItem& item) {
    playMapClip(&MapLevelData::buttonClick);
    auto self = refAs<StorePopup>();
    switch (item.itemType) {
        case FreeGoldItem::ItemType::WATCH_VIDEO_CASH:
            // A false return means no video was started, and the player is told so. When one does
            // start, nothing is paid here: payment waits for its result, and the callback checks
            // that the popup still exists.
            if (!MapVideos::Show(kCashZone, ref(), [self](const std::string& result) {
                    if (StorePopup* popup = self.get()) {
                        popup->OnPlacementVideoResultCash(result);
                    }
                })) {
                ShowMessage("video_not_available");
            }
            return;
        case FreeGoldItem::ItemType::WATCH_VIDEO_GOLD:
            if (!MapVideos::Show(kGoldZone, ref(), [self](const std::string& result) {
                    if (StorePopup* popup = self.get()) {
                        popup->OnPlacementVideoResultGold(result);
                    }
                })) {
                ShowMessage("video_not_available");
            }
            return;
        default:
            break;
    }
    // A social page pays once: a second press before the item's refresh finds its key written.
    if (item.IsDone()) {
        item.SetPressable(false);
        return;
    }
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    InternetChecker* checker = popups != nullptr ? popups->internetChecker.get() : nullptr;
    // Tested before anything is written, so a press without a connection leaves the item unpaid
    // and it can be pressed again later.
    if (checker == nullptr || !checker->isConnected) {
        ShowMessage("no_internet_connection");
        return;
    }
    const auto link = engine::Settings::current().getString("social.pages." + socialPageName(item.itemType));
    if (link) {
        engine::openLink(*link);
    } else {
        engine::logWarning() << "no link for the social page " << socialPageName(item.itemType);
    }
    item.SetPressable(false);
    // This key is what marks the page as paid. It is written in the same call as the gold, so the
    // reward cannot be collected again by a quick second press.
    EncryptedPlayerPrefs::SetInt(FreeGoldItem::KeyOf(item.itemType), 1);
    const std::int32_t gold = EncryptedPlayerPrefs::GetInt("gold", 0) + kSocialPageGold;
    EncryptedPlayerPrefs::SetInt("gold", gold);
    countTo(true, gold);
    // The items redraw only after this delay; until then SetPressable above keeps the pressed one
    // from being used again.
    invoke("InvokeItemsInit", kItemsRefreshSeconds, &StorePopup::InvokeItemsInit);
    AchievementSites::SocialPageGold();
}

void StorePopup::InvokeItemsInit() {
    for (FreeGoldItem* item : gameObject().getComponentsInChildren<FreeGoldItem>(engine::Inactive::Include)) {
        item->initGoldItem = false;
    }
}

void StorePopup::OnSettingsItemClick() {
    playMapClip(&MapLevelData::buttonClick);
    // The first item found decides the action, by the type its last redraw gave it, even if it is
    // inactive.
    SettingsItem* item = gameObject().getComponentInChildren<SettingsItem>(engine::Inactive::Include);
    if (item == nullptr) {
        return;
    }
    if (item->itemType == SettingsItem::ItemType::DISCONNECT_FACEBOOK) {
        if (LogoutHook) {
            LogoutHook(world());
        }
        // Both flags are cleared whether or not a logout hook is set, and before the items are
        // asked to redraw, since SettingsItem reads "connect_facebook" when it does.
        EncryptedPlayerPrefs::SetInt("connect_facebook", 0);
        EncryptedPlayerPrefs::SetInt("fbconnected", 0);
        for (SettingsItem* each :
             gameObject().getComponentsInChildren<SettingsItem>(engine::Inactive::Include)) {
            each->initSettingsItem = false;
        }
    } else if (ConnectHook) {
        // Connecting writes no flag and asks for no redraw at this point; only the hook is called.
        ConnectHook(world());
    }
}

void StorePopup::OnWatchTutorialClick() {
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    if (TutorialPopup* tutorial = popups != nullptr ? popups->tutorialPopup.get() : nullptr) {
        tutorial->show(true);
    }
}

void StorePopup::PayCash() {
    // Adds the reward for the pointer's mission to the stored total: with 50 stored and a reward
    // of 20, 70 is saved and the counter runs to 70.
    const std::int32_t cash =
        EncryptedPlayerPrefs::GetInt("cash", 0) + LevelManager::GetSkullmintRewardForVideo(pointerMission());
    EncryptedPlayerPrefs::SetInt("cash", cash);
    countTo(false, cash);
}

void StorePopup::PayGold() {
    // The reward is kept apart from the total because AchievementSites::GoldVideo is given the
    // amount earned and not the new balance.
    const std::int32_t reward = LevelManager::GetGoldRewardForVideo(pointerMission());
    const std::int32_t gold = EncryptedPlayerPrefs::GetInt("gold", 0) + reward;
    EncryptedPlayerPrefs::SetInt("gold", gold);
    countTo(true, gold);
    AchievementSites::GoldVideo(reward);
}

void StorePopup::OnPlacementVideoResultCash(const std::string& result) {
    // A video that ends with any other result pays nothing and shows no message.
    if (result == "Finished") {
        PayCash();
    }
}

void StorePopup::OnPlacementVideoResultGold(const std::string& result) {
    if (result == "Finished") {
        PayGold();
    }
}

void StorePopup::OnV4VCResult(bool success, const std::string& rewardName, int) {
    if (!success) {
        engine::logWarning() << "V4VC FAILED!";
        return;
    }
    // The amount sent by the service is not used; the payment comes from the pointer's mission, as
    // for placement videos. Other reward names, such as the "Charge" that SliderPage handles,
    // match neither branch and are ignored.
    if (rewardName == kCashZone) {
        PayCash();
    } else if (rewardName == kGoldZone) {
        PayGold();
    }
}
