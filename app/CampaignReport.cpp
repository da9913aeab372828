/*
 * Turns the rows and totals gathered during a campaign run into a verdict and a JSON file. The win
 * count feeds the climbed verdict, both go into the JSON totals, and writing saves that JSON to
 * disk. Nothing here changes the report, so it can be serialised repeatedly.
 */
#include "app/CampaignReport.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace app {

int CampaignReport::missionsWon() const {
    int won = 0;
    for (const CampaignMissionRow& row : missions) {
        // Survival rows carry mission 0, so they never count as wins.
        won += row.mission > 0 && row.result == "won" ? 1 : 0;
    }
    return won;
}

bool CampaignReport::climbed() const {
    // Missions 5 to 7 need 3 wins; an empty range such as 5 to 4 clamps to 0 and counts as climbed
    // unless the run froze.
    return !freeze && missionsWon() == std::max(0, to - from + 1);
}

std::string CampaignReport::toJson(bool withWallClock) const {
    nlohmann::ordered_json out;
    out["seed"] = seed;
    out["from"] = from;
    out["to"] = to;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    int tries = 0;
    int moves = 0;
    for (const CampaignMissionRow& row : missions) {
        // Survival rows add to these sums too, though not to missionsWon.
        tries += row.tries;
        moves += row.moves;
        nlohmann::ordered_json r;
        r["mission"] = row.mission;
        r["kind"] = row.kind;
        r["result"] = row.result;
        r["tries"] = row.tries;
        r["moves"] = row.moves;
        r["gameSeconds"] = row.gameSeconds;
        r["goldBefore"] = row.goldBefore;
        r["goldAfter"] = row.goldAfter;
        r["cashBefore"] = row.cashBefore;
        r["cashAfter"] = row.cashAfter;
        r["bobRank"] = row.bobRank;
        r["bobHealthRank"] = row.bobHealthRank;
        if (row.mission == 0) {
            r["wavesReached"] = row.wavesReached;
        }
        r["bought"] = row.bought;
        rows.push_back(std::move(r));
    }
    out["missions"] = std::move(rows);
    nlohmann::ordered_json totals;
    totals["missionsWon"] = missionsWon();
    totals["tries"] = tries;
    totals["moves"] = moves;
    totals["frames"] = frames;
    totals["gameSeconds"] = gameSeconds;
    // Wall time differs between replays of one seed, so it can be left out to keep reports
    // comparable.
    if (withWallClock) {
        totals["wallSeconds"] = wallSeconds;
    }
    totals["climbed"] = climbed();
    out["totals"] = std::move(totals);
    if (freeze) {
        // Each inner pair starts with a string, so the library builds an object rather than an
        // array.
        out["freeze"] = {{"reason", freeze->reason},
                         {"mission", freeze->mission},
                         {"frame", freeze->frame},
                         {"scene", freeze->scene},
                         {"screenshot", freeze->screenshot}};
    }
    // Hostile texts never reach the report (names come from the game), but replace rather than throw.
    return out.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Replaces any existing file at the path; `error` may be null and is set only on failure.
bool CampaignReport::write(const std::string& path, std::string* error) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        if (error != nullptr) {
            *error = "cannot open " + path + " for writing";
        }
        return false;
    }
    file << toJson() << '\n';
    if (!file) {
        if (error != nullptr) {
            *error = "cannot write " + path;
        }
        return false;
    }
    return true;
}

}  // namespace app
