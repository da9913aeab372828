#include "app/CampaignPlayer.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/BattleBot.hpp"
#include "board/GameSystem_3Match.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "core/LevelManager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/input/input_state.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/screen_point.hpp"
#include "engine/ui/ui_input_router.hpp"
#include "engine/video/canvas.hpp"
#include "map/MapMissions.hpp"

namespace app {
namespace {

// Buttons that move an open map popup forward or shut it, in the order they are tried: a story
// dialog's touch area, the briefing's next arrow (its last press is the start), the message box and
// the one-time invitation's close buttons.
constexpr std::array kPopupButtons = {"ScreenTouch", "BriefingNext", "OkButton", "CloseButton", "NoButton"};
// The upgrade pages' close buttons.
constexpr std::array kPageCloseButtons = {"HeroPageCloseButton", "BusPageCloseButton", "WallPageCloseButton"};
// Frames a wanted button may stay missing before its intent is dropped.
constexpr int kIntentPatienceFrames = 240;
// Drags of the map in a row that may leave a mission button where it was before the run freezes.
constexpr int kDragsToReach = 5;

double wallNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

engine::GameObject* drawnButton(engine::Engine& engine, const std::string& name, engine::Vec2* at) {
    for (engine::Button* button : engine::Button::named(engine.world(), name)) {
        engine::GameObject& object = button->gameObject();
        if (!button->isActiveAndEnabled() || !button->isEnabled()) {
            continue;
        }
        if (auto point = engine::screenPointOfClickArea(engine.world(), object)) {
            *at = *point;
            return &object;
        }
    }
    return nullptr;
}

// Inside the canvas, away from its edges (the letterbox bars take no touches).
bool onScreen(engine::Vec2 point) {
    const engine::CanvasPoint canvas = engine::screenToCanvas(point);
    constexpr float kMargin = 24.0f;
    return canvas.x >= kMargin && canvas.y >= kMargin && canvas.x <= engine::kCanvasWidth - kMargin &&
           canvas.y <= engine::kCanvasHeight - kMargin;
}

// A tap at `at` reaches the button (or a part of it), not something drawn over it.
bool hitsItself(engine::Engine& engine, const engine::GameObject& button, engine::Vec2 at) {
    const std::optional<engine::AreaHit> hit = engine::hitClickArea(engine.world(), at);
    for (const engine::GameObject* object = hit ? hit->object.get() : nullptr; object != nullptr;
         object = object->parent()) {
        if (object == &button) {
            return true;
        }
    }
    return false;
}

engine::Vec2 canvasCentreOnScreen() {
    return engine::canvasToScreen({engine::kCanvasWidth * 0.5f, engine::kCanvasHeight * 0.5f});
}

std::int32_t stored(const char* key, std::int32_t fallback) {
    return EncryptedPlayerPrefs::GetInt(key, fallback);
}

}  // namespace

CampaignPlayer::CampaignPlayer(engine::Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)) {
    report_.seed = options_.seed;
    report_.from = options_.from;
    report_.to = options_.to;
    startWall_ = wallNow();
    hook_ = engine_.hooks().add(engine::FramePhase::InputSample,
                                [this](engine::Engine& running, float) { sample(running); });
}

CampaignPlayer::~CampaignPlayer() {
    engine_.hooks().remove(hook_);
}

