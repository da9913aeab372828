#pragma once
// Scene builders by name. A builder creates the scene's objects and components in the world; their
// awake and onEnable run after the builder returns (see World::BuildScope).

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class World;

using SceneBuilder = std::function<void(World& world)>;

class SceneRegistry {
  public:
    // Registers (or replaces) the builder of a scene.
    void registerScene(std::string name, SceneBuilder builder);
    bool has(const std::string& name) const { return builders_.contains(name); }
    // The builder, or nullptr when no scene has this name.
    const SceneBuilder* find(const std::string& name) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, SceneBuilder> builders_;
};

}  // namespace engine
