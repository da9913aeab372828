/*
 * Runs start-up once and then serves the rest of the run from one component. Enabling installs the
 * store's keys, writes the first-run values and gathers the scene's holders; start then picks the
 * language, which names the dialog table, and loads the tables. The key, language and table steps
 * can each record a start-up fault, and LMLoaded becomes true only when none did. After a scene
 * load the holder references and callbacks are rebuilt, and sounds, counters and dialogs go
 * through them. Achievement and online calls are passed on to engine services, with a fallback
 * when none is registered.
 */
#include "core/LevelManager.hpp"

#include <cmath>

#include "core/AchievementServices.hpp"
#include "core/AudioManager.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/GameManager.hpp"
#include "core/LevelData.hpp"
#include "core/MapLevelData.hpp"
#include "core/OnlineServices.hpp"
#include "core/PopupsContainer.hpp"
#include "core/SceneHolder.hpp"
#include "core/TableResource.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/localization/localization.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/screen_notices.hpp"

// Shared by the run, not held by an instance, so their contents outlast a manager that is
// destroyed and made again.
nlohmann::json LevelManager::friends;
std::map<std::string, std::string> LevelManager::profile;
LevelManager::OnResponse LevelManager::responseCallback;

namespace {

// The reference yields null once its manager is gone, which lets Instance() make a new one instead
// of returning a dead object.
engine::ComponentRef<LevelManager>& cached() {
    static engine::ComponentRef<LevelManager> instance;
    return instance;
}

// Held outside the component, so the fault can be read without a manager; onEnable clears it for
// each newly made one.
std::optional<std::string>& startupFault() {
    static std::optional<std::string> fault;
    return fault;
}

// Inactive objects count too, so a holder that starts hidden is still found.
template <class T>
engine::ComponentRef<T> findInScene(engine::World& world) {
    return engine::ComponentRef<T>(engine::findComponent<T>(world, engine::Inactive::Include));
}

}  // namespace

LevelManager& LevelManager::Instance() {
    if (LevelManager* live = cached().get()) {
        return *live;
    }
    GameManager& owner = GameManager::Instance();
    if (LevelManager* present = owner.Main().getComponent<LevelManager>()) {
        // Asked again while its own enabling runs: the one being set up.
        return *present;
    }
    // Enabling runs inside this call, before cached() is set. An Instance() call made from there
    // finds the component through getComponent above, so no second manager is added.
    LevelManager& made = owner.AddMainComponent<LevelManager>();
    cached() = &made;
    return made;
}

LevelManager* LevelManager::Existing() {
    return cached().get();
}

const std::optional<std::string>& LevelManager::StartupFault() {
    return startupFault();
}

// "gameStarted" has to stay last: InitPreferences tests it, so a run cut off halfway leaves it
// unset and the next start writes the whole list again. New entries belong before it. isText must
// match the field that is filled, because number entries carry a null text.
const std::vector<LevelManager::FirstRunValue>& LevelManager::FirstRunValues() {
    static const std::vector<FirstRunValue> values{
        {"bob_rank", false, 1, nullptr},
        {"bob_hp_rank", false, 1, nullptr},
        {"bob_hp", false, 500, nullptr},
        {"bob_order", false, 1, nullptr},
        {"bob_weapon", true, 0, "rifle"},
        {"rifle_rank", false, 1, nullptr},
        {"hunter_rank", false, 1, nullptr},
        {"hunter_hp_rank", false, 1, nullptr},
        {"hunter_hp", false, 1000, nullptr},
        {"hunter_order", false, 0, nullptr},
        {"hunter_weapon", true, 0, "bow"},
        {"bow_rank", false, 1, nullptr},
        {"crashgirl_rank", false, 1, nullptr},
        {"crashgirl_hp_rank", false, 1, nullptr},
        {"crashgirl_hp", false, 600, nullptr},
        {"crashgirl_order", false, 0, nullptr},
        {"crashgirl_melee_weapon", true, 0, "knife_melee"},
        {"crashgirl_range_weapon", true, 0, "knife_range"},
        {"knife_melee_rank", false, 1, nullptr},
        {"knife_range_rank", false, 1, nullptr},
        {"minigun_rank", false, 1, nullptr},
        {"medkit_rank", false, 0, nullptr},
        {"flamethrower_rank", false, 0, nullptr},
        {"icethrower_rank", false, 0, nullptr},
        {"launcher_rank", false, 0, nullptr},
        {"power_strike", true, 0, "minigun"},
        {"wall_rank", false, 0, nullptr},
        {"gold", false, 600, nullptr},
        {"cash", false, 0, nullptr},
        {"lastLevelComplete", false, 0, nullptr},
        {"lastLevelPointer", false, 1, nullptr},
        {"pointerMoved", false, 1, nullptr},
        {"gameStarted", false, 1, nullptr},
    };
    return values;
}

