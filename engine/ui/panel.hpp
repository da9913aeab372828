#pragma once
// A panel groups a subtree for drawing: an alpha that everything below follows (fades of whole
// popups), an optional render-order band that lifts the subtree over other bands (popups, the
// battle's "drawAfter" layer over the actors), and optional clipping to a rectangle (scroll views).
//
// The clip rectangle is given in the panel's local units. By default it moves with the panel; a
// scroll view fixes it in the parent's space instead, so that moving the panel scrolls the content
// under a still window. A fixed rectangle sits as given at the panel's local position when the
// clipping (or the fixing, whichever came later) was set: place the panel before clipping it.

#include <optional>

#include "engine/core/component.hpp"
#include "engine/schedule/alpha_property.hpp"
#include "engine/ui/drawable.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

class Panel : public Component, public DrawScope, public AlphaProperty {
  public:
    float alpha() const override { return alpha_; }
    void setAlpha(float alpha) override { alpha_ = alpha; }

    std::optional<int> renderOrder() const { return renderOrder_; }
    // Widgets below draw at this render order (unless they set their own).
    void setRenderOrder(std::optional<int> renderOrder) { renderOrder_ = renderOrder; }

    bool clips() const { return clipSize_.has_value(); }
    // Clips the subtree to a size x height rectangle centred on `center` (local units).
    void setClipping(Vec2 center, Vec2 size);
    void clearClipping() { clipSize_.reset(); }
    // Keeps the clip rectangle where it is in the parent's space while the panel moves.
    void setClipFixedInParent(bool fixed);
    bool clipFixedInParent() const { return fixedAt_.has_value(); }
    // The clip rectangle in the panel's local units as it is now (it shifts when fixed in the parent
    // and the panel has moved); empty when the panel does not clip.
    std::optional<LocalRect> clipRect() const;
    // The visible rectangle's offset from its given centre (local units): minus the panel's movement
    // since the clip was fixed.
    Vec2 clipOffset() const;

    void enterScope(DrawContext& context) const override;

  private:
    float alpha_ = 1.0f;
    std::optional<int> renderOrder_;
    Vec2 clipCenter_;
    std::optional<Vec2> clipSize_;
    std::optional<Vec3> fixedAt_;
};

}  // namespace engine
