#pragma once
// Whole missions played through the touch path: each move drags the first swap that lines up three
// tiles (or, with none, any open neighbour), then waits until the battle hands the board back or
// ends.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameEndPopup.hpp"
#include "battle/Hero.hpp"
#include "battle/Monster.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/frame_hooks.hpp"
#include "engine/resources/resources.hpp"
#include "tests/board/BoardFixture.hpp"

namespace mission_play {

// The shipped settings made current for a scope (the zone videos' reward names live there); the
// run's own settings come back at its end. The store's keys were taken at start-up.
class ShippedSettings {
  public:
    ShippedSettings() : previous_(engine::Settings::current()) {
        auto loaded = engine::Settings::loadFile(engine::Settings::defaultFile(engine::Resources::dataDir()));
        if (loaded) {
            engine::Settings::setCurrent(std::move(*loaded));
        }
    }
    ~ShippedSettings() { engine::Settings::setCurrent(std::move(previous_)); }
    ShippedSettings(const ShippedSettings&) = delete;
    ShippedSettings& operator=(const ShippedSettings&) = delete;

  private:
    engine::Settings previous_;
};

struct Swap {
    int x, y, tx, ty;
};

class MissionPlayFixture : public board_test::BoardFixture {
  protected:
    // The battle of a mission, run until the player may make the first move.
    GameSystem_3Match& startMission(int level) {
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 300);
        auto& mgs = dynamic_cast<GameSystem_3Match&>(startBattle(level));
        runUntilState(mgs, GameState::GAME_PLAYING, "the first wave ready for a move");
        return mgs;
    }

    static CommonBlock colourAt(GameSystem_3Match& mgs, int x, int y, const Swap& swap) {
        int cx = x;
        int cy = y;
        if (x == swap.x && y == swap.y) {
            cx = swap.tx;
            cy = swap.ty;
        } else if (x == swap.tx && y == swap.ty) {
            cx = swap.x;
            cy = swap.y;
        }
        const Block* tile = mgs.blockAt(cx, cy);
        if (tile == nullptr || tile->_closedType == ClosedBlock::FIXED) {
            return CommonBlock::NONE;
        }
        return tile->_type;
    }

    static bool makesRun(GameSystem_3Match& mgs, const Swap& swap) {
        for (const auto& [x, y] : {std::pair{swap.x, swap.y}, std::pair{swap.tx, swap.ty}}) {
            const CommonBlock colour = colourAt(mgs, x, y, swap);
            if (colour == CommonBlock::NONE) {
                continue;
            }
            const auto line = [&](int dx, int dy) {
                int count = 1;
                for (int s = 1; colourAt(mgs, x + s * dx, y + s * dy, swap) == colour; ++s) {
                    ++count;
                }
                for (int s = 1; colourAt(mgs, x - s * dx, y - s * dy, swap) == colour; ++s) {
                    ++count;
                }
                return count;
            };
            if (line(1, 0) >= 3 || line(0, 1) >= 3) {
                return true;
            }
        }
        return false;
    }

    static bool open(GameSystem_3Match& mgs, int x, int y) {
        const Block* tile = mgs.blockAt(x, y);
        return tile != nullptr && tile->_closedType == ClosedBlock::NONE;
    }

    static std::optional<Swap> findSwap(GameSystem_3Match& mgs) {
        std::optional<Swap> any;
        for (int y = 0; y < mgs.rows(); ++y) {
            for (int x = 0; x < mgs.columns(); ++x) {
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    const Swap swap{x, y, x + dx, y + dy};
                    if (!open(mgs, x, y) || !open(mgs, swap.tx, swap.ty)) {
                        continue;
                    }
                    if (makesRun(mgs, swap)) {
                        return swap;
                    }
                    any = any.value_or(swap);
                }
            }
        }
        return any;
    }

    bool battleOver(GameSystem_3Match& mgs) { return mgs._gameEnd; }

    // One move by touch; false when there was none to make.
    bool playMove(GameSystem_3Match& mgs) {
        const std::optional<Swap> swap = findSwap(mgs);
        if (!swap) {
            return false;
        }
        drag(mgs, swap->x, swap->y, swap->tx, swap->ty);
        scenario->runUntil([&] { return mgs._gameState == GameState::GAME_PLAYING || mgs._gameEnd; }, 3000,
                           "the move and the turns after it end");
        return true;
    }

    // Moves until the battle ends (or `stop` holds); returns the number of moves made.
    int playUntilEnd(GameSystem_3Match& mgs, int maxMoves, const std::function<bool()>& stop = {}) {
        int moves = 0;
        while (!mgs._gameEnd && moves < maxMoves && !(stop && stop())) {
            if (!playMove(mgs)) {
                break;
            }
            ++moves;
        }
        return moves;
    }

    // The maximum health of every monster the battle fights, in order of appearance, watched at the
    // end of every frame (a monster takes its stats a frame after it appears).
    const std::vector<float>& watchMonsters(GameSystem_3Match& mgs) {
        const engine::ComponentRef<GameSystem_3Match> live(&mgs);
        engine().hooks().add(engine::FramePhase::FrameEnd, [this, live](engine::Engine&, float) {
            if (!live || !live->_monster.valid()) {
                return;
            }
            if (!(live->_monster == watched_)) {
                watched_ = live->_monster;
                maxhps_.push_back(0.0f);
            }
            maxhps_.back() = live->_monster->_maxhp;
        });
        return maxhps_;
    }

    GameEndPopup& endPopup() { return *PopupsContainer::OfScene(scenario->world())->gameEndPopup; }

    engine::ComponentRef<Monster> watched_;
    std::vector<float> maxhps_;

    // Waits for the end popup to open and count its results.
    void waitForEndPopup() {
        scenario->runUntil([&] { return endPopup().gameObject().activeSelf(); }, 600, "the end popup opens");
        scenario->runSeconds(1.5f);
    }
};

}  // namespace mission_play
