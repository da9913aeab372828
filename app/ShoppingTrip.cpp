#include "app/ShoppingTrip.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/screen_point.hpp"
#include "engine/ui/sprite.hpp"

namespace app {
namespace {

// Frames a page may take to show its close button (its open tween) before it is given up.
constexpr int kOpenPatienceFrames = 180;
// Purchases made in one group of cards at most, so that a button that buys nothing cannot loop.
constexpr int kBuysPerGroup = 6;
constexpr std::string_view kBuySuffix = "UpgradeButton";
// Looks a purchase must stay in view before it is made (a page may still slide its cards), and
// looks a group of cards is given after its selector before the next.
constexpr int kSteadyLooks = 20;
constexpr int kGroupLooks = 45;

bool endsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

engine::Button* shownButton(engine::Engine& engine, const std::string& name) {
    for (engine::Button* button : engine::findComponents<engine::Button>(engine.world())) {
        if (button->gameObject().name() == name && button->isActiveAndEnabled() && button->isEnabled() &&
            engine::screenPointOfClickArea(engine.world(), button->gameObject())) {
            return button;
        }
    }
    return nullptr;
}

// The price the button's label shows ("1 200" reads 1200); none when it shows no number.
std::optional<std::int32_t> shownPrice(const engine::GameObject& button) {
    const std::string base = button.name().substr(0, button.name().size() - std::string("Button").size());
    const engine::GameObject* priceObject = button.childNamed(base + "Price");
    const engine::Label* label =
        priceObject != nullptr ? priceObject->getComponent<engine::Label>() : nullptr;
    if (label == nullptr || !priceObject->activeInHierarchy()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    bool digits = false;
    for (char c : label->text()) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            digits = true;
            if (value > 1'000'000'000) {
                return std::nullopt;
            }
        }
    }
    return digits ? std::optional<std::int32_t>(static_cast<std::int32_t>(value)) : std::nullopt;
}

bool paidInGold(const engine::GameObject& button) {
    const auto* sprite = button.getComponent<engine::Sprite>();
    return sprite != nullptr && sprite->spriteName() == "goldButton";
}

// Weapon cards sit in slots 1..8, stronger weapons in later slots; slots 1..5 and 6..8 are the two
// hands of a hero who carries two weapons.
constexpr std::string_view kCardPrefix = "WeaponCard";
constexpr int kFirstOffHandSlot = 6;

int slotOf(const engine::GameObject& card) {
    const std::string& name = card.name();
    if (name.rfind(kCardPrefix, 0) != 0 || name.size() != kCardPrefix.size() + 1) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '8' ? digit - '0' : 0;
}

bool showsEquipped(const engine::GameObject& card) {
    const engine::GameObject* equipped = card.childNamed(card.name() + "Equipped");
    return equipped != nullptr && equipped->activeInHierarchy();
}

// A weapon card is worth a purchase when its weapon is in the hero's hands, or when it is a
// stronger weapon (a later slot) than the one in the same hand: then it is equipped once bought.
bool worthOnHeroPage(const engine::GameObject& button, bool* equipAfter) {
    *equipAfter = false;
    const engine::GameObject* card = button.parent();
    const int slot = card != nullptr ? slotOf(*card) : 0;
    if (slot == 0) {
        return true;  // the health rank
    }
    if (showsEquipped(*card)) {
        return true;
    }
    const engine::GameObject* list = card->parent();
    if (list == nullptr) {
        return false;
    }
    const bool offHand = slot >= kFirstOffHandSlot;
    for (const engine::GameObject* other : list->children()) {
        const int otherSlot = slotOf(*other);
        if (otherSlot > 0 && (otherSlot >= kFirstOffHandSlot) == offHand && showsEquipped(*other)) {
            *equipAfter = slot > otherSlot;
            return *equipAfter;
        }
    }
    return false;
}

}  // namespace

ShoppingTrip::ShoppingTrip(std::vector<Page> pages, std::int32_t reserveGold)
    : pages_(std::move(pages)), reserve_(reserveGold) {}

void ShoppingTrip::nextPage() {
    ++page_;
    step_ = Step::Open;
    group_ = -1;
    lookFrames_ = 0;
    buysInGroup_ = 0;
}

