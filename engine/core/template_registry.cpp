/*
 * Maps template paths to builder functions and stamps out fresh objects from them. An instance is
 * created, filled and placed inside one build scope, so its components wake only once the scope
 * closes.
 */
#include "engine/core/template_registry.hpp"

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace engine {

void TemplateRegistry::registerTemplate(std::string path, TemplateBuilder builder) {
    // Registering a path again replaces its builder.
    builders_[std::move(path)] = std::move(builder);
}

std::string_view TemplateRegistry::templateName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    // A path without a slash is its own name, and one ending in a slash gives an empty name.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

ObjectHandle TemplateRegistry::instantiate(World& world, const std::string& path, GameObject* parent,
                                           Vec3 localPosition) const {
    auto it = builders_.find(path);
    if (it == builders_.end()) {
        logError() << "unknown template \"" << path << "\"";
        return {};
    }
    // Declared outside the scope because closing it runs awake steps, which may destroy the root;
    // the handle then reads empty.
    ObjectHandle handle;
    {
        World::BuildScope build(world);
        const std::string cloneName = std::string(templateName(path)) + "(Clone)";
        GameObject& root = world.createObject(cloneName, parent);
        handle = root.handle();
        it->second(root);
        root.setName(cloneName);
        // The builder may have moved its own parts; the instance's placement is the caller's.
        root.transform().setLocalPosition(localPosition);
        root.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    }
    return handle;
}

}  // namespace engine
