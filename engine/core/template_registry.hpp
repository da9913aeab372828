#pragma once
// Templates ("Prefab/..." paths): builder functions, never live objects, so scene queries never find
// them. Instantiating one makes a fresh object named "<last path segment>(Clone)" with scale 1 and
// lets the builder fill it; the components' awake and onEnable run after the builder returns.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class GameObject;
class World;

// Fills the new root object (already named and placed) with components and children.
using TemplateBuilder = std::function<void(GameObject& root)>;

class TemplateRegistry {
  public:
    void registerTemplate(std::string path, TemplateBuilder builder);
    bool has(const std::string& path) const { return builders_.contains(path); }

    // A new instance under `parent` (nullptr: a root) at `localPosition`, scale 1. An unknown path
    // is logged and gives a null handle.
    ObjectHandle instantiate(World& world, const std::string& path, GameObject* parent = nullptr,
                             Vec3 localPosition = {}) const;

    // "Prefab/Monsters/Zombie" -> "Zombie".
    static std::string_view templateName(std::string_view path);

  private:
    std::map<std::string, TemplateBuilder> builders_;
};

}  // namespace engine
