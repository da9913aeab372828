#pragma once
// The material of an object's placeholder drawing: shader name, colour properties ("_TintColor",
// "_EmisColor"), render order and texture offset (engine/anim/material.hpp). Skeletal actors and
// particle systems on the same object read it each frame for their tint and render order; game
// code changes it for looks such as the battle's frozen shader.

#include <string>

#include "engine/anim/material.hpp"
#include "engine/core/component.hpp"

namespace engine {

class MaterialComponent final : public Component {
  public:
    explicit MaterialComponent(std::string shaderName = Material::kSpriteShader)
        : material_(std::move(shaderName)) {}
    explicit MaterialComponent(Material material) : material_(std::move(material)) {}

    Material& material() { return material_; }
    const Material& material() const { return material_; }

  private:
    Material material_;
};

// Colour of a placeholder after its material: each channel times the tint, plus the emission
// (clamped); alpha times the tint's alpha. Without a material, the colour unchanged.
Rgba applyMaterial(Rgba color, const Material* material);

}  // namespace engine
