#pragma once
// The run-wide manager: a component on "_GameManager" that lives for the whole run. It installs the
// protected store's keys and writes the first-run values, chooses the language, loads the
// power-strike, dialog and weapon tables, keeps the selected mission and the run's flags, re-finds
// the current scene's holders after every scene load, and serves sounds, mission start and the
// rewarded-video rewards to every other part of the game through Instance(). The holders of the
// subsystems register themselves (SceneHolder); the manager only names their types.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DialogCollection.hpp"
#include "core/FbUser.hpp"
#include "core/MainGameSystemEnums.hpp"
#include "core/PowerStrikeCollection.hpp"
#include "core/TableLoadResult.hpp"
#include "core/WeaponCollection.hpp"
#include "engine/components/owned_callback.hpp"
#include "engine/core/component.hpp"
#include "engine/localization/language.hpp"

class GameManager;
class AudioManager;
class AdvertManager;
class MapUIElements;
class UIElements;
class MainGameSystem;
class LevelData;
class MapLevelData;
class PopupsContainer;

class LevelManager : public engine::Component {
  public:
    // The cached manager; on first use (or once the cached one is gone) it is added to
    // "_GameManager", and its enabling runs inside this call. A nested call made during that
    // enabling returns the manager being enabled.
    static LevelManager& Instance();
    // The cached manager when one is alive, else nullptr; never creates one.
    static LevelManager* Existing();

    // Why start-up stopped (a game-data table or the store's keys could not be used); none while
    // start-up is sound. The fault is also logged and shown on screen, LMLoaded stays false and the
    // map stays busy; the player can only quit. The run's owner may end the run on it.
    static const std::optional<std::string>& StartupFault();

    // One protected write of the first-run values, in their order of writing.
    struct FirstRunValue {
        const char* key;
        bool isText;
        std::int32_t number;
        const char* text;
    };
    static const std::vector<FirstRunValue>& FirstRunValues();

    // The video rewards: a 32-bit float running sum, one addition per mission up to lastLevel,
    // rounded to the nearest integer with halves to even; 200 gold / 2 cash outside 1..260.
    static std::int32_t GetGoldRewardForVideo(std::int32_t lastLevel);
    static std::int32_t GetSkullmintRewardForVideo(std::int32_t lastLevel);

    // The dialog language for a system language: one of the six others keeps its name, every
    // other language (Ukrainian, Chinese, ...) is "English".
    static std::string LanguageNameFor(engine::Language systemLanguage);

    // The hero template path for a stored hero name ("active_hero"): "Prefab/Heroes/" + the name
    // when it is "bob", "hunter" or "crashgirl", else "Prefab/Heroes/bob".
    static std::string HeroTemplatePath(const std::string& storedHero);

    // Whether a map load shows the story's ending dialog: "dialogShown777" 0 and "lastLevelComplete" 260.
    static bool EndingDialogDue();

    static constexpr float unbusyDelaySeconds = 2.0f;
    static constexpr std::int32_t endingDialogId = 777;
    static constexpr std::int32_t lastMission = 260;

    std::int32_t ver = 288;
    GameManager* GM = nullptr;
    engine::ComponentRef<AudioManager> AM;
    // Registered by the advert service when it wakes on the run-wide holder.
    engine::ComponentRef<AdvertManager> advertManager;
    // The current scene's holders, gathered again after every scene load (empty where the scene has
    // none). The subsystems' holders register themselves; core never dereferences them.
    engine::ComponentRef<UIElements> uiElms;
    engine::ComponentRef<MapUIElements> mapUiElms;
    engine::ComponentRef<LevelData> levelData;
    engine::ComponentRef<MapLevelData> mapLevelData;
    engine::ComponentRef<PopupsContainer> popupContainer;
    // The battle controller, registered by it; empty on the map.
    engine::ComponentRef<MainGameSystem> mgs;

    // What the scene's holders let the manager do; each is set by the holder named beside it when
    // it registers and does nothing once that holder is gone.
    engine::OwnedCallback<std::int32_t, std::int32_t> showMapCounters;  // MapUIElements: cash, gold
    engine::OwnedCallback<std::int32_t> showStoryDialog;                // DialogPopup: dialog id
    engine::OwnedCallback<> showConnectInvitation;                      // FacebookConnectPopup

    // Puts `holder` into `slot` unless the slot holds a live holder already.
    template <class T>
    static void Keep(engine::ComponentRef<T>& slot, T& holder) {
        if (!slot) {
            slot = engine::ComponentRef<T>(&holder);
        }
    }
    // The same for an action of a holder.
    template <class... Args, class Action>
    static void Keep(engine::OwnedCallback<Args...>& slot, const engine::Component& holder, Action action) {
        if (!slot) {
            slot.set(holder.ref(), std::move(action));
        }
    }

