#pragma once
// A sprite: a picture named in the asset manifest (drawn as its placeholder look) at the widget's
// size, tinted by the widget's colour, with a fill amount that shows part of it (health bars,
// gauges, radial loaders, tiles sliding in).
//
// A MaterialComponent on the same object (drawable.hpp, MaterialSource) also tints it by the
// material's colours, draws it at the material's render order once one was set (unless the widget
// has its own), and shows the texture offset as a light band across the sprite: an offset of u
// along x puts the band at the fraction u - floor(u) of its sweep from left to right (y: bottom to
// top); an offset of 0 shows none.

#include <string>

#include "engine/ui/widget.hpp"

namespace engine {

class Sprite : public Widget {
  public:
    // An empty name draws nothing.
    const std::string& spriteName() const { return spriteName_; }
    void setSpriteName(std::string name) { spriteName_ = std::move(name); }

    // Always within [0, 1]: values outside are clamped when set, NaN becomes 0.
    float fillAmount() const { return fill_.amount; }
    void setFillAmount(float amount);
    FillDirection fillDirection() const { return fill_.direction; }
    void setFillDirection(FillDirection direction) { fill_.direction = direction; }
    bool invertFill() const { return fill_.inverted; }
    void setInvertFill(bool inverted) { fill_.inverted = inverted; }

    // Sizes the widget to its picture's own pixel size (from the engine's manifest, see
    // widget_assets.hpp, or the given one; a name the manifest lacks gets its fallback look's size).
    void makePixelPerfect();
    void makePixelPerfect(const AssetManifest* manifest);

    static constexpr float kShineBandFraction = 0.25f;
    static constexpr float kShineAlpha = 0.5f;

  protected:
    void drawWidget(DrawList& list, const DrawContext& context, const DrawOrder& order) const override;

  private:
    void addShine(DrawList& list, const DrawContext& context, const DrawOrder& order,
                  const Material& material, float alpha) const;

    std::string spriteName_;
    Fill fill_;
};

}  // namespace engine
