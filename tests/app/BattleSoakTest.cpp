// The bot plays seeded missions of every kind through touch, and every frame the board and the
// battle are checked: each tile in its own cell, no hole left in front of the player, no busy
// state or special phase that outlasts its bound, nothing stuck. Each battle must reach its end
// popup and return to the map (a survival run: the hero's death, or the frame cap with waves still
// coming). A failure names its seed and mission. BOARD_SOAK_SEEDS=N plays N seeds per mission
// (one by default, as in CI).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "app/BattleBot.hpp"
#include "battle/GameEndPopup.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/util/random.hpp"
#include "tests/board/BoardFixture.hpp"

namespace {

using app::BattleBot;
using board_test::BoardFixture;

struct SoakMission {
    int level;
    const char* kind;
    // A survival run ends with the hero's death, or goes on to the frame cap with waves advancing.
    bool survival;
    // The monsters' powers cover tiles during the battle (the mission places no cover itself).
    bool monstersCover;
    // Frames (1/60 s each) the battle may take; a story mission must be back on the map by then.
    int frameCap;
};

// Longest stretches of game time a state may last.
constexpr double kBusyBound = 40.0;
constexpr double kSpecialPhaseBound = 15.0;
constexpr double kHoleWhilePlayingBound = 1.0;
constexpr double kStuckBound = 90.0;

int seedsPerMission() {
    const char* text = std::getenv("BOARD_SOAK_SEEDS");
    const int seeds = text != nullptr ? std::atoi(text) : 1;
    return seeds > 0 ? seeds : 1;
}

int coveredTiles(const GameSystem_3Match& board) {
    int covered = 0;
    board.forEachCell([&](int, int, const BoardTile* tile) {
        covered += tile != nullptr && tile->_closedType != ClosedBlock::NONE ? 1 : 0;
        return true;
    });
    return covered;
}

// Watches one battle frame by frame; the first broken rule is reported once.
class BattleWatch {
  public:
    BattleWatch(engine::Scenario& scenario, GameSystem_3Match& board, BattleBot& bot)
        : scenario_(scenario), board_(board), bot_(bot) {}

    // Checks this frame; returns the broken rule, or an empty string.
    std::string check() {
        const double now = scenario_.clock().timeExact();
        std::set<const Block*> seen;
        bool hole = false;
        for (int x = 0; x < board_.columns(); ++x) {
            for (int y = 0; y < board_.rows(); ++y) {
                const Block* tile = board_.blockAt(x, y);
                if (tile == nullptr) {
                    hole = true;
                    continue;
                }
                if (static_cast<int>(tile->_posInBoard.x) != x ||
                    static_cast<int>(tile->_posInBoard.y) != y) {
                    return at(x, y) + " holds a tile that names another cell";
                }
                if (!seen.insert(tile).second) {
                    return at(x, y) + " holds a tile that is in another cell too";
                }
            }
        }
        const GameState state = board_._gameState;
        if (const std::string broken = lasting(holeWhilePlaying_, state == GameState::GAME_PLAYING && hole,
                                               now, kHoleWhilePlayingBound, "a hole in front of the player");
            !broken.empty()) {
            return broken;
        }
        if (const std::string broken =
                lasting(busy_, state == GameState::GAME_BUSY, now, kBusyBound, "GAME_BUSY");
            !broken.empty()) {
            return broken;
        }
        if (const std::string broken =
                lasting(special_, board_.isSpecialActivated, now, kSpecialPhaseBound, "the special phase");
            !broken.empty()) {
            return broken;
        }
        if (state == GameState::GAME_PLAYING && !hole && !board_.isBlocksMoveToAnim() &&
            BattleBot::legalSwaps(board_).empty()) {
            return "a board without a pair of open neighbours";
        }
        std::ostringstream progress;
        progress << static_cast<int>(state) << '/' << bot_.swapsMade() << '/' << bot_.tapsMade() << '/'
                 << board_._currentStage << '/' << board_.blockAfterAttackNum << '/'
                 << static_cast<int>(PopupsContainer::Current(scenario_.world()));
        if (progress.str() != lastProgress_) {
            lastProgress_ = progress.str();
            lastProgressAt_ = now;
        } else if (now - lastProgressAt_ > kStuckBound) {
            return "nothing changed for " + std::to_string(kStuckBound) + " s in state " + lastProgress_;
        }
        return {};
    }

