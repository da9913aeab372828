/*
 * Registers the battle screen's holder with the manager, and prepares the hatch on awake and the
 * two special-tile effects on start. Both effects are created far off to the side and given fixed
 * drawing orders.
 */
#include "battle/UIElements.hpp"

#include "core/LevelManager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/widget.hpp"

namespace {

constexpr engine::Vec3 kOutOfView{5000.0f, 0.0f, 0.0f};

void setRenderOrder(engine::GameObject& object, int order) {
    // Reaches only the widgets on the object itself, not those on its children.
    for (engine::Widget* widget : object.getComponents<engine::Widget>()) {
        widget->setRenderOrder(order);
    }
}

engine::ObjectHandle makeEffect(engine::Engine& engine, const std::string& prefab) {
    // An empty or unregistered name gives an empty handle, which start() then skips.
    if (prefab.empty() || !engine.templates().has(prefab)) {
        return {};
    }
    return engine.instantiate(prefab, nullptr, kOutOfView);
}

}  // namespace

void UIElements::RegisterWith(LevelManager& manager) {
    LevelManager::Keep(manager.uiElms, *this);
}

void UIElements::awake() {
    SceneHolder::awake();
    if (auto* hatch = _hatch.get()) {
        hatch->gameObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void UIElements::start() {
    orbCenter = makeEffect(engine(), orbCenterPrefab);
    if (engine::GameObject* orb = orbCenter.get()) {
        setRenderOrder(*orb, kOrbRenderOrder);
        for (engine::GameObject* trail : orb->children()) {
            // Inactive objects are included so that hidden trail parts get the order too;
            // returning true keeps the walk going.
            trail->visitSubtree(engine::Inactive::Include, [](engine::GameObject& object) {
                setRenderOrder(object, kOrbTrailRenderOrder);
                return true;
            });
        }
    }
    sparkCenter = makeEffect(engine(), sparkCenterPrefab);
    if (engine::GameObject* spark = sparkCenter.get()) {
        setRenderOrder(*spark, kSparkRenderOrder);
    }
}
