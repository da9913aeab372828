#pragma once
// One visit of the upgrade pages between missions, made the way a player makes it: open a page by
// its map button, bring each group of cards into view by its selector (a weapon icon, a wall page
// button), read the prices the page shows and buy the cheapest gold purchase that leaves the
// reserve, again while one is left, then close the page. On a hero page the health rank, the ranks
// of the weapons in the hero's hands and a stronger weapon for a hand (then equipped) are bought.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

class ShoppingTrip {
  public:
    struct Page {
        std::string open;                    // the map button that opens it
        std::string close;                   // its close button
        std::vector<std::string> selectors;  // buttons that bring a group of cards into view
        bool heroPage = false;
    };

    ShoppingTrip(std::vector<Page> pages, std::int32_t reserveGold);

    // The next button to tap, or none while a page opens and once the trip is over (`finished`).
    // `gold` is what the player holds.
    std::optional<std::string> next(engine::Engine& engine, std::int32_t gold);
    bool finished() const { return page_ >= pages_.size(); }
    // What was bought, as "<button> for <price>".
    const std::vector<std::string>& bought() const { return bought_; }

  private:
    enum class Step { Open, Shop, Close };
    struct Purchase {
        std::string button;
        std::int32_t price = 0;
        std::string equipButton;  // tapped after the purchase: a stronger weapon goes to the hero's hands
        std::int32_t goldBefore = 0;
    };
    std::optional<Purchase> cheapestPurchase(engine::Engine& engine, std::int32_t gold) const;
    void nextPage();

    std::vector<Page> pages_;
    std::int32_t reserve_;
    std::size_t page_ = 0;
    Step step_ = Step::Open;
    int group_ = -1;  // -1: the cards in view when the page opens; then one per selector
    int lookFrames_ = 0;
    int buysInGroup_ = 0;
    std::string pendingEquip_;
    Purchase last_;
    bool verifying_ = false;
    std::string steadyButton_;
    int steadyLooks_ = 0;
    int groupLooks_ = 0;
    std::vector<std::string> bought_;
};

}  // namespace app
