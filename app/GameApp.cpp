/*
 * Carries one run from the parsed options to its exit code. Log, folders, settings and manifest
 * are dealt with first, so a bad one ends the run before the engine exists; then come the store,
 * the renderer, the engine with its services, audio and UI, and the first scene. A bot or a
 * campaign player may be attached, and frames run headless or paced by the clock until a limit or
 * an end condition. The report and the screenshot are written while the engine still stands, and
 * the store is flushed after its shutdown.
 */
#include "app/GameApp.hpp"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include "achievements/GameServices.hpp"
#include "app/BattleBot.hpp"
#include "app/CampaignPlayer.hpp"
#include "app/GameScenes.hpp"
#include "app/MissionShortcut.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/sdl_audio_backend.hpp"
#include "engine/components/audio_pump.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/resources/resources.hpp"
#include "engine/schedule/fixed_step_runner.hpp"
#include "engine/storage/user_preference_store.hpp"
#include "engine/ui/screen_notices.hpp"
#include "engine/ui/ui_runtime.hpp"
#include "engine/ui/widget_assets.hpp"
#include "engine/util/random.hpp"
#include "engine/video/headless_renderer.hpp"
#include "engine/video/window_renderer.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// Returns false only when a named log file cannot be opened, which runGame treats as a usage
// error. A level that does not parse leaves the current one in place.
bool setUpLog(const CommandLine& options) {
    if (auto level = engine::parseLogLevel(options.logLevel))
        engine::Log::setLevel(*level);
    if (!options.logFile.empty() && !engine::Log::openFile(options.logFile))
        return false;
    return true;
}

// Opens a window where a display exists; otherwise says so and falls back to headless drawing.
std::unique_ptr<engine::Renderer> openRenderer(const CommandLine& options, bool& headless) {
    // An out parameter: it may end up true although --headless was not given, and runGame bases
    // audio, event polling and the frame limit on it rather than on the option.
    headless = options.headless;
    if (!headless) {
        std::string error;
        auto window = engine::WindowRenderer::open({}, &error);
        // An opened window is not enough: a video driver that shows nothing would leave the run
        // waiting for a player who cannot see it, so that case goes headless too.
        if (window && engine::WindowRenderer::videoDriverShowsWindows())
            return window;
        if (window)
            error = "the video driver shows no windows";
        window.reset();
        std::cout << "No display found (" << error << "): running headless." << std::endl;
        headless = true;
    }
    std::string error;
    auto renderer = engine::HeadlessRenderer::create(engine::kCanvasWidth, engine::kCanvasHeight, &error);
    // No renderer is not fatal. The null pointer is returned, the game still runs its frames, and
    // runGame tests the pointer before it writes a picture.
    if (!renderer)
        engine::logError() << "headless drawing unavailable: " << error;
    return renderer;
}

// Where a headless run writes its picture when --screenshot names none.
std::string defaultScreenshotPath(const fs::path& saveDir) {
    return (saveDir / "screenshot.png").string();
}

// Windowed frames paced by the real clock until the window closes or the game quits.
void runWindowed(engine::Engine& engine, engine::FixedStepRunner& runner, std::int64_t frameLimit,
                 const std::function<bool()>& done = {}) {
    using Clock = std::chrono::steady_clock;
    // A steady clock does not jump when the system time is changed, so the elapsed time cannot
    // turn negative.
    auto last = Clock::now();
    std::int64_t frames = 0;
    // SDL's events are polled by the input hook at the start of each frame.
    while (!engine.quitRequested() && (frameLimit < 0 || frames < frameLimit) && !(done && done())) {
        const auto now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        // The count grows by what advance returns, not by one per pass, so the limit does not
        // depend on how fast this loop turns. A negative limit means none.
        frames += runner.advance(elapsed);
        // Gives up the processor for about a millisecond, so that the loop does not spin at full
        // load between frames.
        SDL_Delay(1);
    }
}

