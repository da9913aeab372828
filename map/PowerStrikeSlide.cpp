/*
 * Draws one power strike's card from the player's store and handles its buttons. startInit is the
 * request to draw: update redraws once when it is set and then clears it. What is unlocked follows
 * from the chain position of "power_strike", while rank and charge come from keys built on the
 * strike's lower-case name. A gold charge is completed here, whereas a placement video's result is
 * handed to the slider page, which has been told beforehand which strike it is for.
 */
#include "map/PowerStrikeSlide.hpp"

#include <algorithm>
#include <string>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/localization/text_format.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/sprite.hpp"
#include "map/MapClips.hpp"
#include "map/MapServices.hpp"
#include "map/MapVideos.hpp"
#include "map/SliderPage.hpp"

namespace {
constexpr const char* kBusZone = "BusCharge";

int chainIndex(const std::string& strike) {
    static const char* const chain[] = {"minigun", "medkit", "flamethrower", "icethrower", "launcher"};
    for (int i = 0; i < 5; ++i) {
        if (strike == chain[i]) {
            return i;
        }
    }
    // A name outside the chain counts as the minigun's position, so an unknown stored value keeps
    // the later strikes locked.
    return 0;
}

const PowerStrikeCollection::PowerStrikeContainer* recordOf(PowerStrikeName strike) {
    return LevelManager::Instance().psCollection.GetPowerStrikeByName(EnumName(strike));
}

void setActive(engine::ObjectHandle& handle, bool shown) {
    if (engine::GameObject* object = handle.get()) {
        object->setActive(shown);
    }
}

std::string decimal(float value) {
    return engine::placeholderText(value);
}
}  // namespace

bool PowerStrikeSlide::IsUnlocked(PowerStrikeName strike, const std::string& furthest) {
    if (strike == PowerStrikeName::MINIGUN) {
        return true;
    }
    // With "icethrower" stored (index 3), medkit (1) and flamethrower (2) are unlocked and
    // launcher (4) is not.
    return chainIndex(furthest) >= chainIndex(EnumLowerName(strike));
}

std::int32_t PowerStrikeSlide::ChargeRank(std::int32_t storedRank) {
    // An unlocked strike can lack a stored rank, which reads as 0; it is then shown and priced at
    // rank 1. A stored 7 would come out as 5.
    return std::clamp(storedRank, 1, 5);
}

void PowerStrikeSlide::update(float) {
    if (!startInit) {
        return;
    }
    Redraw();
    startInit = false;
}

// Switches the object above the label rather than the label itself, so whatever else hangs under
// that parent appears and disappears with it.
void PowerStrikeSlide::SetParentShown(engine::Label* label, bool shown) {
    if (label != nullptr) {
        if (engine::GameObject* parent = label->gameObject().parent()) {
            parent->setActive(shown);
        }
    }
}

void PowerStrikeSlide::HandInfo(std::int32_t rank, bool withRank) {
    if (engine::GameObject* holder = infoPopup.get()) {
        MapServices::ShowStrikeTable(*holder, _name, rank, withRank);
    }
}

void PowerStrikeSlide::Redraw() {
    const std::string furthest = EncryptedPlayerPrefs::GetString("power_strike", "minigun");
    const std::string name = EnumLowerName(_name);
    SliderPage* page = busPage.get();
    engine::GameObject* bus = page != nullptr ? page->_bus.get() : nullptr;
    const bool minigun = _name == PowerStrikeName::MINIGUN;
    // A locked card gets its opening mission, the table without a rank and a hidden bus part, then
    // returns before the rank and charge parts are touched. A missing rank 1 record shows 0 as the
    // mission.
    if (!IsUnlocked(_name, furthest)) {
        const auto* record = recordOf(_name);
        const auto* first = record != nullptr ? record->GetRankById(1) : nullptr;
        if (engine::Label* locked = opensAtMissionLabel.get()) {
            locked->setText(
                engine::formatPlaceholders(PopupsContainer::LocalizedText(engine(), "available_on_day"),
                                           {std::to_string(first != nullptr ? first->OpenAtMission : 0)}));
            SetParentShown(locked, true);
        }
        HandInfo(0, false);
        if (bus != nullptr) {
            MapServices::ShowBusPart(*bus, _name, false);
        }
        return;
    }
    const std::int32_t stored = EncryptedPlayerPrefs::GetInt(name + "_rank", 0);
    const std::int32_t rank = ChargeRank(stored);
    if (rank != stored) {
        engine::logWarning() << name << " is unlocked at rank " << stored << ": shown at rank " << rank;
    }
    const bool charged = EncryptedPlayerPrefs::GetInt(name + "_charged", 0) == 1;
    if (engine::Label* label = rankLabel.get()) {
        label->setText(std::to_string(rank));
        // The minigun cannot be locked, so the parts that differ between a locked and an open card
        // are not switched for it, here or further down.
        if (!minigun) {
            SetParentShown(label, true);
        }
    }
    HandInfo(rank, true);
    if (!minigun) {
        setActive(chargeVideoGo, true);
    }
    const auto* record = recordOf(_name);
    const auto* rankRecord = record != nullptr ? record->GetRankById(rank) : nullptr;
    if (charged) {
        setActive(chargedGo, true);
        SetParentShown(chargePriceLabel.get(), false);
        setChargeVideoButtonState(false);
    } else {
        setActive(chargedGo, false);
        if (engine::Label* price = chargePriceLabel.get()) {
            // A missing rank record shows a price of 0, but OnButtonChargeClick refuses the charge
            // in that case.
            price->setText(decimal(rankRecord != nullptr ? rankRecord->BuyForMission : 0.0f));
        }
        SetParentShown(chargePriceLabel.get(), true);
        // Without a page there is no word on videos, and the button counts as not available.
        setChargeVideoButtonState(page != nullptr && page->isVideoAvailable);
    }
    if (!minigun) {
        if (bus != nullptr) {
            MapServices::ShowBusPart(*bus, _name, true);
        }
        SetParentShown(opensAtMissionLabel.get(), false);
    }
}

