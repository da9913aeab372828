#pragma once
// A player for tests and for the game's --bot option that plays the battle only through the real
// input path: in the frame's input-sample phase it injects touches at screen points, one gesture
// step per frame. On the board it waits until the player may move (GAME_PLAYING, nothing moving,
// no empty cell, no popup open) and drags one tile onto a neighbour: a combination of specials
// first, then a swap that makes or fires a special, then the longest run, else any swap of two open
// neighbours; ties go by its own seeded stream. Open popups are left by taps on their buttons: the
// tutorial's close button, the end popup's revive offers (by its policy) and its exit.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/TouchQueue.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/core/scene_component_cache.hpp"
#include "engine/core/vec.hpp"
#include "engine/util/random.hpp"

class GameEndPopup;
class GameSystem_3Match;
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class BattleBot {
  public:
    struct Options {
        std::uint64_t seed = 1;
        // Revives taken from the end popup's offers before the bot leaves by its exit.
        int revives = 0;
        // Frames an open popup's button stays in view before it is tapped (the popup's open tween).
        int popupSettleFrames = 40;
    };

    // A swap of the dragged cell (x, y) onto the neighbour (tx, ty).
    struct Swap {
        int x = 0;
        int y = 0;
        int tx = 0;
        int ty = 0;
        bool operator==(const Swap&) const = default;
    };

    // Joins the engine's input-sample phase until destroyed.
    BattleBot(engine::Engine& engine, Options options);
    ~BattleBot();
    BattleBot(const BattleBot&) = delete;
    BattleBot& operator=(const BattleBot&) = delete;

    int swapsMade() const { return swaps_; }
    int tapsMade() const { return taps_; }
    int revivesTaken() const { return revivesTaken_; }
    // The end popup's exit has been tapped.
    bool leftBattle() const { return leftBattle_; }
    // A gesture is still being injected (its touch is down).
    bool gestureInProgress() const { return !touches_.empty(); }

    // Every swap a player could make: two open neighbours.
    static std::vector<Swap> legalSwaps(const GameSystem_3Match& board);
    // The bot's preference for a swap (higher is better; 0 for a swap that makes nothing).
    static int scoreSwap(const GameSystem_3Match& board, const Swap& swap);
    // The best swap, ties broken from the bot's stream; none when no two open neighbours exist.
    std::optional<Swap> chooseSwap(const GameSystem_3Match& board);

  private:
    void sample(engine::Engine& engine);
    bool handlePopups(engine::Engine& engine, GameSystem_3Match* board);
    void tap(engine::Engine& engine, engine::GameObject& button, GameSystem_3Match& board);
    engine::Vec2 screenOfCell(GameSystem_3Match& board, int x, int y) const;

    engine::Engine& engine_;
    Options options_;
    engine::Random random_;
    engine::FrameHookId hook_;
    engine::SceneComponentCache<GameSystem_3Match> board_;
    engine::SceneComponentCache<GameEndPopup> endPopup_;
    TouchQueue touches_;
    std::string seenButton_;
    int seenFrames_ = 0;
    int swaps_ = 0;
    int taps_ = 0;
    int revivesTaken_ = 0;
    bool leftBattle_ = false;
};

}  // namespace app
