#pragma once
// One run of the game: reads the settings and the asset manifest, opens the player's store, makes
// the engine with the game's scenes, and runs frames in a window or headless until the player quits
// or --frames is reached.

#include <string>

#include "app/CommandLine.hpp"

namespace app {

// Exit codes of a run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 64;   // bad command line
inline constexpr int kExitConfig = 78;  // unusable settings or data
// --play-campaign: a mission stayed lost after its tries, or the run froze (the report says which).
inline constexpr int kExitCampaignNotClimbed = 1;

// Frames a headless run without --frames plays before it writes its screenshot (ten seconds).
inline constexpr int kDefaultHeadlessFrames = 600;

int runGame(const CommandLine& options);

}  // namespace app
