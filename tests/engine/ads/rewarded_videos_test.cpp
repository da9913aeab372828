/*
 * Checks that a rewarded video can be shown only after an offer, that showing it uses the offer
 * up, and that the outcome reaches the callback in a later engine frame. The fixture takes the
 * service from a live engine and acts as the caller through a component on a world object. The
 * tests offer, show, run a frame and read what the callback recorded.
 */
#include "engine/ads/rewarded_videos.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

class Viewer : public Component {};

class RewardedVideosTest : public ::testing::Test {
  protected:
    // Members are built in this order, each from those above it, and destroyed in reverse, so the
    // scope ends before the engine does.
    Engine engine;
    CurrentEngineScope scope{engine};
    GameObject& object = engine.world().createObject("viewer");
    Viewer& viewer = object.addComponent<Viewer>();
    RewardedVideos& videos = RewardedVideos::of(engine);
};

TEST_F(RewardedVideosTest, AnOfferedVideoAnswersItsOutcomeOnALaterFrameAndIsUsedUp) {
    using Outcome = RewardedVideos::Outcome;
    for (Outcome outcome : {Outcome::Finished, Outcome::Skipped, Outcome::Failed}) {
        EXPECT_FALSE(videos.isReady("rewardedVideo"));
        videos.offer("rewardedVideo", outcome);
        EXPECT_TRUE(videos.isReady("rewardedVideo"));
        std::vector<Outcome> answers;
        ASSERT_TRUE(videos.show("rewardedVideo", &viewer, [&](Outcome o) { answers.push_back(o); }));
        EXPECT_FALSE(videos.isReady("rewardedVideo"));
        EXPECT_TRUE(answers.empty());
        engine.runFrame(kStep);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers.front(), outcome);
        engine.runFrame(kStep);
        // The second frame shows that the answer is not repeated.
        EXPECT_EQ(answers.size(), 1u);
    }
    EXPECT_EQ(&RewardedVideos::of(engine), &videos);
}

TEST_F(RewardedVideosTest, NothingToShowWithoutAnOfferAndNoAnswerAfterTheOwnerHasGone) {
    bool answered = false;
    EXPECT_FALSE(videos.show("rewardedVideo", &viewer, [&](RewardedVideos::Outcome) { answered = true; }));
    videos.offer("rewardedVideo");
    videos.withdraw("rewardedVideo");
    EXPECT_FALSE(videos.isReady("rewardedVideo"));

    videos.offer("rewardedVideo");
    ASSERT_TRUE(videos.show("rewardedVideo", &viewer, [&](RewardedVideos::Outcome) { answered = true; }));
    // The owner goes after show() succeeded but before the frame that would answer, so the pending
    // callback must be dropped.
    engine.world().destroyNow(object);
    engine.runFrame(kStep);
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace engine
