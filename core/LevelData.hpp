#pragma once
// The battle scene's holder of effect clips (clip names of the asset manifest), block templates and
// the frozen-monster shader. The scene layout fills the fields; the code never assigns them.

#include <string>
#include <vector>

#include "core/SceneSoundHolder.hpp"

class LevelData : public SceneSoundHolder {
  public:
    std::string hatchConcreteSlide, hatchFallDown, buttonClick, sliderSwipe, popupClose, levelUp, counter,
        countdownAlert, coundownAlarm, coundownZero, countdownTick, missionFailed, missionWon, blockFall,
        swipeBlock, electricity, chainStart, chainBreak, slimeStart, slimeBreak, fixedStart,
        specBlockActivate, powerupReady, powerupActivate, hearbeat, missileLaunch, missileExplode, minigun,
        medkitThrow, medkitUse, flamethrower, icethrower, busArrive, setupWall, destroyWall, meatSlap,
        steamAudio;
    // The combo effects, indexed by the board.
    std::vector<std::string> comboSounds;

    // Template paths of the board's tiles and covers; blockPrefabs is looked up by block colour.
    std::vector<std::string> blockPrefabs;
    std::string chainPrefab, slimePrefab, fixedBlockPrefab, match4_Hor_BlockPrefab, match4_Ver_BlockPrefab,
        match5_BlockPrefab, match5_Cross_BlockPrefab;
    // The shader name the battle puts on a frozen monster.
    std::string specialShader;
};