void CampaignPlayer::sample(engine::Engine& engine) {
    if (finished_) {
        return;
    }
    ++frame_;
    report_.frames = frame_;
    report_.gameSeconds = engine.clock().unscaledTimeExact();
    if (engine.activeSceneName() != scene_) {
        const std::string from = scene_;
        scene_ = engine.activeSceneName();
        sceneChanged(engine, from, scene_);
        lastProgressTime_ = report_.gameSeconds;
    }
    if (checkWatchdogs(engine)) {
        return;
    }
    if (touches_.injectNext(engine.input())) {
        lastProgressTime_ = report_.gameSeconds;
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (scene_ == "_map") {
        onMap(engine);
    } else if (scene_ == "_zombies") {
        onBattle(engine);
    }
}

void CampaignPlayer::sceneChanged(engine::Engine& engine, const std::string& from, const std::string& to) {
    settlingOn_.clear();
    settledFrames_ = 0;
    if (to == "_zombies") {
        // The bot's ties follow the run's seed and the mission, so a replay plays the same moves.
        BattleBot::Options botOptions;
        botOptions.seed = options_.seed * 1000003u + static_cast<std::uint64_t>(mission_) * 131u +
                          static_cast<std::uint64_t>(tries_);
        bot_ = std::make_unique<BattleBot>(engine, botOptions);
        lastSwaps_ = 0;
        return;
    }
    if (from == "_zombies") {
        const int moves = bot_ ? bot_->swapsMade() + survivalMoves_ : survivalMoves_;
        bot_.reset();
        survivalMoves_ = 0;
        if (row_) {
            row_->moves += moves;
        }
        if (playingSurvival_) {
            finishSurvival();
        } else {
            finishMission(stored("lastLevelComplete", 0) >= mission_ && mission_ > 0);
        }
    }
}

bool CampaignPlayer::checkWatchdogs(engine::Engine& engine) {
    const double now = report_.gameSeconds;
    if (bot_ && bot_->swapsMade() != lastSwaps_) {
        lastSwaps_ = bot_->swapsMade();
        lastProgressTime_ = now;
    }
    if (scene_ == "_zombies") {
        auto* board = board_.find(engine.world());
        const bool mayTouch = board != nullptr && !board->_gameEnd &&
                              board->_gameState == GameState::GAME_PLAYING && !board->isBlocksMoveToAnim();
        if (mayTouch && board->hasEmptyCell()) {
            if (emptyCellSince_ < 0.0) {
                emptyCellSince_ = now;
            } else if (now - emptyCellSince_ > options_.emptyCellSeconds) {
                freeze(engine, "an empty board cell while the player may touch");
                return true;
            }
        } else {
            emptyCellSince_ = -1.0;
        }
    }
    if (now - lastProgressTime_ > options_.stallSeconds) {
        freeze(engine, "nothing moved for " + std::to_string(static_cast<int>(options_.stallSeconds)) +
                           " s in " + scene_);
        return true;
    }
    return false;
}

void CampaignPlayer::onBattle(engine::Engine& engine) {
    // The bot plays the board and leaves the end popup by its buttons; a survival run is left here
    // once it has reached its waves.
    if (playingSurvival_) {
        leaveSurvival(engine);
    }
}

void CampaignPlayer::leaveSurvival(engine::Engine& engine) {
    auto* board = board_.find(engine.world());
    if (board == nullptr) {
        return;
    }
    survivalKills_ = board->survivalMonstersNum;
    if (!leavingSurvival_) {
        // Take the board from the bot only between its gestures, while the player may move.
        if (survivalKills_ < options_.survivalWaves || board->_gameEnd || !bot_ ||
            bot_->gestureInProgress() || board->_gameState != GameState::GAME_PLAYING ||
            board->isBlocksMoveToAnim()) {
            return;
        }
        survivalMoves_ = bot_->swapsMade();
        bot_.reset();
        leavingSurvival_ = true;
    }
    if (exitConfirmed_) {
        return;
    }
    // The confirmation first: the pause popup and its button stay drawn beneath it.
    for (const char* name : {"YesButton", "PauseExit", "PauseButton"}) {
        engine::Vec2 at;
        if (drawnButton(engine, name, &at) == nullptr) {
            continue;
        }
        if (tapWhenSettled(engine, name) && settlingOn_.empty() && std::string(name) == "YesButton") {
            exitConfirmed_ = true;
        }
        return;
    }
}

bool CampaignPlayer::leavePopups(engine::Engine& engine) {
    for (const char* name : kPopupButtons) {
        engine::Vec2 at;
        if (drawnButton(engine, name, &at) != nullptr) {
            return tapWhenSettled(engine, name);
        }
    }
    // An upgrade page open outside a shopping visit (a tap that reached it by mistake) is shut.
    if (!trip_ && intents_.empty()) {
        for (const char* name : kPageCloseButtons) {
            engine::Vec2 at;
            if (drawnButton(engine, name, &at) != nullptr) {
                return tapWhenSettled(engine, name);
            }
        }
    }
    return false;
}

void CampaignPlayer::onMap(engine::Engine& engine) {
    LevelManager& manager = LevelManager::Instance();
    auto* missions = missions_.find(engine.world());
    if (!manager.LMLoaded || missions == nullptr || !missions->initMissions) {
        return;
    }
    if (leavePopups(engine)) {
        return;
    }
    if (manager.isMapBusy || missions->IsWalking()) {
        return;
    }
    if (!intents_.empty()) {
        const std::string name = intents_.front();
        if (tapWhenSettled(engine, name)) {
            if (settlingOn_.empty()) {  // tapped
                intents_.erase(intents_.begin());
            }
        } else if (++intentMissingFrames_ > kIntentPatienceFrames) {
            engine::logWarning() << "campaign: no button " << name << " to tap; purchase dropped";
            intents_.clear();
            intentMissingFrames_ = 0;
        }
        return;
    }
    intentMissingFrames_ = 0;
    if (trip_) {
        if (std::optional<std::string> tap = trip_->next(engine, stored("gold", 0))) {
            intents_ = {*tap};
            return;
        }
        if (!trip_->finished()) {
            return;  // a page is opening
        }
        if (row_) {
            row_->bought.insert(row_->bought.end(), trip_->bought().begin(), trip_->bought().end());
        }
        trip_.reset();
    }
    if (missionTapped_) {
        // The mission's dialog or briefing is on its way (0.5 s after the tap), or the battle loads.
        return;
    }
    if (!row_) {
        const int next = mission_ == 0 ? firstMissionToPlay() : mission_;
        if (next > options_.to) {
            finish();
            return;
        }
        if (survivalDue(next)) {
            mission_ = next;
            beginSurvival();
        } else {
            beginMission(next);
        }
    }
    if (!shopped_) {
        shopped_ = true;
        trip_ = policy_.tripBefore(mission_, tries_ > 0, stored("gold", 0));
        if (trip_) {
            return;
        }
    }
    const std::string name =
        playingSurvival_ ? std::string("SurvivalButton") : "Mission" + std::to_string(mission_);
    engine::Vec2 at;
    engine::GameObject* button = drawnButton(engine, name, &at);
    if (button == nullptr) {
        return;
    }
    // Off screen, or under the map's fixed buttons or a popup: a player drags the map to bring it
    // into the open first.
    if (!onScreen(at) || !hitsItself(engine, *button, at)) {
        // A drag that no longer moves the button (the map at its edge, a popup over it) is no help.
        const bool moved = std::abs(at.x - lastDragAt_.x) + std::abs(at.y - lastDragAt_.y) > 4.0f;
        lastDragAt_ = at;
        dragsToReach_ = moved ? 0 : dragsToReach_ + 1;
        if (dragsToReach_ > kDragsToReach) {
            freeze(engine, name + " cannot be brought into the open to be tapped");
            return;
        }
        const engine::Vec2 centre = canvasCentreOnScreen();
        engine::Vec2 offset{centre.x - at.x, centre.y - at.y};
        const float limit = centre.y * 0.8f;
        offset.x = std::clamp(offset.x, -limit, limit);
        offset.y = std::clamp(offset.y, -limit, limit);
        dragMap(engine, centre, {centre.x + offset.x, centre.y + offset.y});
        return;
    }
    if (tapWhenSettled(engine, name) && settlingOn_.empty()) {
        dragsToReach_ = 0;
        missionTapped_ = true;
        ++tries_;
        row_->tries = tries_;
        missionStartFrame_ = frame_;
        if (row_->kind.empty()) {
            row_->kind = EnumLowerName(playingSurvival_ ? PlayMode::SURVIVAL : manager.missionPlayMode);
        }
    }
}

void CampaignPlayer::beginMission(int mission) {
    mission_ = mission;
    tries_ = 0;
    CampaignMissionRow row;
    row.mission = mission;
    row.goldBefore = stored("gold", 0);
    row.cashBefore = stored("cash", 0);
    row_ = row;
    missionTapped_ = false;
    shopped_ = false;
    printProgress();
}

int CampaignPlayer::firstMissionToPlay() {
    // A run on a save folder that already holds progress goes on from where the store stands.
    const int first = std::max(options_.from, stored("lastLevelComplete", 0) + 1);
    report_.from = first;
    return first;
}

bool CampaignPlayer::survivalDue(int nextMission) const {
    return options_.survivalEvery > 0 && nextMission >= options_.survivalFrom &&
           (nextMission - options_.survivalFrom) % options_.survivalEvery == 0 &&
           survivalPlayedBefore_ != nextMission && stored("lastLevelPointer", 1) >= options_.survivalFrom;
}

void CampaignPlayer::beginSurvival() {
    playingSurvival_ = true;
    leavingSurvival_ = false;
    exitConfirmed_ = false;
    survivalKills_ = 0;
    tries_ = 0;
    CampaignMissionRow row;
    row.mission = 0;
    row.goldBefore = stored("gold", 0);
    row.cashBefore = stored("cash", 0);
    row_ = row;
    missionTapped_ = false;
    shopped_ = true;  // survival is played with what the last visit bought
}

void CampaignPlayer::finishSurvival() {
    playingSurvival_ = false;
    missionTapped_ = false;
    survivalPlayedBefore_ = mission_;
    if (!row_) {
        return;
    }
    row_->gameSeconds += static_cast<double>(frame_ - missionStartFrame_) / 60.0;
    row_->goldAfter = stored("gold", 0);
    row_->cashAfter = stored("cash", 0);
    row_->bobRank = stored("bob_rank", 1);
    row_->bobHealthRank = stored("bob_hp_rank", 1);
    row_->wavesReached = survivalKills_;
    row_->result = "waves";
    report_.missions.push_back(*row_);
    row_.reset();
}

void CampaignPlayer::finishMission(bool won) {
    if (!row_) {
        return;
    }
    missionTapped_ = false;
    row_->gameSeconds += static_cast<double>(frame_ - missionStartFrame_) / 60.0;
    row_->goldAfter = stored("gold", 0);
    row_->cashAfter = stored("cash", 0);
    row_->bobRank = stored("bob_rank", 1);
    row_->bobHealthRank = stored("bob_hp_rank", 1);
    if (!won && tries_ < options_.maxTries) {
        shopped_ = false;  // spend what the lost try earned before the next
        return;            // the same mission again, keeping what it earned
    }
    row_->result = won ? "won" : "lost";
    report_.missions.push_back(*row_);
    row_.reset();
    if (!won) {
        engine::logWarning() << "campaign: mission " << mission_ << " still lost after " << tries_
                             << " tries: a wall in the difficulty";
        finish();
        return;
    }
    if (options_.progressLine) {
        std::fprintf(stderr, "campaign: won mission %d\n", mission_);
    }
    mission_ += 1;
    if (mission_ > options_.to) {
        finish();
    }
}

void CampaignPlayer::finish() {
    finished_ = true;
    report_.wallSeconds = wallNow() - startWall_;
    printProgress();
}

void CampaignPlayer::freeze(engine::Engine& engine, const std::string& reason) {
    if (finished_) {
        return;
    }
    CampaignFreeze frozen;
    frozen.reason = reason;
    frozen.mission = mission_;
    frozen.frame = frame_;
    frozen.scene = engine.activeSceneName();
    if (options_.screenshot && options_.screenshot(options_.freezeScreenshotPath)) {
        frozen.screenshot = options_.freezeScreenshotPath;
    }
    engine::logError() << "campaign: freeze at mission " << mission_ << ", frame " << frame_ << " ("
                       << frozen.scene << "): " << reason << "; replay with --seed " << options_.seed;
    report_.freeze = frozen;
    if (row_) {
        row_->result = "frozen";
        report_.missions.push_back(*row_);
        row_.reset();
    }
    finish();
}

bool CampaignPlayer::tapWhenSettled(engine::Engine& engine, const std::string& name) {
    engine::Vec2 at;
    engine::GameObject* button = drawnButton(engine, name, &at);
    if (button == nullptr) {
        if (settlingOn_ == name) {
            settlingOn_.clear();
            settledFrames_ = 0;
        }
        return false;
    }
    if (settlingOn_ != name) {
        settlingOn_ = name;
        settledFrames_ = 0;
    }
    if (++settledFrames_ < options_.settleFrames) {
        return true;
    }
    settlingOn_.clear();
    settledFrames_ = 0;
    return tapNow(engine, *button) || true;
}

bool CampaignPlayer::tapNow(engine::Engine& engine, engine::GameObject& button) {
    auto point = engine::screenPointOfClickArea(engine.world(), button);
    if (!point || !onScreen(*point)) {
        return false;
    }
    touches_.tap(*point);
    // Give the tap's effects (a popup's open tween, a scene load) a moment before the next look.
    wait_ = 2;
    return true;
}

void CampaignPlayer::dragMap(engine::Engine& engine, engine::Vec2 from, engine::Vec2 to) {
    (void)engine;
    constexpr int kSteps = 8;
    touches_.down(from);
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        touches_.move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    touches_.up(to);
    wait_ = 10;
}

void CampaignPlayer::printProgress() const {
    if (!options_.progressLine) {
        return;
    }
    const double elapsed = wallNow() - startWall_;
    const int done = report_.missionsWon();
    const int total = options_.to - options_.from + 1;
    const double estimate = done > 0 ? elapsed / done * total : 0.0;
    std::fprintf(stderr, "campaign: mission %d of %d-%d, %d won, elapsed %.1f s, estimate %.0f s\n", mission_,
                 options_.from, options_.to, done, elapsed, estimate);
}

}  // namespace app