std::optional<ShoppingTrip::Purchase> ShoppingTrip::cheapestPurchase(engine::Engine& engine,
                                                                     std::int32_t gold) const {
    const Page& page = pages_[page_];
    std::optional<Purchase> best;
    for (engine::Button* button : engine::findComponents<engine::Button>(engine.world())) {
        const engine::GameObject& object = button->gameObject();
        bool equipAfter = false;
        if (!endsWith(object.name(), kBuySuffix) || !button->isActiveAndEnabled() || !button->isEnabled() ||
            !paidInGold(object) || (page.heroPage && !worthOnHeroPage(object, &equipAfter)) ||
            !engine::screenPointOfClickArea(engine.world(), object)) {
            continue;
        }
        const std::optional<std::int32_t> price = shownPrice(object);
        if (!price || *price <= 0 || gold - *price < reserve_) {
            continue;
        }
        if (!best || *price < best->price) {
            best = Purchase{object.name(), *price, ""};
            if (equipAfter && object.parent() != nullptr) {
                best->equipButton = object.parent()->name() + "EquipButton";
            }
        }
    }
    return best;
}

std::optional<std::string> ShoppingTrip::next(engine::Engine& engine, std::int32_t gold) {
    while (page_ < pages_.size()) {
        const Page& page = pages_[page_];
        switch (step_) {
            case Step::Open:
                if (shownButton(engine, page.close) != nullptr) {
                    step_ = Step::Shop;
                    continue;
                }
                if (++lookFrames_ > kOpenPatienceFrames ||
                    (lookFrames_ == 1 && !shownButton(engine, page.open))) {
                    nextPage();  // not open to this player yet
                    continue;
                }
                if (lookFrames_ == 1) {
                    return page.open;
                }
                return std::nullopt;  // the page is opening
            case Step::Shop:
                if (!pendingEquip_.empty()) {
                    const std::string equip = std::move(pendingEquip_);
                    pendingEquip_.clear();
                    if (shownButton(engine, equip) != nullptr) {
                        return equip;
                    }
                }
                if (verifying_) {
                    // A purchase that took changes its card; one whose card still offers the same
                    // price did not happen (the tap missed a card that slid away).
                    verifying_ = false;
                    engine::Button* again = shownButton(engine, last_.button);
                    const std::optional<std::int32_t> price =
                        again != nullptr ? shownPrice(again->gameObject()) : std::nullopt;
                    if (price && *price == last_.price && gold >= last_.goldBefore) {
                        bought_.pop_back();
                        pendingEquip_.clear();
                    }
                }
                if (buysInGroup_ < kBuysPerGroup) {
                    if (std::optional<Purchase> buy = cheapestPurchase(engine, gold)) {
                        steadyLooks_ = buy->button == steadyButton_ ? steadyLooks_ + 1 : 1;
                        steadyButton_ = buy->button;
                        if (steadyLooks_ < kSteadyLooks) {
                            return std::nullopt;
                        }
                        steadyLooks_ = 0;
                        ++buysInGroup_;
                        bought_.push_back(buy->button + " for " + std::to_string(buy->price));
                        pendingEquip_ = buy->equipButton;
                        last_ = *buy;
                        last_.goldBefore = gold;
                        verifying_ = true;
                        groupLooks_ = 0;
                        return buy->button;
                    }
                }
                steadyLooks_ = 0;
                if (group_ >= 0 && ++groupLooks_ < kGroupLooks) {
                    return std::nullopt;  // the selected cards are still sliding into view
                }
                groupLooks_ = 0;
                // The next group of cards, by its selector.
                while (++group_ < static_cast<int>(page.selectors.size())) {
                    buysInGroup_ = 0;
                    if (shownButton(engine, page.selectors[static_cast<std::size_t>(group_)]) != nullptr) {
                        return page.selectors[static_cast<std::size_t>(group_)];
                    }
                }
                step_ = Step::Close;
                continue;
            case Step::Close:
                if (shownButton(engine, page.close) != nullptr) {
                    const std::string close = page.close;
                    nextPage();
                    return close;
                }
                nextPage();
                continue;
        }
    }
    return std::nullopt;
}

}  // namespace app
