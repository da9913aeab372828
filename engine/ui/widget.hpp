#pragma once
// The base of every drawn UI element (labels, sprites, texture widgets): an integer size placed by
// one of nine pivots on its object's origin, a depth, a colour whose alpha is the widget's alpha,
// and an optional render order of its own.
//
// Alpha: a widget's alpha multiplies the alpha of everything drawn in its object's subtree, so
// child widgets fade with their parent widget or panel (Panel). Alpha tweens drive it
// (AlphaProperty). The tint (colour without alpha) applies to the widget itself only.

#include <array>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/schedule/alpha_property.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/drawable.hpp"

namespace engine {

// A rectangle in a widget's local units (y up): its left, bottom corner and size.
struct LocalRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const LocalRect&) const = default;
};

class Widget : public Component, public Drawable, public DrawScope, public AlphaProperty {
  public:
    int width() const { return width_; }
    int height() const { return height_; }
    // Negative sizes become 0.
    void setWidth(int width);
    void setHeight(int height);
    void setSize(int width, int height) {
        setWidth(width);
        setHeight(height);
    }

    Pivot pivot() const { return pivot_; }
    void setPivot(Pivot pivot) { pivot_ = pivot; }
    // Drawing order among widgets of the same render order: higher depth is drawn over lower.
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    // A render order of the widget's own (e.g. 4000 for an effect), instead of its panel's band.
    std::optional<int> renderOrder() const { return renderOrder_; }
    void setRenderOrder(std::optional<int> renderOrder) { renderOrder_ = renderOrder; }

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    float alpha() const override { return color_.a; }
    void setAlpha(float alpha) override { color_.a = alpha; }

    // The widget's box in local units, placed by its pivot on the object's origin.
    LocalRect localRect() const;
    // The four corners in world units: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> worldCorners() const;
    // The draw-list key of this widget in a context.
    DrawOrder drawOrder(const DrawContext& context) const;

    void enterScope(DrawContext& context) const override;
    void collectDraw(DrawList& list, const DrawContext& context) const override;

  protected:
    // Adds the widget's entries; context.alpha already includes the widget's own alpha.
    virtual void drawWidget(DrawList& list, const DrawContext& context, const DrawOrder& order) const = 0;
    // The placement of the widget's box through the context's view.
    Placement placement(const DrawContext& context) const;

  private:
    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;
    int depth_ = 0;
    std::optional<int> renderOrder_;
    Color color_;
};

}  // namespace engine
