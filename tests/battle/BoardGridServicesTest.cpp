// The controller's grid services and the battle screen's displays: preset tiles with their
// templates, sprite names and covers, new tiles for the refill, removal, hit tests, queries by
// colour, the clean-up of stray tiles, the health display, the wave icons' looks and the shake.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BoardTile.hpp"
#include "battle/Hatch.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "battle/MonsterQueue.hpp"
#include "battle/UIElements.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/sprite.hpp"
#include "tests/battle/BattleSceneFixture.hpp"

namespace {

// Runs the controller's grid operations directly on a loaded battle and reads the results back
// from cells, sprites, labels and the log. SetUp registers plain tile templates, starts mission 1
// and then points its level data at them, so later tile creation gives known results. A test
// usually clears the grid, fills it by hand or through the controller, makes one call and compares
// cells. The last tests use the same scene for the health display, the wave icons and the shake.
// The order of this array matters: entry i is registered with the colour whose number is i + 1.
const char* const kPlainTemplates[] = {"Prefab/Test/Blue", "Prefab/Test/Purple", "Prefab/Test/Orange",
                                       "Prefab/Test/Green", "Prefab/Test/Red"};

class BoardGridServicesTest : public battle_scene::BattleSceneFixture {
  protected:
    // The order counts: the templates must be registered before anything creates them by path, and
    // the level data is changed after startBattle, once the mission's own data is in place. Tiles
    // made while loading may therefore differ from these templates, which is why the tests clear
    // the grid first.
    void SetUp() override {
        BattleSceneFixture::SetUp();
        // Colour numbers start at 1 and array positions at 0. Position 2, for example, is
        // registered as colour 3, which the refill test expects back as ORANGE for index 2.
        for (int colour = 1; colour <= 5; ++colour) {
            tileTemplate(kPlainTemplates[colour - 1], static_cast<CommonBlock>(colour), SpecialBlock::NONE,
                         ClosedBlock::NONE);
        }
        // The special templates carry no colour of their own. A coloured special, such as the RED
        // vertical one in the preset test, must therefore get its colour from the loader and not
        // from its template.
        tileTemplate("Prefab/Test/Fixed", CommonBlock::NONE, SpecialBlock::NONE, ClosedBlock::FIXED);
        tileTemplate("Prefab/Test/Hor", CommonBlock::NONE, SpecialBlock::MATCHED_4_HOR, ClosedBlock::NONE);
        tileTemplate("Prefab/Test/Ver", CommonBlock::NONE, SpecialBlock::MATCHED_4_VER, ClosedBlock::NONE);
        tileTemplate("Prefab/Test/Match5", CommonBlock::NONE, SpecialBlock::MATCHED_5, ClosedBlock::NONE);
        tileTemplate("Prefab/Test/Cross", CommonBlock::NONE, SpecialBlock::MATCHED_CROSS, ClosedBlock::NONE);
        // A cover has a sprite but no BoardTile, so a search for tile components doesn't count it
        // as a tile.
        for (const char* cover : {"Prefab/Test/Slime", "Prefab/Test/Chain"}) {
            engine().templates().registerTemplate(
                cover, [](engine::GameObject& root) { root.addComponent<engine::Sprite>().setSize(80, 80); });
        }
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 5);
        mgs = &startBattle(1);
        LevelData& data = *LevelManager::Instance().levelData;
        data.blockPrefabs.assign(std::begin(kPlainTemplates), std::end(kPlainTemplates));
        data.fixedBlockPrefab = "Prefab/Test/Fixed";
        data.match4_Hor_BlockPrefab = "Prefab/Test/Hor";
        data.match4_Ver_BlockPrefab = "Prefab/Test/Ver";
        data.match5_BlockPrefab = "Prefab/Test/Match5";
        data.match5_Cross_BlockPrefab = "Prefab/Test/Cross";
        data.slimePrefab = "Prefab/Test/Slime";
        data.chainPrefab = "Prefab/Test/Chain";
    }

