#pragma once
// The battle scene's layout ("_zombies"): the controller object, the battle screen's holder with
// its panels, spawn points, counters, wave icons and hatch, the buttons and the UI camera, placed on
// the 720 x 1280 canvas (UI space: origin at the centre, y up). The sound holder and the shared
// popups are made by the caller.

namespace engine {
class World;
}

namespace app {

// Board layout of the scene: 7 x 7 cells of 80 units on a 640 x 640 board whose centre sits at
// kBoardCentreY; the characters stand on the field above it.
inline constexpr int kBoardCells = 7;
inline constexpr float kTileUnits = 80.0f;
inline constexpr float kBoardCentreY = -300.0f;
inline constexpr int kWaveIconCount = 5;

void buildBattleScene(engine::World& world);

}  // namespace app