void PowerStrikeSlide::setChargeVideoButtonState(bool available) {
    engine::GameObject* button = chargeVideoGo.get();
    if (button == nullptr) {
        return;
    }
    if (engine::ClickArea* area = button->getComponent<engine::ClickArea>()) {
        area->setOn(available);
    }
    // Inactive children are searched too, so the caption and the tint are also set on parts that
    // are hidden at the moment.
    if (engine::Label* caption = button->getComponentInChildren<engine::Label>(engine::Inactive::Include)) {
        caption->setText(
            PopupsContainer::LocalizedText(engine(), available ? "charge_free" : "not_available"));
    }
    const engine::Color tint =
        available ? engine::Color::fromBytes(87, 144, 244, 255) : engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    for (engine::Sprite* sprite :
         button->getComponentsInChildren<engine::Sprite>(engine::Inactive::Include)) {
        // Only sprites on objects named "Bg" take the tint; renaming that object in the layout
        // would leave the button's colour unchanged.
        if (sprite->gameObject().name() == "Bg") {
            sprite->setColor(tint);
        }
    }
}

void PowerStrikeSlide::OnButtonChargeClick() {
    PlayMapClip(&MapLevelData::buttonClick);
    const std::string name = EnumLowerName(_name);
    const std::int32_t stored = EncryptedPlayerPrefs::GetInt(name + "_rank", 0);
    // These tests and the price lookup come before the payment, so no gold is taken here for a
    // locked or already charged strike.
    if (!IsUnlocked(_name, EncryptedPlayerPrefs::GetString("power_strike", "minigun")) ||
        EncryptedPlayerPrefs::GetInt(name + "_charged", 0) == 1) {
        return;
    }
    const auto* record = recordOf(_name);
    const auto* rankRecord = record != nullptr ? record->GetRankById(ChargeRank(stored)) : nullptr;
    if (rankRecord == nullptr) {
        engine::logWarning() << "no charge price for " << name;
        return;
    }
    // A refused payment leaves the store and the card as they were.
    if (!MapServices::Pay(MapServices::Currency::GOLD, rankRecord->BuyForMission)) {
        return;
    }
    EncryptedPlayerPrefs::SetInt(name + "_charged", 1);
    // Leaves the new state of the buttons to the next update; the table is handed over at once.
    startInit = true;
    HandInfo(ChargeRank(stored), true);
}

void PowerStrikeSlide::OnButtonChargeVideoClick() {
    PlayMapClip(&MapLevelData::buttonClick);
    const std::string name = EnumLowerName(_name);
    // The same checks as the gold charge: an unlocked strike that is not charged yet.
    if (!IsUnlocked(_name, EncryptedPlayerPrefs::GetString("power_strike", "minigun")) ||
        EncryptedPlayerPrefs::GetInt(name + "_charged", 0) == 1) {
        return;
    }
    SliderPage* page = busPage.get();
    if (page == nullptr) {
        return;
    }
    // Must be set before the show: the callback carries only the outcome, so the page has to know
    // already which strike the video is for.
    page->currentPower = _name;
    // The callback gets a copy of the reference, not a pointer, because the page may be gone when
    // the video ends; get then gives null and the result is dropped.
    auto pageRef = busPage;
    MapVideos::Show(kBusZone, ref(), [pageRef](const std::string& result) {
        if (SliderPage* live = pageRef.get()) {
            live->OnPlacementVideoResult(result);
        }
    });
}

void PowerStrikeSlide::OnButtonInfoClick() {
    PlayMapClip(&MapLevelData::buttonClick);
    engine::GameObject* holder = infoPopup.get();
    PopupsContainer* popups = PopupsContainer::OfScene(world());
    SliderPopup* briefing = popups != nullptr ? popups->sliderPopup.get() : nullptr;
    if (holder == nullptr || briefing == nullptr) {
        return;
    }
    // The table is moved out of the slide and placed at the briefing's origin while it is open.
    // OnInfoPopupCloseClick undoes the change of parent.
    holder->setParent(&briefing->gameObject());
    holder->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    PopupsContainer::OpenPopup(*holder);
}

void PowerStrikeSlide::OnInfoPopupCloseClick() {
    PlayMapClip(&MapLevelData::popupClose);
    engine::GameObject* holder = infoPopup.get();
    if (holder == nullptr) {
        return;
    }
    PopupsContainer::ClosePopup(*holder);
    // Gives the table back to its slide. infoPopup is a handle to the object itself, so HandInfo
    // reaches it under either parent.
    holder->setParent(&gameObject());
}