    // The builder runs later, when the template is instantiated, so it captures the arguments by
    // value; references to these parameters would dangle by then.
    void tileTemplate(const char* path, CommonBlock type, SpecialBlock special, ClosedBlock cover) {
        engine().templates().registerTemplate(path, [=](engine::GameObject& root) {
            root.setTag("Block");
            // Deliberately not the 80 units of a board cell: the preset test expects a width of
            // 80, which proves that the loader sets the size itself.
            root.addComponent<engine::Sprite>().setSize(10, 10);
            auto& tile = root.addComponent<BoardTile>();
            tile._type = type;
            tile._specialType = special;
            tile._closedType = cover;
        });
    }

    // A tile made by hand in a cell, as the board would leave it.
    BoardTile& put(int x, int y, CommonBlock type, SpecialBlock special = SpecialBlock::NONE,
                   ClosedBlock cover = ClosedBlock::NONE) {
        engine::GameObject& object = scenario->world().createObject("Tile", ui()._panel.get());
        object.setTag("Block");
        // Cells are 80 units apart and rows grow downwards, so cell (2, 5) lies at (160, -400) in
        // the panel.
        object.transform().setLocalPosition(
            {80.0f * static_cast<float>(x), -80.0f * static_cast<float>(y), 0.0f});
        object.addComponent<engine::Sprite>().setSize(80, 80);
        auto& tile = object.addComponent<BoardTile>();
        tile._type = type;
        tile._specialType = special;
        tile._closedType = cover;
        tile._posInBoard = {static_cast<float>(x), static_cast<float>(y)};
        // The cell now points at this tile, but a tile that was there before isn't destroyed. The
        // stray tile test relies on that to get two live tiles for one cell.
        mgs->setTile(x, y, &tile);
        return tile;
    }

    // Empties the cells without destroying any object itself. A test that depends on the number of
    // live tiles has to destroy them as well.
    void clearGrid() {
        for (int x = 0; x < mgs->columns(); ++x) {
            for (int y = 0; y < mgs->rows(); ++y) {
                mgs->setTile(x, y, nullptr);
            }
        }
    }

    // Keeps the order of the list it is given, so comparing the result also checks the scan order
    // of a query.
    static std::vector<engine::Vec2> cells(const std::vector<BoardTile*>& tiles) {
        std::vector<engine::Vec2> found;
        for (const BoardTile* tile : tiles) {
            found.push_back(tile->_posInBoard);
        }
        return found;
    }

    // Points at the scene's own component, so it is not owned here and must not be used after the
    // scene is gone.
    MainGameSystem* mgs = nullptr;
};

// One preset as the level data spells it, with the tile expected from it. The expected colour can
// differ from the preset's, because fixed and MATCHED_5 tiles end up without one.
struct PresetCase {
    LevelCollection::Tile preset;
    engine::Vec2 cell;
    CommonBlock type;
    SpecialBlock special;
    ClosedBlock cover;
    const char* spriteName;  // empty: the template's own
    // True where a cover object is expected as the tile's single child. FIXED has its own tile
    // template and so gets none.
    bool overlay;
};