// A store that cannot keep this run's progress is said on screen as well as in the log.
void announceUnsavedProgress(engine::Engine& engine, engine::PreferenceStoreOpenStatus status) {
    // The notice goes into the engine's world, so this can only be called once the engine exists,
    // well after the store was opened.
    if (status == engine::PreferenceStoreOpenStatus::ReadOnly) {
        engine::ScreenNotices::show(
            engine.world(), "Progress of this run will not be saved: the save file cannot be written.");
    } else if (status == engine::PreferenceStoreOpenStatus::MemoryFallback) {
        engine::ScreenNotices::show(engine.world(),
                                    "Progress of this run will not be saved: no save file can be used.");
    }
}

// A folder flag that names something other than a folder is a usage error, not a reason to fall back
// to an in-memory store or the default data.
bool namesAFileNotAFolder(const std::string& flag, const std::string& path) {
    // The error_code form keeps status from throwing. An empty path and one that does not exist
    // yet both pass, so --save-dir may name a new folder.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status) || fs::is_directory(status))
        return false;
    std::cerr << "game: " << flag << " " << path << " is not a folder" << std::endl;
    return true;
}

// The outcome of a mission the bot played: a won story mission has raised the completed pointer.
void logBotMission(std::int32_t mission, const BattleBot& bot) {
    // Read from the stored progress, not from the bot: with the pointer at 12, mission 12 counts
    // as won and 13 as lost. The test for mission > 0 is needed because 0 >= 0 would make survival
    // a win even on an empty store.
    const bool won = mission > 0 && EncryptedPlayerPrefs::GetInt("lastLevelComplete", 0) >= mission;
    engine::logInfo() << "bot: mission " << mission << " played to its end (" << (won ? "won" : "lost")
                      << ") with " << bot.swapsMade() << " swaps and " << bot.revivesTaken()
                      << " revives; back on the map";
}

}  // namespace

