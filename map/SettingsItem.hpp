#pragma once
// The settings page's social-network entry: connect when the player keeps no connection, else
// disconnect. It redraws from "connect_facebook" on the frame after `initSettingsItem` is cleared.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"

class SettingsItem : public engine::Component {
  public:
    enum class ItemType : std::int32_t { CONNECT_FACEBOOK = 0, DISCONNECT_FACEBOOK = 1 };

    ItemType itemType = ItemType::CONNECT_FACEBOOK;
    engine::ComponentRef<engine::Label> title;
    engine::ComponentRef<engine::Label> desc;
    engine::ObjectHandle doneGo;
    bool initSettingsItem = true;

  protected:
    void update(float dtSeconds) override;
};