TEST_F(BoardGridServicesTest, PresetTilesTakeTheirTemplateSpriteNameCoverAndCell) {
    // Two cases need care. The BLUE MATCHED_5 preset loses its colour and gives NONE, and the
    // position ",5,,2," still reads as (5, 2), because empty pieces between commas are skipped.
    const PresetCase cases[] = {
        {{"RED", "MATCHED_4_VER", "NONE", "2,5"},
         {2, 5},
         CommonBlock::RED,
         SpecialBlock::MATCHED_4_VER,
         ClosedBlock::NONE,
         "block_red_ver",
         false},
        {{"ORANGE", "MATCHED_4_HOR", "NONE", "1,0"},
         {1, 0},
         CommonBlock::ORANGE,
         SpecialBlock::MATCHED_4_HOR,
         ClosedBlock::NONE,
         "block_orange_hor",
         false},
        {{"GREEN", "MATCHED_CROSS", "NONE", "3,3"},
         {3, 3},
         CommonBlock::GREEN,
         SpecialBlock::MATCHED_CROSS,
         ClosedBlock::NONE,
         "block_green_cross",
         false},
        {{"BLUE", "MATCHED_5", "NONE", "0,0"},
         {0, 0},
         CommonBlock::NONE,
         SpecialBlock::MATCHED_5,
         ClosedBlock::NONE,
         "",
         false},
        // A fixed tile uses the fixed template whatever colour and kind it names.
        {{"PURPLE", "NONE", "FIXED", "6,6"},
         {6, 6},
         CommonBlock::NONE,
         SpecialBlock::NONE,
         ClosedBlock::FIXED,
         "",
         false},
        {{"PURPLE", "NONE", "CHAINED", "4,1"},
         {4, 1},
         CommonBlock::PURPLE,
         SpecialBlock::NONE,
         ClosedBlock::CHAINED,
         "",
         true},
        {{"RED", "NONE", "DIRTY", ",5,,2,"},
         {5, 2},
         CommonBlock::RED,
         SpecialBlock::NONE,
         ClosedBlock::DIRTY,
         "",
         true},
    };
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(c.preset.Type + " " + c.preset.SpecialType + " " + c.preset.ClosedType + " " +
                     c.preset.Position);
        // Without this, a tile left by the case before could be found in the grid and hide a
        // failed load.
        clearGrid();
        mgs->levelContainer.tiles = {c.preset};
        mgs->LoadBlocksFromLevelContainer();
        BoardTile* tile = mgs->tileAt(static_cast<int>(c.cell.x), static_cast<int>(c.cell.y));
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->_posInBoard, c.cell);
        EXPECT_EQ(tile->_type, c.type);
        EXPECT_EQ(tile->_specialType, c.special);
        EXPECT_EQ(tile->_closedType, c.cover);
        EXPECT_EQ(tile->gameObject().parent(), ui()._panel.get());
        EXPECT_EQ(tile->getSprite()->width(), 80);
        // An empty name means that the case makes no claim about the sprite, so nothing is
        // compared.
        if (*c.spriteName != '\0') {
            EXPECT_EQ(tile->getSprite()->spriteName(), c.spriteName);
        }
        // Asserted and not just expected, because the next check reads child 0 and would have
        // nothing to read if the cover were absent.
        ASSERT_EQ(tile->gameObject().childCount(), c.overlay ? 1u : 0u);
        if (c.overlay) {
            EXPECT_EQ(tile->gameObject().child(0)->getComponent<engine::Sprite>()->depth(), 9);
        }
    }
}

// Each of the first four presets breaks one rule: an unknown colour, a column outside the 7 by 7
// grid, a coordinate that is no number, and a position with one coordinate. The fifth is valid and
// must still load, so one bad entry doesn't stop the rest.
TEST_F(BoardGridServicesTest, BrokenPresetTilesAreLeftOutAndOldTilesGo) {
    clearGrid();
    BoardTile& old = put(0, 0, CommonBlock::RED);
    // Taken before the load, because the reference to the old tile dangles once its object is
    // destroyed, while a handle can still be asked whether it is valid.
    const engine::ObjectHandle oldObject = old.gameObject().handle();
    mgs->levelContainer.tiles = {{"BLACK", "NONE", "NONE", "1,1"},
                                 {"RED", "NONE", "NONE", "9,2"},
                                 {"RED", "NONE", "NONE", "x,2"},
                                 {"RED", "NONE", "NONE", "3"},
                                 {"GREEN", "NONE", "NONE", "2,2"}};
    // Must exist before the load so that it catches the message with the count of dropped presets.
    engine::CapturingLogSink log;
    mgs->LoadBlocksFromLevelContainer();
    EXPECT_FALSE(oldObject.valid());
    int filled = 0;
    for (int x = 0; x < mgs->columns(); ++x) {
        for (int y = 0; y < mgs->rows(); ++y) {
            filled += mgs->tileAt(x, y) != nullptr ? 1 : 0;
        }
    }
    // Five presets less four dropped ones leave one tile. The old tile at (0, 0) would make it two
    // if its cell were kept.
    EXPECT_EQ(filled, 1);
    ASSERT_NE(mgs->tileAt(2, 2), nullptr);
    EXPECT_EQ(mgs->tileAt(2, 2)->_type, CommonBlock::GREEN);
    EXPECT_TRUE(log.contains("left out 4 preset tiles"));
}