std::string LevelManager::LanguageNameFor(engine::Language systemLanguage) {
    // The language module knows only the game's seven languages; everything else is English.
    return std::string(engine::languageName(systemLanguage));
}

std::string LevelManager::HeroTemplatePath(const std::string& storedHero) {
    static constexpr const char* prefix = "Prefab/Heroes/";
    const bool known = storedHero == "bob" || storedHero == "hunter" || storedHero == "crashgirl";
    const std::string path = std::string(prefix) + (known ? storedHero : "bob");
    // A non-empty answer from checkName is an objection to the path; bob's template is then used,
    // so the result is one of three fixed paths.
    if (!engine::ResourceFolder::checkName(path).empty()) {
        return std::string(prefix) + "bob";
    }
    return path;
}

// Only reads the store. Until "dialogShown777" is non-zero, each map load with "lastLevelComplete"
// at exactly 260 answers true again.
bool LevelManager::EndingDialogDue() {
    return EncryptedPlayerPrefs::GetInt("dialogShown777", 0) == 0 &&
           EncryptedPlayerPrefs::GetInt("lastLevelComplete", 0) == lastMission;
}

// --- enabling, start and the frame ------------------------------------------------------------

void LevelManager::onEnable() {
    // Later enablings do nothing: a second pass would clear a recorded fault and run the
    // preference set-up again.
    if (enabledOnce_) {
        return;
    }
    enabledOnce_ = true;
    startupFault().reset();
    GM = &GameManager::Instance();
    startRoutine("InitPrefs", InitPrefs());
    FindSceneHolders();
}

// The first-run values are written only when the store is usable, but the audio manager is fetched
// either way, so AM is set even after a fault.
engine::Routine LevelManager::InitPrefs() {
    const bool storeUsable = InstallStoreKeys();
    AM = &AudioManager::Instance();
    if (storeUsable) {
        InitPreferences();
    }
    co_await engine::nextFrame();
}

// The first refusal decides the message: an unreadable private key, then an unreadable key array,
// then keys that InstallKeys turns down. InstallKeys' own text gets the settings source put in
// front, so the message tells where the rejected keys came from.
bool LevelManager::InstallStoreKeys() {
    const engine::Settings& settings = engine::Settings::current();
    auto privateKey = settings.getSecret("secrets.privateKey");
    auto keys = settings.getSecretArray("secrets.keys");
    std::optional<std::string> refused;
    if (!privateKey) {
        refused = privateKey.error().message();
    } else if (!keys) {
        refused = keys.error().message();
    } else {
        refused = EncryptedPlayerPrefs::InstallKeys(privateKey->reveal(), keys->reveal());
        if (refused) {
            refused = "settings file " + settings.source() + ": secrets: " + *refused;
        }
    }
    if (refused) {
        ReportStartupFault("the protected store cannot be used: " + *refused);
        return false;
    }
    // Accepted keys are not enough: without an installed preference store the answer is also
    // false, and InitPrefs then skips the first-run values.
    if (!EncryptedPlayerPrefs::IsReady()) {
        ReportStartupFault("the protected store cannot be used: no preference store is installed");
        return false;
    }
    return true;
}

void LevelManager::InitPreferences() {
    if (EncryptedPlayerPrefs::GetInt("gameStarted", 0) != 0) {
        return;
    }
    for (const FirstRunValue& value : FirstRunValues()) {
        if (value.isText) {
            EncryptedPlayerPrefs::SetString(value.key, value.text);
        } else {
            EncryptedPlayerPrefs::SetInt(value.key, value.number);
        }
    }
}