int runGame(const CommandLine& options) {
    if (!setUpLog(options))
        return kExitUsage;
    if (namesAFileNotAFolder("--save-dir", options.saveDir) ||
        namesAFileNotAFolder("--data", options.dataDir)) {
        return kExitUsage;
    }
    // Must come before the first use of dataDir(): the settings, the manifest, the audio and the
    // localisation folder are all found through it.
    if (!options.dataDir.empty())
        engine::Resources::setDataDir(options.dataDir);
    const fs::path dataDir = engine::Resources::dataDir();

    const fs::path settingsFile = options.settingsFile.empty() ? engine::Settings::defaultFile(dataDir)
                                                               : fs::path(options.settingsFile);
    auto settings = engine::Settings::loadFile(settingsFile);
    if (!settings) {
        std::cerr << "game: " << settings.error().message() << std::endl;
        return kExitConfig;
    }
    // Has to be current before the game services client is made further down, which reads
    // Settings::current().
    engine::Settings::setCurrent(std::move(*settings));

    const fs::path manifestFile = dataDir / "AssetManifest.xml";
    auto manifest = std::make_shared<engine::AssetManifest>();
    // A missing manifest and a damaged one are treated differently: the first leaves the manifest
    // empty and the run goes on, the second ends it with kExitConfig.
    if (fs::exists(manifestFile)) {
        auto loaded = engine::loadAssetManifest(manifestFile.string());
        if (!loaded.ok()) {
            std::cerr << "game: the asset manifest is damaged:\n" << loaded.describeErrors() << std::endl;
            return kExitConfig;
        }
        *manifest = std::move(*loaded.manifest);
    } else {
        engine::logWarning() << "no asset manifest at " << manifestFile.string() << ": plain looks are used";
    }

    // Set before the bot and the campaign player are made, since both take their seed from
    // RandomStreams. The seed is logged even when it was not given, so that a later run can be
    // started with the same one.
    if (options.seed)
        engine::RandomStreams::setSeed(*options.seed);
    engine::logInfo() << "random seed " << engine::RandomStreams::seed();

    std::optional<fs::path> saveDirOverride;
    if (!options.saveDir.empty())
        saveDirOverride = fs::path(options.saveDir);
    auto opened = engine::openUserPreferenceStore(saveDirOverride);
    std::shared_ptr<engine::PreferenceStore> store = std::move(opened.store);
    // Also the folder for the campaign report, the freeze picture and the default screenshot.
    // Without --save-dir or a known user folder it is the current folder.
    const fs::path saveDir =
        saveDirOverride ? *saveDirOverride : engine::defaultUserDataDir().valueOr(fs::current_path());

    bool headless = false;
    std::unique_ptr<engine::Renderer> renderer = openRenderer(options, headless);

    // Declared after the store and the renderer and before the UI, so that on return the UI goes
    // first, then the engine, and only then what they were given.
    engine::Engine engine;
    engine::CurrentEngineScope current(engine);
    engine.setService(manifest);
    // Only a raw pointer is handed over. The shared manifest in this function keeps it valid, and
    // the pointer is cleared after the engine's shutdown.
    engine::setWidgetManifest(manifest.get());
    installGameServices(engine, store);
    // A window opens links in the browser; a headless run only records them.
    if (!headless)
        engine.setService<engine::LinkOpener>(std::make_shared<engine::SystemLinkOpener>());
    engine::installGameServicesClient(engine, GameServices::MakeClient(engine::Settings::current(), saveDir));
    announceUnsavedProgress(engine, opened.status);

    engine::SdlAudioOptions audioOptions;
    audioOptions.dataDirectory = dataDir;
    auto audio = engine::AudioSystem::create(engine::openAudioBackend(headless, audioOptions));
    audio->setClips(manifest->clips);
    engine::installAudio(engine, audio);

    engine::UiRuntime ui(engine, renderer.get(), manifest.get(), {.pollSdlEvents = !headless});
    // Headless frames are looked at only when a picture is written: only that frame is drawn.
    ui.drawer().setDrawsEachFrame(!headless);
    // The hook holds its own shared pointer, so the store lives at least as long as the hook does.
    engine.hooks().add(engine::FramePhase::FrameEnd, [store](engine::Engine&, float) { store->endFrame(); });
    registerGameScenes(engine);
    // Installed before the first scene loads, so that it is in place by the time the map comes up.
    if (options.mission)
        MissionShortcut::Install(engine, *options.mission);
    if (!engine.loadSceneNow(kFirstScene)) {
        std::cerr << "game: the first scene is missing" << std::endl;
        return kExitConfig;
    }

    // The bot plays through the same touches a player makes; its ties follow the run's seed.
    std::optional<BattleBot> bot;
    if (options.bot)
        bot.emplace(engine, BattleBot::Options{.seed = engine::RandomStreams::seed()});

    // The campaign player climbs the missions by touch; the run ends when it is done.
    std::optional<CampaignPlayer> campaign;
    if (options.playCampaign) {
        CampaignPlayer::Options campaignOptions;
        campaignOptions.from = options.campaignFrom;
        campaignOptions.to = options.campaignTo;
        campaignOptions.maxTries = options.campaignTries;
        campaignOptions.seed = engine::RandomStreams::seed();
        campaignOptions.progressLine = true;
        campaignOptions.freezeScreenshotPath = (saveDir / "campaign-freeze.png").string();
        if (renderer) {
            // Holds references to the renderer and the UI. Both are declared before the campaign
            // player and so outlive it.
            campaignOptions.screenshot = [&renderer, &ui](const std::string& path) {
                // A headless run draws only the frames it writes.
                if (!ui.drawer().drawsEachFrame()) {
                    ui.drawer().drawNow();
                }
                return renderer->saveScreenshotPng(path, nullptr);
            };
        }
        campaign.emplace(engine, std::move(campaignOptions));
    }

    // A bot sent into one mission ends the run once it has left that battle and the map is back.
    const bool botMission = bot && options.mission && !campaign;
    // The scene name alone would not do: the map is also up before the bot's battle starts, and
    // the run would end there. leftBattle() rules that out.
    const auto botMissionOver = [&] {
        return botMission && bot->leftBattle() && engine.activeSceneName() == "_map";
    };

    engine::FixedStepRunner runner(engine);
    // --frames wins over everything. Otherwise a plain headless run gets 600 frames, a campaign or
    // a bot mission gets kMaxFrames as a cap because it has its own end condition, and a plain
    // window gets -1, no limit.
    const std::int64_t frameLimit =
        options.frames ? *options.frames
                       : (headless && !campaign && !botMission ? kDefaultHeadlessFrames
                                                               : (campaign || botMission ? kMaxFrames : -1));
    if (campaign) {
        // A start-up fault ends a campaign in a window too, since no player is needed to close it.
        const auto done = [&campaign] {
            return LevelManager::StartupFault().has_value() || campaign->finished();
        };
        if (headless) {
            // The cast loses nothing: the parser keeps --frames within kMaxFrames, the largest
            // 32-bit int, and -1 is only chosen for a window.
            runner.runUntil(done, static_cast<int>(frameLimit));
        } else {
            runWindowed(engine, runner, frameLimit, done);
        }
    } else if (headless) {
        // A start-up fault ends a headless run at once; a window keeps showing it until closed.
        runner.runUntil([&] { return LevelManager::StartupFault().has_value() || botMissionOver(); },
                        static_cast<int>(frameLimit));
    } else {
        runWindowed(engine, runner, frameLimit, botMissionOver);
    }
    if (botMission) {
        // Asked again because the frame limit, a quit or a start-up fault may have ended the loop
        // first.
        if (botMissionOver()) {
            logBotMission(*options.mission, *bot);
        } else {
            engine::logWarning() << "bot: mission " << *options.mission << " was not played to its end";
        }
    }

    std::string screenshot = options.screenshot;
    // Only a headless run without --frames gets a picture it did not ask for; with --frames,
    // --screenshot has to name the file.
    if (screenshot.empty() && headless && !options.frames)
        screenshot = defaultScreenshotPath(saveDir);
    int exitCode = kExitOk;
    if (campaign) {
        const std::string reportPath = options.campaignReport.empty()
                                           ? (saveDir / "campaign-report.json").string()
                                           : options.campaignReport;
        std::string error;
        // A report that cannot be written is told on the error stream but leaves the exit code
        // alone; the code says only whether the campaign was climbed.
        if (campaign->report().write(reportPath, &error)) {
            std::cout << "Campaign report written to " << reportPath << std::endl;
        } else {
            std::cerr << "game: " << error << std::endl;
        }
        if (!campaign->report().climbed())
            exitCode = kExitCampaignNotClimbed;
    }
    // Comes after the campaign's check, so the 78 of a start-up fault replaces its 1.
    if (const auto& fault = LevelManager::StartupFault()) {
        std::cerr << "game: start-up stopped: " << *fault << std::endl;
        exitCode = kExitConfig;
    }
    if (!screenshot.empty() && renderer) {
        // Headless frames are not drawn as they are played, so the last one is drawn now, before
        // the shutdown.
        if (!ui.drawer().drawsEachFrame()) {
            ui.drawer().drawNow();
        }
        std::string error;
        if (renderer->saveScreenshotPng(screenshot, &error)) {
            std::cout << "Screenshot written to " << screenshot << std::endl;
        } else {
            std::cerr << "game: cannot write the screenshot: " << error << std::endl;
            // Unlike a failed report, a failed screenshot changes the exit code, and it replaces a
            // campaign's 1 as well.
            exitCode = kExitConfig;
        }
    }
    engine.shutdown();
    engine::setWidgetManifest(nullptr);
    // Flushed after the shutdown, so that values stored while the engine closes are not left out.
    store->flush();
    // The cast gives null for any other kind of store, which skips the check. A failed flush is
    // reported, but the exit code stays as it is.
    if (const auto* sqlite = dynamic_cast<const engine::SqlitePreferenceStore*>(store.get());
        sqlite != nullptr && sqlite->lastFlushFailed()) {
        std::cerr << "game: the last changes could not be saved to " << sqlite->file().string()
                  << " (see the log)" << std::endl;
    }
    return exitCode;
}

}  // namespace app