// Covers both ways in which pushNewItem refuses: an occupied cell and a column outside the grid
// each return null. An index outside the template list is not refused.
TEST_F(BoardGridServicesTest, NewTilesStartAboveTheirColumnHiddenAndNeverOverwriteACell) {
    clearGrid();
    struct Case {
        int index;
        CommonBlock colour;
    };
    // Index 2 picks the third template, ORANGE. Both 7 and -1 lie outside the five entries and
    // fall back to the first, BLUE.
    const Case cases[] = {{2, CommonBlock::ORANGE}, {7, CommonBlock::BLUE}, {-1, CommonBlock::BLUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The cases share one cell, and pushNewItem leaves an occupied cell alone, so the tile of
        // the case before has to be taken out first.
        mgs->setTile(3, 4, nullptr);
        BoardTile* tile = mgs->pushNewItem(c.index, 3, 4);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->_type, c.colour);
        EXPECT_EQ(mgs->tileAt(3, 4), tile);
        EXPECT_EQ(tile->gameObject().transform().localPosition(), engine::Vec3(0.0f, 500.0f, 0.0f));
        // A fill of zero draws nothing, so the new tile stays unseen while it waits above the
        // board.
        EXPECT_EQ(tile->getSprite()->fillAmount(), 0.0f);
        EXPECT_EQ(mgs->pushNewItem(0, 3, 4), nullptr);
        EXPECT_EQ(mgs->tileAt(3, 4), tile);
    }
    // Columns run from 0 to 6, so 7 is the first one past the edge.
    EXPECT_EQ(mgs->pushNewItem(0, 7, 0), nullptr);
}

TEST_F(BoardGridServicesTest, RemovingASpecialTileEndsTheSpecialPhaseUnlessItStartedOthers) {
    struct Case {
        SpecialBlock special;
        bool denied;
        bool cellEmptied;
        bool phaseEnds;
    };
    // A special tile empties its cell at once and ends the phase, which also starts the filling.
    // With denySpecialActivation set, the cell is emptied but the phase goes on. A plain tile is
    // marked as being destroyed, yet keeps its cell and leaves the phase alone.
    const Case cases[] = {{SpecialBlock::MATCHED_4_HOR, false, true, true},
                          {SpecialBlock::MATCHED_5, true, true, false},
                          {SpecialBlock::NONE, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.special));
        clearGrid();
        BoardTile& tile = put(1, 2, CommonBlock::RED, c.special);
        tile.denySpecialActivation = c.denied;
        // Both flags start opposite to what the end of the phase sets, so a change, or the lack of
        // one, can be seen.
        mgs->isSpecialActivated = true;
        mgs->_isFilling = false;
        const engine::ObjectHandle object = tile.gameObject().handle();
        mgs->RemoveBlock(tile);
        EXPECT_TRUE(tile.isDestroying);
        EXPECT_EQ(mgs->tileAt(1, 2) == nullptr, c.cellEmptied);
        EXPECT_EQ(mgs->isSpecialActivated, !c.phaseEnds);
        EXPECT_EQ(mgs->_isFilling, c.phaseEnds);
        mgs->_gameEnd = true;  // keep the battle's own frame work out of the way
        // The object outlives RemoveBlock: it is still there after 0.5 s and gone after 1.1 s in
        // all. Code that holds the tile meanwhile must look at isDestroying.
        scenario->runSeconds(0.5f);
        EXPECT_TRUE(object.valid());
        scenario->runSeconds(0.6f);
        EXPECT_FALSE(object.valid());
        // Set back so that the next case calls RemoveBlock in a battle that hasn't ended.
        mgs->_gameEnd = false;
    }
}

