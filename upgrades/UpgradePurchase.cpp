/*
 * Takes payment for the map's selling pages and plays their sounds. A payment checks the price,
 * then the stored balance, and only then writes the store and moves the counter on screen, so a
 * refusal leaves both as they were. Scene objects are looked up through LevelManager at each call;
 * when one is absent, its sound, message or counter is skipped and the result of the payment stays
 * the same.
 */
#include "upgrades/UpgradePurchase.hpp"

#include <cmath>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/MapLevelData.hpp"
#include "core/MessagePopup.hpp"
#include "core/NumberLabel.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "map/MapUIElements.hpp"

namespace {

// The clip is named by a pointer to a member of MapLevelData, so one null check serves all the
// sounds.
void playMapClip(const std::string MapLevelData::*clip) {
    LevelManager& manager = LevelManager::Instance();
    if (const MapLevelData* sounds = manager.mapLevelData.get()) {
        manager.PlaySingleShot(sounds->*clip);
    }
}

NumberLabel* counterOf(UpgradePurchase::Currency currency) {
    MapUIElements* elements = LevelManager::Instance().mapUiElms.get();
    if (elements == nullptr) {
        return nullptr;
    }
    return currency == UpgradePurchase::Currency::GOLD ? elements->_goldLabel.get()
                                                       : elements->_cashLabel.get();
}

}  // namespace

const char* UpgradePurchase::Key(Currency currency) {
    return currency == Currency::GOLD ? "gold" : "cash";
}

UpgradePurchase::Currency UpgradePurchase::OfItemRank(std::int32_t rank) {
    return rank >= 5 ? Currency::CASH : Currency::GOLD;
}

void UpgradePurchase::PlayClick() {
    playMapClip(&MapLevelData::buttonClick);
}

void UpgradePurchase::PlayPurchased() {
    playMapClip(&MapLevelData::weaponUpgrade);
}

void UpgradePurchase::PlaySwipe() {
    playMapClip(&MapLevelData::sliderSwipe);
}

void UpgradePurchase::PlayClose() {
    playMapClip(&MapLevelData::popupClose);
}

void UpgradePurchase::ShowShortfall() {
    PopupsContainer* popups = LevelManager::Instance().popupContainer.get();
    MessagePopup* box = popups != nullptr ? popups->messagePopup.get() : nullptr;
    if (box == nullptr) {
        return;
    }
    if (engine::Label* message = box->message.get()) {
        message->setText(PopupsContainer::LocalizedText(box->engine(), "not_enough_money_msg"));
    }
    box->show(true);
}

bool UpgradePurchase::Pay(Currency currency, float price) {
    // NaN compares false with everything and would slip past the balance check below; a negative
    // price would add to the balance.
    if (std::isnan(price) || price < 0.0f) {
        engine::Log::error("UpgradePurchase: refused a price that is no amount");
        return false;
    }
    const std::int32_t balance = EncryptedPlayerPrefs::GetInt(Key(currency), 0);
    // Compared before the price is cut to its whole part: a balance of 12 is refused a price of
    // 12.5, while a balance of 13 pays 12 and keeps 1.
    if (price > static_cast<float>(balance)) {
        ShowShortfall();
        return false;
    }
    const std::int32_t left = balance - static_cast<std::int32_t>(price);
    EncryptedPlayerPrefs::SetInt(Key(currency), left);
    if (NumberLabel* counter = counterOf(currency)) {
        counter->setNumberTo(left, kCounterSpeed, "", false);
    }
    return true;
}
