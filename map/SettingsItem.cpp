/*
 * Draws the entry from the stored connection flag once per request, then waits until a caller such
 * as StorePopup clears `initSettingsItem` again.
 */
#include "map/SettingsItem.hpp"

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/game_object.hpp"

void SettingsItem::update(float) {
    if (initSettingsItem) {
        return;
    }
    const bool connected = EncryptedPlayerPrefs::GetInt("connect_facebook", 0) == 1;
    if (engine::GameObject* done = doneGo.get()) {
        done->setActive(connected);
    }
    if (engine::Label* label = title.get()) {
        label->setText(
            PopupsContainer::LocalizedText(engine(), connected ? "disconnect_facebook" : "connect_facebook"));
    }
    if (engine::Label* label = desc.get()) {
        label->setText(
            PopupsContainer::LocalizedText(engine(), connected ? "your_data_backedup" : "backup_your_data"));
    }
    // StorePopup::OnSettingsItemClick branches on this type and not on the stored flag, so it has
    // to agree with the texts set above.
    itemType = connected ? ItemType::DISCONNECT_FACEBOOK : ItemType::CONNECT_FACEBOOK;
    initSettingsItem = true;
}
