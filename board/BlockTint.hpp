#pragma once
// A tile overlay whose opacity the tile's animation drives: every frame the material's "_TintColor"
// takes `color` with the alpha `alpha`. BlockBlink (the target blink) and BlockFlash (the destroy
// flash) are the two overlays; they differ in their draw order.

#include "engine/core/component.hpp"
#include "engine/ui/color.hpp"

class BlockTint : public engine::Component {
  public:
    // Driven by the tile's animation.
    float alpha = 0.0f;
    // Taken from the material's "_TintColor" when the overlay starts.
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

  protected:
    explicit BlockTint(int renderQueue) : renderQueue_(renderQueue) {}
    void start() override;
    void update(float dtSeconds) override;

  private:
    int renderQueue_;
};

class BlockBlink : public BlockTint {
  public:
    static constexpr int kRenderQueue = 3505;
    BlockBlink() : BlockTint(kRenderQueue) {}
};

class BlockFlash : public BlockTint {
  public:
    static constexpr int kRenderQueue = 4000;
    BlockFlash() : BlockTint(kRenderQueue) {}
};
