/*
 * Runs a chain of three small scenes through the scenario harness, frame by frame, and checks what
 * outlives each load. Splash's delayed call loads the menu, Menu's set-up makes the RunManager,
 * and Menu's routine loads the level. RunManager writes down the scene loads it is told of and
 * counts its own starts, so a second copy or a second start would show. The tests read the result
 * through scenario lookups and through RunManager::Instance().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/harness/scenario.hpp"

namespace engine {
namespace {

// A start-up chain in the shape the game uses: a splash scene that loads the menu 2 s after its
// start, a run-wide manager made on first use during the menu's set-up that survives every load,
// and a menu routine that moves on to the level a second later.

class RunManager : public Component {
  public:
    static RunManager& Instance() {
        // The static reference lasts longer than one test's world, so it is used only while get()
        // still yields a component; otherwise the current world is searched and the reference set
        // again.
        if (RunManager* cached = cached_.get()) {
            return *cached;
        }
        World& world = Engine::current().world();
        GameObject* holder = findObject(world, "_Holder");
        if (holder == nullptr) {
            holder = &world.createObject("_Holder");
            holder->setSurvivesSceneLoad(true);
        }
        RunManager* manager = holder->getComponent<RunManager>();
        if (manager == nullptr) {
            manager = &holder->addComponent<RunManager>();
        }
        cached_ = ComponentRef<RunManager>(manager);
        return *manager;
    }

    std::vector<std::string> notices;
    int starts = 0;

  protected:
    void start() override { ++starts; }
    void onSceneLoaded(const std::string& scene) override { notices.push_back(scene); }

  private:
    static inline ComponentRef<RunManager> cached_;
};

class Splash : public Component {
  protected:
    void start() override { invoke("LoadMenu", 2.0f, &Splash::LoadMenu); }
    void LoadMenu() { engine().loadScene("menu"); }
};

class Menu : public Component {
  public:
    float loadedAt = -1.0f;

  protected:
    // Called for its side effect alone. Making the manager here puts its birth inside the menu's
    // load, which is why its first notice is "level" and not "menu".
    void awake() override { RunManager::Instance(); }
    void start() override {
        loadedAt = engine().clock().time();
        startRoutine("GoToLevel", goToLevel());
    }

  private:
    Routine goToLevel() {
        co_await waitSeconds(1.0f);
        engine().loadScene("level");
    }
};

class StartupChainTest : public ::testing::Test {
  protected:
    // gtest builds a new fixture for each test, so every run registers its own scenes, and does so
    // before startScene() asks for one by name.
    void SetUp() override {
        scenes().registerScene("splash",
                               [](World& world) { world.createObject("Splash").addComponent<Splash>(); });
        scenes().registerScene("menu", [](World& world) { world.createObject("Menu").addComponent<Menu>(); });
        scenes().registerScene("level", [](World& world) { world.createObject("Board"); });
        scenario.startScene("splash");
    }
    SceneRegistry& scenes() { return scenario.engine().scenes(); }

    Scenario scenario;
};

TEST_F(StartupChainTest, SplashMenuLevelWithOneSurvivingManager) {
    ASSERT_TRUE(
        scenario.runUntil([&] { return scenario.engine().activeSceneName() == "menu"; }, 400, "menu"));
    // Started in frame 1 (1/64 s); due at 2 s + 1/64 s, which frame 129 reaches.
    EXPECT_EQ(scenario.framesRun(), 129);
    EXPECT_EQ(scenario.find("Splash"), nullptr);
    GameObject* holder = scenario.require("_Holder");
    ASSERT_NE(holder, nullptr);
    RunManager& manager = RunManager::Instance();
    EXPECT_TRUE(manager.notices.empty()) << "made by the menu's load: that load's notice is not its";

    ASSERT_TRUE(
        scenario.runUntil([&] { return scenario.engine().activeSceneName() == "level"; }, 400, "level"));
    EXPECT_EQ(scenario.find("Menu"), nullptr);
    EXPECT_EQ(manager.notices, std::vector<std::string>{"level"});
    EXPECT_EQ(&RunManager::Instance(), &manager);
    EXPECT_EQ(manager.starts, 1);
    EXPECT_EQ(holder->getComponents<RunManager>().size(), 1u);
    EXPECT_EQ(scenario.engine().routines().runningCount(), 0u) << "the menu's routine ended with the menu";
}

TEST_F(StartupChainTest, MenuRoutineWaitsItsSecondFromTheMenuStart) {
    scenario.runUntil([&] { return scenario.findComponent<Menu>() != nullptr; }, 400, "menu built");
    // loadedAt stays at -1 until Menu::start() has run, so one more frame is run after the
    // component is first found.
    scenario.runFrames(1);
    Menu* menu = scenario.findComponent<Menu>();
    ASSERT_NE(menu, nullptr);
    const float menuStart = menu->loadedAt;
    scenario.runUntil([&] { return scenario.engine().activeSceneName() == "level"; }, 400, "level");
    // At 1/64 s a frame, the routine's one second is 64 frames, a sum that floats hold exactly.
    EXPECT_FLOAT_EQ(scenario.clock().time() - menuStart, 1.0f);
}

}  // namespace
}  // namespace engine