void LevelManager::start() {
    invoke("UnbusyMap", unbusyDelaySeconds, &LevelManager::UnbusyMap);
    SetMapCounters();
    ChooseLanguage();
    // A fault may already stand from InitPrefs or ChooseLanguage, so it is tested before any table
    // is read. Either failure cancels the timer set above, since UnbusyMap would otherwise free
    // the map after 2 seconds.
    if (StartupFault() || !LoadTables()) {
        // Start-up stops here: the map stays busy and nothing waits for LMLoaded in vain unseen.
        cancelInvoke("UnbusyMap");
        return;
    }
    LMLoaded = true;
    startRoutine("GetBanerCatalog", GetBanerCatalog());
}

// A registered LocaleEnvironment wins over the system's own. The language is assigned before the
// text service is looked up, because LoadTables needs it even when there is no such service.
void LevelManager::ChooseLanguage() {
    const auto* injected = engine().service<engine::LocaleEnvironment>();
    const engine::LocaleEnvironment environment = injected ? *injected : engine::LocaleEnvironment::system();
    language = LanguageNameFor(engine::detectSystemLanguage(environment));
    engine::Localization* texts = engine().service<engine::Localization>();
    if (texts == nullptr)
        return;
    // A refusal here is fatal only if English fails as well; when English is the chosen language,
    // its first answer is reused. After a mere notice the language member keeps the detected name,
    // so LoadTables still asks for that language's dialog table.
    const auto refused = texts->setLanguage(language);
    // Every language falls back to English: without it the game has no texts to show.
    const auto english = language == "English" ? refused : texts->checkLanguage(engine::Language::English);
    if (english) {
        ReportStartupFault("the English texts cannot be read: " + english->describe());
    } else if (refused) {
        engine::ScreenNotices::show(world(),
                                    "Texts are shown in English: the " + language + " texts cannot be read.");
    }
}

// Needs ChooseLanguage to have run, since the dialog table's name ends in the language, as in
// "DialogCollectionEnglish". The tables are loaded into locals and moved into the members only
// after the last one succeeds, so a failure leaves no mix of filled and empty tables.
bool LevelManager::LoadTables() {
    auto strikes = LoadTableResource<PowerStrikeCollection>("PowerStrikeCollection");
    if (!strikes) {
        ReportStartupFault(strikes.error().ToText());
        return false;
    }
    auto dialogs = LoadTableResource<DialogCollection>("DialogCollection" + language);
    if (!dialogs) {
        ReportStartupFault(dialogs.error().ToText());
        return false;
    }
    auto weapons = LoadTableResource<WeaponCollection>("WeaponCollection");
    if (!weapons) {
        ReportStartupFault(weapons.error().ToText());
        return false;
    }
    psCollection = std::move(*strikes);
    dCollection = std::move(*dialogs);
    wCollection = std::move(*weapons);
    return true;
}

// Records, logs and shows the fault but stops nothing itself: the caller has to return, and
// start() has to test StartupFault(). A later fault replaces an earlier one.
void LevelManager::ReportStartupFault(const std::string& fault) {
    startupFault() = fault;
    engine::logError() << "start-up stopped: " << fault;
    engine::GameObject& screen = world().createObject("StartupFault");
    auto& label = screen.addComponent<engine::Label>();
    label.setText("The game cannot start:\n" + fault);
    label.setFontSize(22);
    label.setWrapWidth(640);
    label.setColor(engine::kWhite);
    // Over everything the scene draws.
    label.setRenderOrder(100000);
}

void LevelManager::update(float) {
    // Written anew each frame, so a change of game speed must go through the speed member; a scale
    // set directly on the clock is overwritten at the next update.
    engine().clock().setTimeScale(speed);
    if (engine().input().backPressed() && engine().activeSceneName() == "_map") {
        engine().requestQuit();
    }
}

void LevelManager::onSceneLoaded(const std::string& sceneName) {
    // Must come first: the dialog and the counters below go through callbacks that this call
    // renews for the loaded scene.
    FindSceneHolders();
    if (sceneName != "_map") {
        return;
    }
    ShowEndingDialog();
    SetMapCounters();
    SendGoogleAchievements();
}

