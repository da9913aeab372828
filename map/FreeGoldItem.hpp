#pragma once
// One entry of the freebies page: a rewarded video for cash or gold, or one of four social pages
// that pay 300 gold once. An entry that has paid shows itself done and can no longer be pressed;
// it redraws on the frame after `initGoldItem` is cleared.

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"

class FreeGoldItem : public engine::Component {
  public:
    enum class ItemType : std::int32_t {
        WATCH_VIDEO_CASH = 0,
        WATCH_VIDEO_GOLD = 1,
        LIKE_TZ = 2,
        LIKE_VEL = 3,
        FOLLOW_TZ = 4,
        FOLLOW_VEL = 5
    };

    ItemType itemType = ItemType::WATCH_VIDEO_CASH;
    engine::ComponentRef<engine::Label> desc;
    engine::ObjectHandle awardGo;
    engine::ObjectHandle doneGo;
    bool initGoldItem = true;

    // The item's stored key: the lower-case type name ("like_tz").
    static std::string KeyOf(ItemType type);
    static bool IsSocialPage(ItemType type) {
        return type != ItemType::WATCH_VIDEO_CASH && type != ItemType::WATCH_VIDEO_GOLD;
    }
    bool IsDone() const;
    // Switches the item's click area on or off.
    void SetPressable(bool pressable);

  protected:
    void update(float dtSeconds) override;
};
