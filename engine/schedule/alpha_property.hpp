#pragma once
// The opacity of something drawn, as alpha tweens see it. Widgets and renderers implement it next to
// Component; an alpha tween drives every AlphaProperty component on its target object.

namespace engine {

class AlphaProperty {
  public:
    virtual ~AlphaProperty() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

}  // namespace engine
