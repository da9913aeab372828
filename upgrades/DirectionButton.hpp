#pragma once
// An arrow (NEXT, PREV) or a page button (NONE) of the wall page. A page button shows a one-time
// "new" badge on its first frame in a map scene when its wall opened since it was last seen, and
// clears that wall's flag as it shows it; arrows have no badge of their own. `disabled` greys the
// button and switches its click area off.

#include <cstdint>

#include "engine/core/component.hpp"

class NewItemMarker;

class DirectionButton : public engine::Component {
  public:
    enum class Direction : std::int32_t { NONE = 0, NEXT = 1, PREV = 2 };

    static constexpr float kMarkerBounceY = -44.0f;

    // The page it leads to.
    std::int32_t pageNumber = 0;
    // Shown while its page is in view.
    engine::ObjectHandle selected;
    Direction direction = Direction::NONE;
    engine::ComponentRef<NewItemMarker> newItem;
    // The badge step ran in this scene.
    bool directionButtonInit = false;

    void setDisabled(bool disabled);
    bool disabled() const { return disabled_; }

  protected:
    void update(float dtSeconds) override;
    void onDisable() override;

  private:
    bool disabled_ = false;
};
