/*
 * Keeps scene builders in a map sorted by name, so names() lists them in that order and
 * registering a name again replaces its builder. The registry owns what find() points to.
 */
#include "engine/core/scene_registry.hpp"

namespace engine {

void SceneRegistry::registerScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

const SceneBuilder* SceneRegistry::find(const std::string& name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> result;
    for (const auto& [name, builder] : builders_) {
        result.push_back(name);
    }
    return result;
}

}  // namespace engine