TEST_F(BoardGridServicesTest, QueriesByColourKeepScanOrderAndHonourCoversAndMatch5) {
    clearGrid();
    // Placed before the tile at (0, 0) on purpose: the queries go column by column and then down
    // the rows, so a result in order of creation would fail.
    put(0, 1, CommonBlock::RED);
    put(0, 0, CommonBlock::RED, SpecialBlock::NONE, ClosedBlock::DIRTY);
    put(1, 0, CommonBlock::BLUE, SpecialBlock::NONE, ClosedBlock::CHAINED);
    put(1, 3, CommonBlock::NONE, SpecialBlock::MATCHED_5);
    put(2, 2, CommonBlock::RED, SpecialBlock::NONE, ClosedBlock::FIXED);
    put(3, 0, CommonBlock::GREEN, SpecialBlock::MATCHED_4_VER);
    using Cells = std::vector<engine::Vec2>;

    // findBlocksOfType compares the colour alone. It returns the dirty tile and even the fixed
    // one, and NONE means just that value here, which finds the MATCHED_5 tile.
    EXPECT_EQ(cells(mgs->findBlocksOfType(CommonBlock::RED)), (Cells{{0, 0}, {0, 1}, {2, 2}}));
    EXPECT_EQ(cells(mgs->findBlocksOfType(CommonBlock::NONE)), (Cells{{1, 3}}));
    // For the open and the all query, NONE stands for any colour, and the flag decides whether
    // MATCHED_5 tiles are included. The open query drops every covered tile here, leaving (0, 1)
    // and (3, 0).
    EXPECT_EQ(cells(mgs->GetOpenBlocksOfType(CommonBlock::NONE, false)), (Cells{{0, 1}, {3, 0}}));
    EXPECT_EQ(cells(mgs->GetOpenBlocksOfType(CommonBlock::NONE, true)), (Cells{{0, 1}, {1, 3}, {3, 0}}));
    EXPECT_EQ(cells(mgs->GetOpenBlocksOfType(CommonBlock::RED, false)), (Cells{{0, 1}}));
    // This query accepts dirty and chained tiles but still leaves out the fixed one at (2, 2).
    EXPECT_EQ(cells(mgs->GetAllBlocksOfType(CommonBlock::NONE, false)),
              (Cells{{0, 0}, {0, 1}, {1, 0}, {3, 0}}));
    // With a colour given, the flag adds nothing: the MATCHED_5 tile at (1, 3) has no colour and
    // stays out.
    EXPECT_EQ(cells(mgs->GetAllBlocksOfType(CommonBlock::RED, true)), (Cells{{0, 0}, {0, 1}}));

    EXPECT_FALSE(mgs->isBlocksMoveToAnim());
    // One animating tile is enough to make the whole board count as moving.
    mgs->tileAt(3, 0)->SetAnimating(true);
    EXPECT_TRUE(mgs->isBlocksMoveToAnim());
}

TEST_F(BoardGridServicesTest, HitTestsAreStrictInsideTheWidgetBoxForEveryPivot) {
    clearGrid();
    BoardTile& tile = put(1, 0, CommonBlock::RED);  // at (80, 0), 80 x 80, centred
    struct Case {
        engine::Pivot pivot;
        engine::Vec3 inside;
        engine::Vec3 outside;
    };
    // The pivot decides which box surrounds the position (80, 0). Center spans x 40 to 120 and y
    // -40 to 40, TopLeft x 80 to 160 and y -80 to 0, BottomRight x 0 to 80 and y 0 to 80. A point
    // exactly on an edge, such as x 120 for Center, is outside.
    const Case cases[] = {
        {engine::Pivot::Center, {119.9f, 39.9f}, {120.0f, 0.0f}},
        {engine::Pivot::TopLeft, {81.0f, -79.0f}, {81.0f, 1.0f}},
        {engine::Pivot::BottomRight, {1.0f, 79.0f}, {80.0f, 40.0f}},
        {engine::Pivot::Left, {159.0f, 39.0f}, {80.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pivot));
        tile.getSprite()->setPivot(c.pivot);
        EXPECT_TRUE(MainGameSystem::intersectNodeToPoint(tile.gameObject(), c.inside));
        EXPECT_FALSE(MainGameSystem::intersectNodeToPoint(tile.gameObject(), c.outside));
    }
    // The lookups below need the centred box again, with x from 40 to 120.
    tile.getSprite()->setPivot(engine::Pivot::Center);
    put(2, 0, CommonBlock::BLUE);  // at (160, 0)
    // The second tile spans x 120 to 200, so 150 hits it alone and gives its cell.
    EXPECT_EQ(mgs->findIntersectBlock({150.0f, 10.0f, 0.0f}), engine::Vec2(2.0f, 0.0f));
    // On the edge between two tiles: neither.
    EXPECT_EQ(mgs->findIntersectBlock({120.0f, 10.0f, 0.0f}), engine::Vec2(-1.0f, -1.0f));
}

