#pragma once
// The live scene: owns every scene object, delivers the component lifecycle and destroys objects.
//
// Destroying: destroyNow() ends an object at once: onDisable then onDestroy of its components
// (this object first, then its subtree in order), its delayed calls, timed routines and tweens end,
// it leaves its parent, and every handle to it or its components reads empty. Its memory stays
// valid until the end of the frame, so a caller holding it during this frame does not crash.
// destroy() does the same in the end-of-frame phase, destroyAfter() in the first end-of-frame phase
// at or after the delay. A second destroy of the same object does nothing.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class Engine;

class World {
  public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return engine_; }

    // A new active object at the origin with scale 1, last child of `parent` (or last root).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);

    void destroyNow(GameObject& object);
    void destroy(GameObject& object);
    void destroyAfter(GameObject& object, float delaySeconds);
    // Ends one component at once (onDisable, onDestroy, its routines and calls); its object stays.
    void destroyComponentNow(Component& component);

    // Root objects in creation order (children hang below them); a copy, safe to walk while changing.
    std::vector<GameObject*> roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    // Components attached so far (it only grows): a search that found no component of a type holds
    // while this stays the same.
    std::uint64_t componentsAttached() const { return componentsAttached_; }

    // While a build is open (scene or template builders), added components are attached at once but
    // their awake and onEnable wait until the outermost build closes; then they run in the order
    // the components were added (awake, then onEnable, per component).
    class BuildScope {
      public:
        explicit BuildScope(World& world) : world_(world), exceptions_(std::uncaught_exceptions()) {
            ++world_.buildDepth_;
        }
        // May throw what an awake or onEnable step throws; when the build itself is unwinding, the
        // steps are skipped.
        ~BuildScope() noexcept(false) { world_.closeBuild(std::uncaught_exceptions() > exceptions_); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        World& world_;
        int exceptions_;
    };

    // Frame phases, called by the Engine in its frame order.
    void beginFrame();
    void runStarts();
    void runUpdates(float dtSeconds);
    void runLateUpdates(float dtSeconds);
    void runEndOfFrameDestroys();
    // Destroys every object not marked to survive scene loads; returns the surviving components
    // that were live before the load (the receivers of the after-load notice).
    std::vector<ComponentRef<Component>> unloadScene();
    void deliverSceneLoaded(const std::vector<ComponentRef<Component>>& receivers,
                            const std::string& sceneName);
    // Frees the memory of objects destroyed so far.
    void endFrame();

    // Removes everything without delivering any step (engine shutdown).
    void clearSilently();

    // Used by GameObject and Component.
    void attach(GameObject& object, std::unique_ptr<Component> component);
    void reconcileSubtree(GameObject& object, bool wasActive);
    void reconcile(Component& component);
    void reparent(GameObject& object, GameObject* newParent);
    void moveSibling(GameObject& object, std::size_t index);
    const std::shared_ptr<HandleRegistry>& registry() const { return registry_; }

  private:
    friend class GameObject;  // moves the activity epoch on
    void closeBuild(bool unwinding);
    void collectForDestroy(GameObject& object, std::vector<GameObject*>& out);
    void endOwnedWork(Component& component);
    void detach(GameObject& object);
    void dropDestroyedFromOrder();

    struct PendingDestroy {
        ObjectHandle target;
        double dueSeconds = 0.0;
    };

    Engine& engine_;
    std::shared_ptr<HandleRegistry> registry_ = std::make_shared<HandleRegistry>();
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    // Every live component in the order it was added: the order of the per-frame steps.
    std::vector<Component*> order_;
    std::vector<Component*> frameComponents_;
    std::vector<ComponentRef<Component>> pendingAwake_;
    int buildDepth_ = 0;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    bool orderDirty_ = false;
    // Components not started yet, in the order they were added (a subsequence of order_); the
    // first unstartedAtFrameStart_ of them were there when the frame began.
    std::vector<Component*> unstarted_;
    std::size_t unstartedAtFrameStart_ = 0;
    // Moves on whenever an object's own active flag or its parent changes: the objects' kept answers
    // to activeInHierarchy() hold while it stays.
    std::uint64_t activityEpoch_ = 1;
    std::uint64_t componentsAttached_ = 0;
};

}  // namespace engine
