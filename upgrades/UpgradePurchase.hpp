#pragma once
// The purchase step every selling page of the map shares: the click sound, the wallet check with
// the shortfall message, the debit of the price's whole part with the map counter counting down,
// and the sound of a purchase that went through. Each page applies its own guards before paying
// and writes what was bought after.

#include <cstdint>
#include <string>

class UpgradePurchase {
  public:
    UpgradePurchase() = delete;

    enum class Currency { GOLD, CASH };

    // The map counters' speed.
    static constexpr std::int32_t kCounterSpeed = 10;

    // "gold" or "cash".
    static const char* Key(Currency currency);
    // The currency of a normal purchase of an item rank: cash for the top rank 5, else gold.
    static Currency OfItemRank(std::int32_t rank);

    // The map's buttonClick / weaponUpgrade / sliderSwipe / popupClose clips.
    static void PlayClick();
    static void PlayPurchased();
    static void PlaySwipe();
    static void PlayClose();

    // Pays `price` in `currency`: a price above the balance (compared as decimals) shows
    // "not_enough_money_msg" in the scene's message box and returns false with nothing written;
    // otherwise the balance loses the price's whole part, the map counter counts to the new
    // balance, and it returns true. A price that is not a number or below 0 is refused (logged).
    static bool Pay(Currency currency, float price);
    // The shortfall message alone.
    static void ShowShortfall();
};
