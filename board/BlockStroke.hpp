#pragma once
// A tile's selection outline: its sprite shows exactly while isPressed (set by the tile's touchDown
// and touchUp, which also switch the outline object on and off).

#include "engine/core/component.hpp"

class BlockStroke : public engine::Component {
  public:
    static constexpr int kRenderQueue = 3502;

    bool isPressed = false;

  protected:
    void start() override;
    void update(float dtSeconds) override;
};
