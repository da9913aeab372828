#pragma once
// Plays the campaign from the map the way a player does, through the real input path only: in the
// frame's input-sample phase it injects taps at the screen points of buttons (and drags the map
// when the next mission lies off screen), never calling into the game to win. On the map it closes
// the one-time popups, buys what the spending policy picks on the upgrade pages, taps the next
// mission, reads its story dialog and steps through the briefing to its start; in the battle a
// BattleBot plays the board and leaves the end popup. A lost mission is played again up to a limit;
// one still lost after it ends the run as a wall in the difficulty. Watchdogs end the run with a
// freeze (seed, mission, frame, screenshot) when nothing has moved for too long.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CampaignReport.hpp"
#include "app/SpendingPolicy.hpp"
#include "app/TouchQueue.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/core/scene_component_cache.hpp"
#include "engine/core/vec.hpp"

class GameSystem_3Match;
class MapMissions;
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class BattleBot;

class CampaignPlayer {
  public:
    struct Options {
        int from = 1;
        int to = 260;
        std::uint64_t seed = 1;
        int maxTries = 3;
        // Game seconds without any progress (a tap, a swap, a scene change) that count as a freeze.
        double stallSeconds = 180.0;
        // Game seconds an empty board cell may last while the player may touch.
        double emptyCellSeconds = 3.0;
        // Frames a button must stay in view before it is tapped (popups open with a tween).
        int settleFrames = 30;
        // Survival is played once before every `survivalEvery`-th mission from `survivalFrom` on (it
        // opens there), for `survivalWaves` monsters, and then left by the pause popup's exit.
        int survivalFrom = 110;
        int survivalEvery = 20;
        int survivalWaves = 10;
        // Prints "mission n of m" lines while it runs.
        bool progressLine = false;
        // Writes the current frame as a picture (the freeze's screenshot); may be empty.
        std::function<bool(const std::string& path)> screenshot;
        std::string freezeScreenshotPath = "campaign-freeze.png";
    };

    CampaignPlayer(engine::Engine& engine, Options options);
    ~CampaignPlayer();
    CampaignPlayer(const CampaignPlayer&) = delete;
    CampaignPlayer& operator=(const CampaignPlayer&) = delete;

    // The range is played (won, walled or frozen): the run may stop.
    bool finished() const { return finished_; }
    const CampaignReport& report() const { return report_; }
    CampaignReport& report() { return report_; }

  private:
    void sample(engine::Engine& engine);
    void onMap(engine::Engine& engine);
    void onBattle(engine::Engine& engine);
    void sceneChanged(engine::Engine& engine, const std::string& from, const std::string& to);
    void beginMission(int mission);
    // The first mission of the range that the store does not hold as won.
    int firstMissionToPlay();
    // Survival before the next mission: due from its opening mission on, once per stretch.
    bool survivalDue(int nextMission) const;
    void beginSurvival();
    void finishSurvival();
    // In a survival battle: once the waves are reached, takes the board from the bot and leaves by
    // the pause popup's confirmed exit.
    void leaveSurvival(engine::Engine& engine);
    void finishMission(bool won);
    void finish();
    void freeze(engine::Engine& engine, const std::string& reason);
    bool checkWatchdogs(engine::Engine& engine);
    void printProgress() const;

    // Queues a tap on the first drawn, enabled button of that name once it has stood still for the
    // settle frames; true while such a button exists (the tap is pending or queued).
    bool tapWhenSettled(engine::Engine& engine, const std::string& name);
    // Queues a tap at the button's screen point; false when it is not on screen.
    bool tapNow(engine::Engine& engine, engine::GameObject& button);
    // Drags the map by a screen offset (the map camera takes drags that hit no button).
    void dragMap(engine::Engine& engine, engine::Vec2 from, engine::Vec2 to);
    // Leaves whatever popup is open on the map by its forward or close button; true if one was.
    bool leavePopups(engine::Engine& engine);

    engine::Engine& engine_;
    Options options_;
    CampaignReport report_;
    SpendingPolicy policy_;
    std::optional<ShoppingTrip> trip_;
    bool shopped_ = false;  // the visit before the current try has been decided
    engine::FrameHookId hook_;
    std::unique_ptr<BattleBot> bot_;
    engine::SceneComponentCache<GameSystem_3Match> board_;
    engine::SceneComponentCache<MapMissions> missions_;
    TouchQueue touches_;
    // Buttons still to tap for a purchase, in order (page, buy, close).
    std::vector<std::string> intents_;
    int intentMissingFrames_ = 0;
    std::string scene_;
    std::string settlingOn_;
    int settledFrames_ = 0;
    int wait_ = 0;

    int mission_ = 0;  // the mission being played, 0 before the first
    int tries_ = 0;
    std::optional<CampaignMissionRow> row_;
    std::uint64_t missionStartFrame_ = 0;
    bool missionTapped_ = false;
    int dragsToReach_ = 0;
    engine::Vec2 lastDragAt_;
    bool playingSurvival_ = false;
    int survivalPlayedBefore_ = 0;  // the mission that the last survival was played before
    int survivalKills_ = 0;
    int survivalMoves_ = 0;  // the bot's swaps of a survival run it was taken off
    bool leavingSurvival_ = false;
    bool exitConfirmed_ = false;
    bool finished_ = false;

    std::uint64_t frame_ = 0;
    double lastProgressTime_ = 0.0;
    double emptyCellSince_ = -1.0;
    int lastSwaps_ = 0;
    double startWall_ = 0.0;
};

}  // namespace app