  private:
    struct Stretch {
        bool on = false;
        double since = 0.0;
    };

    static std::string at(int x, int y) { return "cell " + std::to_string(x) + "," + std::to_string(y); }

    static std::string lasting(Stretch& stretch, bool on, double now, double bound, const char* what) {
        if (!on) {
            stretch.on = false;
            return {};
        }
        if (!stretch.on) {
            stretch = {true, now};
        }
        if (now - stretch.since > bound) {
            return std::string(what) + " lasted over " + std::to_string(bound) + " s";
        }
        return {};
    }

    engine::Scenario& scenario_;
    GameSystem_3Match& board_;
    BattleBot& bot_;
    Stretch holeWhilePlaying_;
    Stretch busy_;
    Stretch special_;
    std::string lastProgress_;
    double lastProgressAt_ = 0.0;
};

TEST_F(BoardFixture, TheBotPlaysEveryKindOfMissionToItsEndWithoutASoftLock) {
    const SoakMission missions[] = {
        {2, "story", false, false, 6000},
        {9, "story with covers, monsters that slime tiles", false, false, 6000},
        {16, "three waves, monsters that chain and slime tiles", false, true, 12000},
        {14, "time limit", false, false, 6000},
        {19, "move limit", false, false, 6000},
        {0, "survival", true, false, 3000},
    };
    EncryptedPlayerPrefs::SetInt("lastLevelPointer", 300);
    const int seeds = seedsPerMission();
    for (const SoakMission& mission : missions) {
        for (int seed = 1; seed <= seeds; ++seed) {
            std::ostringstream name;
            name << "seed " << seed << ", mission " << mission.level << " (" << mission.kind << ")";
            SCOPED_TRACE(name.str());
            engine::RandomStreams::setSeed(static_cast<std::uint64_t>(seed));
            auto& board = dynamic_cast<GameSystem_3Match&>(startBattle(mission.level));
            const engine::ComponentRef<GameSystem_3Match> live(&board);
            BattleBot bot(engine(), {.seed = static_cast<std::uint64_t>(seed)});
            BattleWatch watch(*scenario, board, bot);
            std::string broken;
            bool backOnMap = false;
            const int startStage = board._currentStage;
            int frames = 0;
            bool coversSeen = false;
            for (; frames < mission.frameCap && broken.empty() && !backOnMap; ++frames) {
                scenario->runFrames(1);
                if (live) {
                    coversSeen = coversSeen || coveredTiles(*live) > 0;
                }
                backOnMap = engine().activeSceneName() == "_map";
                if (!backOnMap && live) {
                    broken = watch.check();
                }
            }
            EXPECT_EQ(broken, "") << name.str() << " after " << frames << " frames";
            const PopupsContainer* popups = PopupsContainer::OfScene(scenario->world());
            const bool hasEndPopup = backOnMap || (popups != nullptr && popups->gameEndPopup);
            std::printf("soak: %s: %d frames, %d swaps, %s\n", name.str().c_str(), frames, bot.swapsMade(),
                        backOnMap ? "back on the map" : (hasEndPopup ? "end popup" : "still playing"));
            if (mission.survival) {
                // Either the hero fell (the battle ended) or the waves kept coming to the cap.
                EXPECT_TRUE(backOnMap || (live && live->_currentStage > startStage)) << name.str();
            } else {
                EXPECT_TRUE(backOnMap) << name.str() << ": no return to the map in " << frames << " frames";
                EXPECT_TRUE(bot.leftBattle()) << name.str();
            }
            EXPECT_GT(bot.swapsMade(), 0) << name.str();
            if (mission.monstersCover) {
                EXPECT_TRUE(coversSeen) << name.str() << ": no monster covered a tile";
            }
            if (!backOnMap) {
                scenario->startScene("_map");
                scenario->runFrames(2);
            }
        }
    }
}

}  // namespace