// Keep leaves a slot alone while its holder lives, so the slots are emptied before the holders
// register; otherwise an old holder that is still alive would shut out the new one. Three holders
// are looked up directly, the others arrive through RegisterWith. The advertManager reference is
// left alone because it belongs to the run, not to a scene.
void LevelManager::FindSceneHolders() {
    engine::World& scene = world();
    levelData = findInScene<LevelData>(scene);
    mapLevelData = findInScene<MapLevelData>(scene);
    popupContainer = findInScene<PopupsContainer>(scene);
    mgs.reset();
    uiElms.reset();
    mapUiElms.reset();
    showMapCounters.reset();
    showStoryDialog.reset();
    showConnectInvitation.reset();
    for (SceneHolder* holder : engine::findComponents<SceneHolder>(scene, engine::Inactive::Include)) {
        holder->RegisterWith(*this);
    }
}

// A scene without map counters leaves the callback empty, and the store is then not read.
void LevelManager::SetMapCounters() {
    if (!showMapCounters) {
        return;
    }
    const std::int32_t cash = EncryptedPlayerPrefs::GetInt("cash", 0);
    const std::int32_t gold = EncryptedPlayerPrefs::GetInt("gold", 0);
    showMapCounters(cash, gold);
}

void LevelManager::ShowEndingDialog() {
    if (!EndingDialogDue()) {
        return;
    }
    showStoryDialog(endingDialogId);
}

void LevelManager::UnbusyMap() {
    if (EncryptedPlayerPrefs::GetInt("fb_connect_shown", 0) == 0) {
        // Recorded only when it was really shown, so a scene without it does not use up the offer.
        if (showConnectInvitation()) {
            EncryptedPlayerPrefs::SetInt("fb_connect_shown", 1);
        }
    }
    if (EncryptedPlayerPrefs::GetInt("connect_facebook", 0) == 0) {
        InitialCheckAchievements(false);
    }
    // A walk begun on the first map frame releases the input itself when the marker arrives.
    if (!isPointerWalking) {
        isMapBusy = false;
    }
}

// The inner routine uses this manager after its wait, so endsWith ties it to the manager's life
// whoever starts it.
engine::Routine LevelManager::StartMission(float delay) {
    return MissionStart(delay).endsWith(*this);
}

engine::Routine LevelManager::MissionStart(float delay) {
    co_await engine::waitSeconds(delay);
    engine().loadScene("_zombies");
}

// --- one-shot sounds ---------------------------------------------------------------------------

void LevelManager::PlaySingleShot(const std::string& clip) {
    if (clip.empty()) {
        return;
    }
    // Both holders are tried; one that the scene lacks, or that has no audio source, is passed
    // over.
    if (LevelData* battle = levelData.get()) {
        if (engine::AudioSourceComponent* source = battle->audio.get()) {
            source->source().playOneShot(clip);
        }
    }
    if (MapLevelData* map = mapLevelData.get()) {
        if (engine::AudioSourceComponent* source = map->audio.get()) {
            source->source().playOneShot(clip);
        }
    }
    // A repeat overwrites the earlier time, so isPlaying measures from the latest start.
    audioClips[clip] = engine().clock().time();
}

engine::Routine LevelManager::PlaySingleShotDelayed(std::string clip, float delay) {
    return DelayedShot(std::move(clip), delay).endsWith(*this);
}

// The clip is taken by value so that the routine keeps its own copy across the wait; a reference
// could outlive the caller's string.
engine::Routine LevelManager::DelayedShot(std::string clip, float delay) {
    co_await engine::waitSeconds(delay);
    PlaySingleShot(clip);
}

bool LevelManager::isPlaying(const std::string& clip) const {
    const auto started = audioClips.find(clip);
    if (started == audioClips.end()) {
        return false;
    }
    float length = 0.0f;
    if (const engine::AudioSystem* audio = engine().service<engine::AudioSystem>()) {
        if (const engine::ClipInfo* info = audio->findClip(clip)) {
            length = info->lengthSeconds;
        }
    }
    // A 1.5 s clip started at 10.0 counts as playing at 11.4 but no longer at 11.5. An unknown
    // clip or a missing audio system leaves the length 0, which gives false.
    return engine().clock().time() - started->second < length;
}

