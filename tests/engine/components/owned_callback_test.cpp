/*
 * Checks that a callback tied to an owning component runs only while that owner exists, and that
 * the stored action may be swapped or cleared from inside its own run. The fixture keeps one
 * holder component in a small world, and the boolean result of a call tells whether an action ran.
 */
#include "engine/components/owned_callback.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {
namespace {

class Holder : public Component {};

class OwnedCallbackTest : public ::testing::Test {
  protected:
    Engine engine;
    CurrentEngineScope scope{engine};
    World& world = engine.world();
    GameObject& object = world.createObject("holder");
    Holder& holder = object.addComponent<Holder>();
};

TEST_F(OwnedCallbackTest, RunsWhileItsOwnerLivesAndNeverAfter) {
    OwnedCallback<int> callback;
    std::vector<int> seen;
    EXPECT_FALSE(callback(1));
    callback.set(holder.ref(), [&](int value) { seen.push_back(value); });
    EXPECT_TRUE(callback(2));
    world.destroyNow(object);
    EXPECT_FALSE(callback);
    EXPECT_FALSE(callback(3));
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST_F(OwnedCallbackTest, AnActionMayReplaceOrResetItselfWhileItRuns) {
    OwnedCallback<> callback;
    int first = 0;
    int second = 0;
    callback.set(holder.ref(), [&] {
        ++first;
        callback.set(holder.ref(), [&] {
            ++second;
            // Clears the callback while this very action is running, so the third call below finds
            // nothing to run and returns false.
            callback.reset();
        });
    });
    EXPECT_TRUE(callback());
    EXPECT_TRUE(callback());
    EXPECT_FALSE(callback());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace engine
