#pragma once
// The material of an object's placeholder drawing: shader name, colour properties ("_TintColor",
// "_EmisColor"), render order and texture offset (engine/anim/material.hpp). Skeletal actors,
// particle systems and sprites on the same object read it each frame for their tint and render
// order (sprites also show the texture offset as a moving shine); game code changes it for looks
// such as the battle's frozen shader.

#include <string>

#include "engine/anim/material.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/drawable.hpp"

namespace engine {

class MaterialComponent final : public Component, public MaterialSource {
  public:
    explicit MaterialComponent(std::string shaderName = Material::kSpriteShader)
        : material_(std::move(shaderName)) {}
    explicit MaterialComponent(Material material) : material_(std::move(material)) {}

    Material& material() { return material_; }
    const Material& material() const { return material_; }
    const Material& drawMaterial() const override { return material_; }

  private:
    Material material_;
};

}  // namespace engine