// --- rewarded videos ---------------------------------------------------------------------------

namespace {

// Each float addition rounds on its own, so replacing the loop by one multiplication could change
// a result close to a half. For gold, mission 1 gives 185 + 10.057693 = 195.057693, paid as 195;
// mission 2 gives about 205.115, paid as 205.
std::int32_t runningSumReward(std::int32_t lastLevel, float start, float step, std::int32_t outside) {
    if (lastLevel < 1 || lastLevel > LevelManager::lastMission) {
        return outside;
    }
    float x = start;
    for (std::int32_t mission = 1; mission <= lastLevel; ++mission) {
        x = x + step;
    }
    // To the nearest integer, exact halves to the even neighbour.
    const double value = x;
    const double below = std::floor(value);
    const double fraction = value - below;
    // 2.5 has the even 2 below it and stays 2; 3.5 has the odd 3 below it and becomes 4.
    const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0);
    return static_cast<std::int32_t>(up ? below + 1.0 : below);
}

}  // namespace

std::int32_t LevelManager::GetGoldRewardForVideo(std::int32_t lastLevel) {
    return runningSumReward(lastLevel, 185.0f, 10.057693f, 200);
}

// The small step makes the reward rise rarely: after mission 17 the sum is about 2.484 and pays 2,
// after mission 18 about 2.515 and pays 3.
std::int32_t LevelManager::GetSkullmintRewardForVideo(std::int32_t lastLevel) {
    return runningSumReward(lastLevel, 1.958f, 0.030930769f, 2);
}

// --- achievements -------------------------------------------------------------------------------

void LevelManager::SendGoogleAchievements() {
    if (AchievementServices* achievements = engine().service<AchievementServices>()) {
        achievements->SendGoogleAchievements();
    }
}

void LevelManager::InitialCheckAchievements(bool isFB) {
    if (AchievementServices* achievements = engine().service<AchievementServices>()) {
        achievements->InitialCheckAchievements(isFB);
    }
}

// --- online services -----------------------------------------------------------------------------

namespace {

// Asks for the current engine instead of a component's own, so a missing engine is treated like a
// missing service.
OnlineServices* onlineServices() {
    engine::Engine* current = engine::Engine::currentOrNull();
    return current == nullptr ? nullptr : current->service<OnlineServices>();
}

// Waits a frame first, so the callback runs after the routine has been suspended once, as a caller
// expecting a delayed reply needs. An empty callback is stored but not called.
engine::Routine answerWithoutServices(LevelManager::OnResponse callback) {
    co_await engine::nextFrame();
    LevelManager::responseCallback = callback;
    if (callback)
        callback("error");
}

// Gives callers a routine they can start like the real one; it ends without waiting.
engine::Routine nothingToDo() {
    co_return;
}

}  // namespace

engine::Routine LevelManager::SavePlayerData(OnResponse callback, bool showLoader, bool getMissionRecord) {
    if (OnlineServices* online = onlineServices()) {
        return online->SavePlayerData(std::move(callback), showLoader, getMissionRecord);
    }
    return answerWithoutServices(std::move(callback));
}

engine::Routine LevelManager::GetFriendsRecords(OnResponse callback, bool getMissionRecord) {
    if (OnlineServices* online = onlineServices())
        return online->GetFriendsRecords(std::move(callback), getMissionRecord);
    return answerWithoutServices(std::move(callback));
}

// Takes no callback, so without the services there is nobody to answer and the data is dropped.
engine::Routine LevelManager::SetPlayerData(nlohmann::json pData, std::string hash, std::string mData,
                                            std::int32_t index, std::string type) {
    if (OnlineServices* online = onlineServices()) {
        return online->SetPlayerData(std::move(pData), std::move(hash), std::move(mData), index,
                                     std::move(type));
    }
    return nothingToDo();
}

engine::Routine LevelManager::GetBanerCatalog() {
    if (OnlineServices* online = onlineServices())
        return online->GetBanerCatalog();
    return nothingToDo();
}

engine::Routine LevelManager::GetBanerImage(std::string imageUrl, std::string storeUrl) {
    if (OnlineServices* online = onlineServices())
        return online->GetBanerImage(std::move(imageUrl), std::move(storeUrl));
    return nothingToDo();
}
