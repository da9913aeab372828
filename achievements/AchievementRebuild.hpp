#pragma once
// The one-time rebuild of achievement progress from the statistics the game stores anyway (kills,
// the last mission won, the survival record, gold, weapon, strike, wall and hero ranks), for
// players whose progress existed before their counters did and for players whose statistics were
// just restored. It runs once for every player ("achvmts_initial") and once more, as the connected
// run, after the first backend exchange of a connected player ("achvmts_fb_initial").
//
// A rebuilt count never goes below the stored one, and its pending steps rise only by what the
// rebuild raised it, so a second run never sends the same progress twice. With
// "achvmts_fb_initial_done" set (a restored player whose service already holds his steps) the
// counts are written without push markers or pending steps.

#include <functional>
#include <string>

class WeaponCollection;

class AchievementRebuild {
  public:
    AchievementRebuild() = delete;

    // Whether the stored flags let a rebuild run now.
    static bool Due();

    // The rebuild; nothing when not Due(). `weapons` tells which hero owns which weapon. Afterwards
    // the map's badge is refreshed, `push` runs, and after a connected run `upload` (the backup).
    static void Run(bool isFB, const WeaponCollection& weapons, const std::function<void()>& push,
                    const std::function<void()>& upload);

    // The log line for the backup's reply after a connected rebuild: "Saved" for a readable,
    // non-empty reply, else what went wrong ("error" from the exchange, or "data_error").
    static std::string BackupOutcome(const std::string& reply);
};
