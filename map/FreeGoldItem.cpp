/*
 * Draws one freebie entry from its stored flag, once per request: update does nothing until
 * initGoldItem is cleared, then reads the flag, sets the press state and the texts, and raises
 * initGoldItem again. Nothing here writes the flag.
 */
#include "map/FreeGoldItem.hpp"

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/click_area.hpp"

std::string FreeGoldItem::KeyOf(ItemType type) {
    switch (type) {
        case ItemType::WATCH_VIDEO_CASH:
            return "watch_video_cash";
        case ItemType::WATCH_VIDEO_GOLD:
            return "watch_video_gold";
        case ItemType::LIKE_TZ:
            return "like_tz";
        case ItemType::LIKE_VEL:
            return "like_vel";
        case ItemType::FOLLOW_TZ:
            return "follow_tz";
        case ItemType::FOLLOW_VEL:
            return "follow_vel";
    }
    return {};
}

bool FreeGoldItem::IsDone() const {
    // A key that was not stored reads 0, so a new item is open; a stored value other than 1 also
    // counts as not done.
    return EncryptedPlayerPrefs::GetInt(KeyOf(itemType), 0) == 1;
}

void FreeGoldItem::SetPressable(bool pressable) {
    // Inactive children are searched too, so a click area on a switched-off object still gets its
    // state.
    if (engine::ClickArea* area =
            gameObject().getComponentInChildren<engine::ClickArea>(engine::Inactive::Include)) {
        area->setOn(pressable);
    }
}

void FreeGoldItem::update(float) {
    if (initGoldItem) {
        return;
    }
    if (IsDone()) {
        SetPressable(false);
        if (engine::GameObject* award = awardGo.get()) {
            award->setActive(false);
        }
        if (engine::GameObject* done = doneGo.get()) {
            done->setActive(true);
        }
        if (engine::Label* label = desc.get()) {
            label->setText(PopupsContainer::LocalizedText(engine(), "task_complete"));
        }
    } else {
        SetPressable(true);
        if (engine::Label* label = desc.get()) {
            label->setText(PopupsContainer::LocalizedText(
                engine(), itemType == ItemType::WATCH_VIDEO_CASH ? "get_free_dollars" : "get_free_gold"));
        }
    }
    initGoldItem = true;
}
