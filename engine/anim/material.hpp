#pragma once
// A material of the placeholder drawing: a shader name, named colour properties ("_TintColor",
// "_EmisColor" ...), a render order (renderQueue: higher draws later, on top) and a main texture
// offset. The drawing multiplies a thing's placeholder colour by tint() and adds emission() when
// the shader is not the standard one (kSkeletonShader / kSpriteShader).

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/asset_manifest.hpp"

namespace engine {

// A colour with channels in 0..1 (values outside are kept; the 8-bit form clamps them).
struct MaterialColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static MaterialColor fromRgba(Rgba color);
    // Each channel clamped to 0..1, times 255, rounded to nearest.
    Rgba toRgba() const;
    bool operator==(const MaterialColor&) const = default;
};

class Material {
  public:
    // The standard shaders of skeletal actors and of sprites and effects.
    static constexpr const char* kSkeletonShader = "Skeleton";
    static constexpr const char* kSpriteShader = "Sprite";
    // The render order of a material nobody has set one for (the transparent range).
    static constexpr int kDefaultRenderQueue = 3000;

    Material() = default;
    explicit Material(std::string shaderName) : shader_(std::move(shaderName)) {}

    const std::string& shaderName() const { return shader_; }
    // Changing the shader keeps the render order, the colours and the texture offset, so an order
    // set at spawn survives a later change of look (frozen, burnt).
    void setShader(std::string shaderName) { shader_ = std::move(shaderName); }
    bool usesStandardShader() const { return shader_ == kSkeletonShader || shader_ == kSpriteShader; }

    void setColor(const std::string& property, MaterialColor color) { colors_[property] = color; }
    void setColor(const std::string& property, Rgba color) {
        setColor(property, MaterialColor::fromRgba(color));
    }
    bool hasColor(const std::string& property) const { return colors_.count(property) != 0; }
    // None when the property was never set.
    std::optional<MaterialColor> color(const std::string& property) const;
    MaterialColor colorOr(const std::string& property, MaterialColor fallback) const {
        return color(property).value_or(fallback);
    }

    // "_TintColor", white when unset.
    MaterialColor tint() const { return colorOr("_TintColor", MaterialColor{}); }
    // "_EmisColor" while a non-standard shader is in use, else black (no emission).
    MaterialColor emission() const;

    void setRenderQueue(int order) {
        renderQueue_ = order;
        renderQueueSet_ = true;
    }
    int renderQueue() const { return renderQueue_; }
    // Whether someone set the render order (widgets keep their panel's band otherwise).
    bool hasRenderQueue() const { return renderQueueSet_; }

    void setTextureOffset(float x, float y) {
        offsetX_ = x;
        offsetY_ = y;
    }
    float textureOffsetX() const { return offsetX_; }
    float textureOffsetY() const { return offsetY_; }

  private:
    std::string shader_ = kSpriteShader;
    std::map<std::string, MaterialColor> colors_;
    int renderQueue_ = kDefaultRenderQueue;
    bool renderQueueSet_ = false;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
};

// Colour of a placeholder after its material: each channel times the tint, plus the emission
// (clamped); alpha times the tint's alpha. Without a material, the colour unchanged.
Rgba applyMaterial(Rgba color, const Material* material);

}  // namespace engine
