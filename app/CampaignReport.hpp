#pragma once
// What a campaign run played: one row per mission (a mission played again after a loss keeps one
// row and counts its tries), the totals, and the freeze that ended the run, if one did. Written as
// JSON; tools/campaign_report.py draws the page with the plots from it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CampaignMissionRow {
    int mission = 0;  // 0 is survival
    std::string kind;
    std::string result;  // "won", "lost" (a wall in the difficulty), "waves" (survival)
    int tries = 0;
    int moves = 0;
    double gameSeconds = 0.0;
    std::int32_t goldBefore = 0;
    std::int32_t goldAfter = 0;
    std::int32_t cashBefore = 0;
    std::int32_t cashAfter = 0;
    int bobRank = 0;
    int bobHealthRank = 0;
    int wavesReached = 0;  // survival only
    std::vector<std::string> bought;
};

struct CampaignFreeze {
    std::string reason;
    int mission = 0;
    std::uint64_t frame = 0;
    std::string scene;
    std::string screenshot;
};

struct CampaignReport {
    std::uint64_t seed = 0;
    int from = 1;  // the first mission played: a run on stored progress starts after it
    int to = 260;
    std::vector<CampaignMissionRow> missions;
    std::optional<CampaignFreeze> freeze;
    std::uint64_t frames = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;

    int missionsWon() const;
    // Whether every mission of the range was won and nothing froze.
    bool climbed() const;
    // The report as JSON text; wall-clock figures are left out when `withWallClock` is false so that
    // two runs with one seed compare equal.
    std::string toJson(bool withWallClock = true) const;
    // Writes the JSON; false (with the reason) when the file cannot be written.
    bool write(const std::string& path, std::string* error) const;
};

}  // namespace app
