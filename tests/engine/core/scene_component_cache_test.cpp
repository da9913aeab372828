// The kept lookup answers as findComponent does while the scene holds at most one component of
// the type: across activity changes, destruction, a later arrival and another world.

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/core/scene_component_cache.hpp"

namespace engine {
namespace {

class Board : public Component {};

TEST(SceneComponentCache, AnswersAsTheSceneSearch) {
    Engine engine;
    CurrentEngineScope scope{engine};
    World& world = engine.world();
    SceneComponentCache<Board> cache;
    auto same = [&] {
        EXPECT_EQ(cache.find(world), findComponent<Board>(world));
        EXPECT_EQ(cache.find(world, Inactive::Include), findComponent<Board>(world, Inactive::Include));
    };

    same();  // none yet
    world.createObject("other").addComponent<Component>();
    same();
    GameObject& holder = world.createObject("holder");
    GameObject& object = world.createObject("board", &holder);
    Board& board = object.addComponent<Board>();
    EXPECT_EQ(cache.find(world), &board);  // arrived after a search that found none
    holder.setActive(false);
    same();
    EXPECT_EQ(cache.find(world), nullptr);
    holder.setActive(true);
    same();
    world.destroy(object);
    same();  // marked, not yet freed
    engine.runFrame(0.016f);
    same();
    EXPECT_EQ(cache.find(world), nullptr);

    Engine other;
    Board& elsewhere = other.world().createObject("board").addComponent<Board>();
    EXPECT_EQ(cache.find(other.world()), &elsewhere);
}

}  // namespace
}  // namespace engine
