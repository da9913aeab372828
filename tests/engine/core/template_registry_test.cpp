/*
 * Registers a template as a path with a builder function, then checks what an instance takes from
 * the builder and what instantiation sets itself. Tag, components and children come from the
 * builder; name, scale and position do not. Registering alone adds nothing to the world, and an
 * unknown path gives an invalid handle.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"

namespace engine {
namespace {

class Part : public Component {
  public:
    bool sawSibling = false;

  protected:
    // All parts of a template exist before any of them awakes.
    void awake() override { sawSibling = gameObject().search("Barrel") != nullptr; }
};

class TemplateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.templates().registerTemplate("Prefab/Monsters/Zombie", [](GameObject& root) {
            root.setTag("Monster");
            // Added before "Barrel" exists: if awake ran at once, the search would find nothing
            // and sawSibling would stay false.
            root.addComponent<Part>();
            // Not carried over to an instance, whose local scale is expected to be 1 on each axis.
            root.transform().setLocalScale({3.0f, 3.0f, 1.0f});
            GameObject& barrel = root.world().createObject("Barrel", &root);
            barrel.transform().setLocalPosition({5.0f, 0.0f, 0.0f});
        });
    }
    Engine engine;
    CurrentEngineScope scope{engine};
};

TEST_F(TemplateTest, TemplatesAreNotSceneObjects) {
    EXPECT_EQ(engine.world().objectCount(), 0u);
    EXPECT_EQ(findObjectsWithTag(engine.world(), "Monster", Inactive::Include).size(), 0u);
}

TEST_F(TemplateTest, InstanceIsNamedCloneScaledOneAndPlacedUnderItsParent) {
    GameObject& panel = engine.world().createObject("panel");
    // A parent scale other than 1 shows that the position and scale checked below are local
    // values, unaffected by the panel.
    panel.transform().setLocalScale({2.0f, 2.0f, 1.0f});
    const ObjectHandle handle = engine.instantiate("Prefab/Monsters/Zombie", &panel, {10.0f, 20.0f, -1.0f});
    GameObject* zombie = handle.get();
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->name(), "Zombie(Clone)");
    EXPECT_EQ(zombie->parent(), &panel);
    EXPECT_EQ(zombie->transform().localPosition(), Vec3(10.0f, 20.0f, -1.0f));
    EXPECT_EQ(zombie->transform().localScale(), Vec3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(zombie->tag(), "Monster");
    ASSERT_NE(zombie->getComponent<Part>(), nullptr);
    EXPECT_TRUE(zombie->getComponent<Part>()->sawSibling);
    EXPECT_EQ(findObjectsWithTag(engine.world(), "Monster").size(), 1u);
}

TEST_F(TemplateTest, UnknownTemplateGivesANullHandle) {
    EXPECT_FALSE(engine.instantiate("Prefab/Nothing").valid());
    EXPECT_EQ(engine.world().objectCount(), 0u);
}

TEST(TemplateNameTest, IsTheLastPathSegment) {
    // Takes the text after the last slash, or the whole path when it has none. Instances add
    // "(Clone)" to this name.
    EXPECT_EQ(TemplateRegistry::templateName("Prefab/UI/DamageLabel"), "DamageLabel");
    EXPECT_EQ(TemplateRegistry::templateName("Wall"), "Wall");
}

}  // namespace
}  // namespace engine
