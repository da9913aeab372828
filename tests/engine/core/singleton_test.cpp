/*
 * Exercises singletons that are components on one shared holder object, found there or added on
 * first use. Enabling Manager asks for Music, and Music's awake asks back for Manager, so the
 * lookup is entered again before the first call has returned. Manager also caches itself in a
 * static reference that outlives tests and engines, which is why tests clear it with forget().
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"

namespace engine {
namespace {

// The game's pattern: a holder object made on first use, marked to survive scene loads, and
// singletons that are components on it, found or added by their Instance().
GameObject& holder() {
    // Works on the current engine, so a CurrentEngineScope must be in force when an Instance() has
    // to look up or add its component.
    World& world = Engine::current().world();
    if (GameObject* found = findObject(world, "_GameManager")) {
        return *found;
    }
    GameObject& made = world.createObject("_GameManager");
    made.setSurvivesSceneLoad(true);
    return made;
}

template <class T>
T& addMainComponent() {
    GameObject& main = holder();
    // Looking first is what ends the nested lookup: a component must be findable while its own
    // addComponent is still running, or a second one would be added.
    if (T* existing = main.getComponent<T>()) {
        return *existing;
    }
    return main.addComponent<T>();
}

class Music;

class Manager : public Component {
  public:
    static Manager& Instance() {
        if (Manager* cached = instance_.get()) {
            return *cached;
        }
        Manager& made = addMainComponent<Manager>();
        // Still empty while Manager is being enabled. The nested call from Music therefore goes
        // through the holder, finds the same component and stores it first; the outer call then
        // stores it again.
        instance_ = ComponentRef<Manager>(&made);
        return made;
    }
    static void forget() { instance_.reset(); }
    Music* music = nullptr;

  protected:
    void onEnable() override;

  private:
    static inline ComponentRef<Manager> instance_;
};

class Music : public Component {
  public:
    static Music& Instance() { return addMainComponent<Music>(); }
    Manager* manager = nullptr;

  protected:
    // Its own set-up asks for the manager, which is still inside its own enabling.
    void awake() override { manager = &Manager::Instance(); }
};

// Defined after Music because the call needs the complete type.
void Manager::onEnable() {
    music = &Music::Instance();
}

TEST(SingletonTest, NestedLookupDuringEnablingFindsTheOneBeingEnabled) {
    Engine engine;
    CurrentEngineScope scope(engine);
    Manager::forget();

    Manager& manager = Manager::Instance();
    GameObject& main = manager.gameObject();
    EXPECT_EQ(main.getComponents<Manager>().size(), 1u);
    EXPECT_EQ(main.getComponents<Music>().size(), 1u);
    ASSERT_NE(manager.music, nullptr);
    EXPECT_EQ(manager.music->manager, &manager);
    EXPECT_EQ(&Manager::Instance(), &manager);
    EXPECT_EQ(findObjectsWithTag(engine.world(), "Untagged").size(), 1u) << "one holder object";
    Manager::forget();
}

TEST(SingletonTest, CachedReferenceFromAnEndedEngineIsNotReused) {
    Manager* first = nullptr;
    {
        Engine engine;
        CurrentEngineScope scope(engine);
        first = &Manager::Instance();
    }
    Engine engine;
    CurrentEngineScope scope(engine);
    // The cache is deliberately left uncleared between the engines. Its get() must give null once
    // the first engine is gone, so that a new Manager is made in this one.
    Manager& second = Manager::Instance();
    EXPECT_EQ(&second.engine(), &engine);
    EXPECT_EQ(second.gameObject().getComponents<Manager>().size(), 1u);
    (void)first;
    Manager::forget();
}

}  // namespace
}  // namespace engine
