#pragma once
// A tile's shine overlay: when it starts the tile's animation controller plays "blockShine" on its
// second layer; every frame the material's texture offset follows `uv`, which that animation drives.

#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"

class BlockShine : public engine::Component {
  public:
    static constexpr int kRenderQueue = 3504;

    engine::Vec2 uv;

  protected:
    void start() override;
    void update(float dtSeconds) override;
};
