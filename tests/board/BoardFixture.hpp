#pragma once
// The battle scene with its board, and helpers to paint the board with known colours and to touch
// it at a cell's centre.

#include <string>
#include <vector>

#include "board/Block.hpp"
#include "board/GameSystem_3Match.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/ui/camera.hpp"
#include "tests/battle/BattleSceneFixture.hpp"

namespace board_test {

inline CommonBlock colourOf(char letter) {
    switch (letter) {
        case 'B':
            return CommonBlock::BLUE;
        case 'P':
            return CommonBlock::PURPLE;
        case 'O':
            return CommonBlock::ORANGE;
        case 'G':
            return CommonBlock::GREEN;
        case 'R':
            return CommonBlock::RED;
        default:
            return CommonBlock::NONE;
    }
}

class BoardFixture : public battle_scene::BattleSceneFixture {
  protected:
    // Mission 2 (mission 1 opens its tutorial over the board) loaded and waiting for the player's
    // first move.
    GameSystem_3Match& playableBoard() {
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 2);
        auto& mgs = dynamic_cast<GameSystem_3Match&>(startBattle(2));
        runUntilState(mgs, GameState::GAME_PLAYING, "the first wave ready for a move");
        return mgs;
    }

    // A board without runs in four colours (no red), then `rows` written over it: one string per
    // row from the top, a letter per column (B P O G R), '.' keeps the base colour. Covers and
    // specials are cleared.
    static void paint(GameSystem_3Match& mgs, const std::vector<std::string>& rows = {}) {
        static constexpr char kBase[] = {'B', 'P', 'O', 'G'};
        for (int x = 0; x < mgs.columns(); ++x) {
            for (int y = 0; y < mgs.rows(); ++y) {
                Block* tile = mgs.blockAt(x, y);
                ASSERT_NE(tile, nullptr) << "cell " << x << "," << y;
                char letter = kBase[(x + 2 * y) % 4];
                if (y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size()) &&
                    rows[y][x] != '.') {
                    letter = rows[y][x];
                }
                tile->_type = colourOf(letter);
                tile->_specialType = SpecialBlock::NONE;
                tile->_closedType = ClosedBlock::NONE;
            }
        }
    }

    // The screen point of a point on the board panel.
    engine::Vec2 screenOfLocal(GameSystem_3Match& mgs, engine::Vec2 local) {
        const engine::Vec3 world = ui()._panel->transform().transformPoint({local.x, local.y, 0.0f});
        return mgs._camera->worldToScreen(world);
    }

    // The screen point of cell (x, y)'s centre.
    engine::Vec2 screenOf(GameSystem_3Match& mgs, int x, int y) {
        return screenOfLocal(mgs, mgs.tilePos(x, y));
    }

    // Holds a finger on cell (x, y), drags it onto (tx, ty) and lifts it.
    void drag(GameSystem_3Match& mgs, int x, int y, int tx, int ty) {
        scenario->touchDown(screenOf(mgs, x, y));
        scenario->runFrames(1);
        scenario->touchMove(screenOf(mgs, tx, ty));
        scenario->runFrames(1);
        scenario->touchUp(screenOf(mgs, tx, ty));
        scenario->runFrames(1);
    }
};

}  // namespace board_test
