/*
 * Turns mission number, last result and gold into either no visit or a ShoppingTrip whose page
 * list, starting with Bob's, grows as the mission number reaches the opening thresholds.
 */
#include "app/SpendingPolicy.hpp"

#include <string>
#include <vector>

namespace app {
namespace {

// The missions at which the pages open to the player (the heroes join, strikes and walls arrive).
constexpr int kHunterJoins = 71;
constexpr int kCrashgirlJoins = 122;
constexpr int kStrikesOpen = 9;
constexpr int kWallsOpen = 40;
constexpr int kWeaponSlots = 8;
constexpr int kWalls = 5;

ShoppingTrip::Page heroPage(const char* open) {
    ShoppingTrip::Page page{open, "HeroPageCloseButton", {}, true};
    for (int slot = 1; slot <= kWeaponSlots; ++slot) {
        page.selectors.push_back("WeaponIcon" + std::to_string(slot));
    }
    return page;
}

}  // namespace

std::optional<ShoppingTrip> SpendingPolicy::tripBefore(int mission, bool afterLoss, std::int32_t gold) const {
    // Both cases need 150 + 400 = 550 gold, so 549 gives no trip even after a loss. With enough
    // gold a loss is sufficient; otherwise the mission must leave 1 when divided by 4, as 1, 5 and
    // 9 do.
    if (gold < kReserveGold + kWorthAVisit || (!afterLoss && mission % 4 != 1)) {
        return std::nullopt;
    }
    std::vector<ShoppingTrip::Page> pages{heroPage("BobButton")};
    if (mission >= kHunterJoins) {
        pages.push_back(heroPage("HunterButton"));
    }
    if (mission >= kCrashgirlJoins) {
        pages.push_back(heroPage("CrashgirlButton"));
    }
    if (mission >= kStrikesOpen) {
        pages.push_back({"BusButton", "BusPageCloseButton", {}, false});
    }
    if (mission >= kWallsOpen) {
        ShoppingTrip::Page walls{"WallButton", "WallPageCloseButton", {}, false};
        for (int wall = 1; wall <= kWalls; ++wall) {
            // Gives WallPage1Button to WallPage5Button, the names buildWallPage gives its page
            // buttons; a change in one place needs the same change in the other.
            walls.selectors.push_back("WallPage" + std::to_string(wall) + "Button");
        }
        pages.push_back(std::move(walls));
    }
    return ShoppingTrip(std::move(pages), kReserveGold);
}

}  // namespace app