TEST_F(BoardGridServicesTest, ScreenPointsTurnIntoBoardPointsOnlyWithCameraAndPanel) {
    // The screen's centre is the world origin; the board panel sits below it.
    const engine::Vec3 centre = mgs->screenTo2DPoint({360.0f, 640.0f, 0.0f});
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    // Board points are relative to the panel, so the world origin appears at the negated panel
    // offset.
    EXPECT_NEAR(centre.y, -ui()._panel->transform().position().y, 1e-3f);

    engine::CapturingLogSink log;
    // Without a camera the call must give the zero vector and log the reason instead of failing.
    mgs->_camera.reset();
    EXPECT_EQ(mgs->screenTo2DPoint({10.0f, 10.0f, 0.0f}), engine::Vec3());
    EXPECT_TRUE(log.contains("You need set _camera value."));
}

// The clean-up compares the number of live tiles with the 49 cells. 49 placed tiles and a stray
// make 50, so the stray goes; 48 and a stray make 49, so it stays although no cell points at it.
TEST_F(BoardGridServicesTest, StrayTilesGoOnlyWhenMoreTilesLiveThanTheGridHolds) {
    for (bool fullGrid : {false, true}) {
        SCOPED_TRACE(fullGrid ? "49 in the grid and a stray" : "48 in the grid and a stray");
        clearGrid();
        // Tiles from the loading or from the first pass would count as live and shift the total.
        // The grid is cleared first so that no cell is left pointing at a destroyed tile.
        for (BoardTile* tile :
             engine::findComponents<BoardTile>(scenario->world(), engine::Inactive::Include)) {
            scenario->world().destroyNow(tile->gameObject());
        }
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 7; ++y) {
                // Leaves out just cell (0, 0) in the first pass, which gives 48 tiles.
                if (fullGrid || x + y > 0) {
                    put(x, y, CommonBlock::BLUE);
                }
            }
        }
        BoardTile* kept = mgs->tileAt(6, 6);
        BoardTile& stray = put(6, 6, CommonBlock::RED);
        // put made the cell point at the stray. Giving the cell back to the first tile leaves the
        // stray alive but in no cell.
        mgs->setTile(6, 6, kept);
        const engine::ObjectHandle strayObject = stray.gameObject().handle();
        mgs->_gameEnd = true;  // keep the battle's own frame work out of the way
        mgs->DestroyWrongBlocks();
        EXPECT_TRUE(strayObject.valid());  // removed at the end of the frame
        scenario->runFrames(1);
        EXPECT_EQ(strayObject.valid(), !fullGrid);
        EXPECT_EQ(mgs->tileAt(6, 6), kept);
        // Guards the comparison above, which would also hold if both sides were null.
        EXPECT_NE(kept, nullptr);
        mgs->_gameEnd = false;
    }
}