    PowerStrikeCollection psCollection;
    DialogCollection dCollection;
    WeaponCollection wCollection;

    bool isMapBusy = true;
    // The map's marker is walking to a newly reached mission: map input stays held until it arrives.
    bool isPointerWalking = false;
    bool fbInit = false;
    bool hasInternet = false;
    bool LMLoaded = false;
    std::int32_t currentLevel = 1;
    PlayMode missionPlayMode = PlayMode::NORMAL;
    std::string levelHint;
    std::string language = "English";
    std::map<std::string, FbUser> fbUsersData;
    // The social user whose friends fbUsersData holds; empty before the first login of the run.
    std::string fbUsersOwner;
    std::array<std::string, 16> hintsArray{"hint1",  "hint2",  "hint3",  "hint4",  "hint5",  "hint6",
                                           "hint7",  "hint8",  "hint9",  "hint10", "hint11", "hint12",
                                           "hint13", "hint14", "hint15", "hint16"};
    // Weapon names in the order of the online backup.
    std::string rifle = "rifle", mossberg = "mossberg", shotgun = "shotgun", m16 = "m16", ak74 = "ak74",
                bow = "bow", adv_bow = "advanced_bow", crossbow = "crossbow",
                adv_crossbow = "advanced_crossbow", autocross = "autocrossbow", knife_melee = "knife_melee",
                chainsaw = "chainsaw", katana = "katana", knife_range = "knife_range", shuriken = "shuriken",
                axe = "axe";
    // Game-clock time of each one-shot clip's last start.
    std::map<std::string, float> audioClips;
    float speed = 1.0f;

    // State of the online routines.
    using OnResponse = std::function<void(const std::string& reply)>;
    static nlohmann::json friends;
    static std::map<std::string, std::string> profile;
    static OnResponse responseCallback;

    // A routine for the caller to start (it ends with the manager): waits `delay` seconds, then
    // loads "_zombies".
    engine::Routine StartMission(float delay);
    // The preference set-up: keys, the music player, the first-run values; then one frame.
    engine::Routine InitPrefs();
    // Writes the 33 first-run values, "gameStarted" last, unless "gameStarted" reads non-zero.
    void InitPreferences();
    // 2 s after start: the one-time social invitation, the achievement rebuild, map input free.
    void UnbusyMap();

    // Plays the clip once on the scene's sound holders and records its start (also without any
    // holder). An empty clip name is no clip: nothing plays and nothing is recorded.
    void PlaySingleShot(const std::string& clip);
    // A routine for the caller to start (it ends with the manager): after `delay` seconds,
    // PlaySingleShot with the holders of that moment.
    engine::Routine PlaySingleShotDelayed(std::string clip, float delay);
    // The clip was last started through the two above less than its length ago.
    bool isPlaying(const std::string& clip) const;

    // Routines of the online services (forwarded to the registered OnlineServices; without them the
    // exchanges answer "error" on the next frame and the banner ends at once).
    engine::Routine SavePlayerData(OnResponse callback, bool showLoader, bool getMissionRecord);
    engine::Routine GetFriendsRecords(OnResponse callback, bool getMissionRecord);
    engine::Routine SetPlayerData(nlohmann::json pData, std::string hash, std::string mData,
                                  std::int32_t index, std::string type);
    engine::Routine GetBanerCatalog();
    engine::Routine GetBanerImage(std::string imageUrl, std::string storeUrl);
    // Set by the hero page: makes the hero page and every hero button read the store again.
    engine::OwnedCallback<> refreshHeroViews;

    // Routines of the achievements (their subsystem fills them in).
    void SendGoogleAchievements();
    void InitialCheckAchievements(bool isFB);

  protected:
    void onEnable() override;
    void start() override;
    void update(float dtSeconds) override;
    void onSceneLoaded(const std::string& sceneName) override;

  private:
    engine::Routine MissionStart(float delay);
    engine::Routine DelayedShot(std::string clip, float delay);
    // Forgets the previous scene's holders and asks every holder of the loaded scene to register.
    void FindSceneHolders();
    void SetMapCounters();
    bool InstallStoreKeys();
    bool LoadTables();
    void ChooseLanguage();
    void ShowEndingDialog();
    void ReportStartupFault(const std::string& fault);

    bool enabledOnce_ = false;
};
