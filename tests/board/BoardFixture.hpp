#pragma once
// The battle scene with its board, and helpers to paint the board with known colours and to touch
// it at a cell's centre.

#include <string>
#include <utility>
#include <vector>

#include "battle/Monster.hpp"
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
        // Every move is also the hero's attack: the monster (set up a frame later) outlasts them all.
        scenario->runFrames(2);
        mgs._monster->_hp = mgs._monster->_maxhp = 1.0e6f;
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

    // Takes the tiles of these cells off the board (their objects go at once), leaving holes.
    void empty(GameSystem_3Match& mgs, const std::vector<std::pair<int, int>>& cells) {
        for (const auto& [x, y] : cells) {
            if (Block* tile = mgs.blockAt(x, y)) {
                mgs.setTile(x, y, nullptr);
                scenario->world().destroyNow(tile->gameObject());
            }
        }
    }

    // A move under way with nothing pending: the state in which the board works on its own.
    static void busyBoard(GameSystem_3Match& mgs) {
        mgs._gameState = GameState::GAME_BUSY;
        mgs._playerAction = PlayerActions::WAITING;
        mgs._isFilling = false;
        mgs._isPushing = false;
        mgs.isSpecialActivated = false;
        mgs.blockAfterAttackNum = 0;
        mgs.blocksQueue.clear();
    }

    // Turns the tile of (x, y) into a special of `kind` in `colour` (a colour bomb has none).
    static Block& makeSpecial(GameSystem_3Match& mgs, int x, int y, SpecialBlock kind,
                              CommonBlock colour = CommonBlock::RED) {
        Block& tile = *mgs.blockAt(x, y);
        tile._specialType = kind;
        tile._type = kind == SpecialBlock::MATCHED_5 ? CommonBlock::NONE : colour;
        return tile;
    }

    // Fires the special of (x, y) as a destruction that reached it would.
    static void fire(GameSystem_3Match& mgs, int x, int y) {
        mgs.startRoutine(mgs.ActivateSpecialBlock(mgs.blockAt(x, y)->refAs<Block>()));
    }

    static std::int32_t stored(const std::string& key) { return EncryptedPlayerPrefs::GetInt(key, 0); }

    // Lets a move finish: the special phase, a refill of up to the whole board, the settle.
    void settle(GameSystem_3Match& mgs) {
        scenario->runUntil([&] { return mgs._gameState == GameState::GAME_PLAYING && !mgs.hasEmptyCell(); },
                           1800, "the move ends with a full board");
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