TEST_F(BoardGridServicesTest, HealthDisplayClampsShowsTheWholePartAndFillsTheBars) {
    // The monster and the hero are dereferenced below, so the wave has to be in play first.
    runUntilState(*mgs, GameState::GAME_PLAYING, "wave 1 in play");
    scenario->runFrames(2);
    mgs->_monster->_hp = -12.5f;
    mgs->_monster->_maxhp = 50.0f;
    mgs->_hero->_hp = 37.9f;
    mgs->_hero->_maxhp = 100.0f;
    mgs->updateUI();
    // The clamp is written back to the monster itself and not just to the display.
    EXPECT_EQ(mgs->_monster->_hp, 0.0f);
    EXPECT_EQ(ui()._monsterHpLabel->_toN, 0);
    EXPECT_EQ(ui()._UI_MonsterHP->fillAmount(), 0.0f);
    EXPECT_EQ(ui()._UI_MonsterAvatar->fillAmount(), 0.0f);
    // The fraction is cut off, not rounded: 37.9 shows as 37, while the bar keeps the exact share,
    // 37.9 / 100 = 0.379.
    EXPECT_EQ(ui()._heroHpLabel->_toN, 37);
    EXPECT_FLOAT_EQ(ui()._UI_PlayerHP->fillAmount(), 0.379f);
    // _toN is the value the label is heading for. The frames give the visible text time to reach
    // it.
    scenario->runFrames(60);
    EXPECT_EQ(ui()._heroHpLabel->_uiLabel->text(), "37");
}

TEST_F(BoardGridServicesTest, WaveIconsShowTheirStateAndRelaysWithoutCallbacksDoNothing) {
    MonsterQueue* icon = icons().front();
    icon->setState(MonsterQueue::State::DEAD);
    EXPECT_TRUE(icon->cross->enabled());
    EXPECT_TRUE(icon->monster->enabled());
    EXPECT_EQ(icon->monster->color(), engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    icon->setState(MonsterQueue::State::NORMAL);
    EXPECT_FALSE(icon->cross->enabled());
    EXPECT_EQ(icon->monster->color(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // NONE hides all three sprites, unlike DEAD, which keeps the monster visible but grey and half
    // transparent under the cross.
    icon->setState(MonsterQueue::State::NONE);
    EXPECT_FALSE(icon->back->enabled());
    EXPECT_FALSE(icon->monster->enabled());
    EXPECT_FALSE(icon->cross->enabled());

    engine::GameObject& spare = scenario->world().createObject("SpareHatch");
    Hatch& hatch = spare.addComponent<Hatch>();
    // No callback is set yet, so these three calls must simply return. Once one is set, its relay
    // has to call it exactly once.
    hatch.OnFinish();
    hatch.OnFallDown();
    hatch.OnHatchFallStart();
    int falls = 0;
    hatch.HatchFallDown = [&] { ++falls; };
    hatch.OnFallDown();
    EXPECT_EQ(falls, 1);
}

// The shake value must be above zero after 30 updates and below it after 31, so each update takes
// off about 0.1. While it lasts, both panels stay within -4 to 3 on each axis.
TEST_F(BoardGridServicesTest, AShakeOfThreeMovesThePanelsFor31LateUpdatesThenReturnsThem) {
    mgs->_fShakingScreen = 3.0f;
    engine::GameObject* panels[] = {ui()._panel.get(), ui()._panelCharacters.get()};
    for (int frame = 1; frame <= 30; ++frame) {
        scenario->runFrames(1);
        for (engine::GameObject* panel : panels) {
            const engine::Vec3 at = panel->transform().localPosition();
            EXPECT_TRUE(at.x >= -4.0f && at.x <= 3.0f && at.y >= -4.0f && at.y <= 3.0f) << frame;
        }
    }
    EXPECT_GT(mgs->_fShakingScreen, 0.0f);
    scenario->runFrames(1);
    EXPECT_LT(mgs->_fShakingScreen, 0.0f);
    for (engine::GameObject* panel : panels) {
        // The panels go back to the local origin exactly, so no offset is left over from the last
        // shaken frame.
        EXPECT_EQ(panel->transform().localPosition(), engine::Vec3(0.0f, 0.0f, 0.0f));
    }
}

}  // namespace
