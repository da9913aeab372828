#pragma once
// Relay on the top field: the end event of its wave animation ("InFieldWorking") calls OnFinish,
// which calls Finish. The controller binds Finish to the start of the wave's fight.

#include <functional>

#include "engine/core/component.hpp"

class CharactersArea : public engine::Component {
  public:
    std::function<void()> Finish;

    // Calls Finish; nothing without one.
    void OnFinish();

  protected:
    void awake() override;
};
