// The animation controller component: clip events call the methods registered on the object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "engine/components/animation_methods.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "engine/ui/scene_drawer.hpp"

namespace engine::testing {
namespace {

// A tile that leaves the board when its flash clip ends.
class Tile : public Component {
  public:
    // The journal is held by reference and must outlive the tile; the tests read it after the tile
    // is gone.
    explicit Tile(std::vector<std::string>& journal, bool destroyAtOnce = false)
        : journal_(journal), destroyAtOnce_(destroyAtOnce) {}
    int removals = 0;

  protected:
    void awake() override {
        // Registering with the tile as owner ties the handler, which captures `this`, to the
        // tile's lifetime.
        registerAnimationMethod(*this, "RemoveBlock", [this] {
            // Counting and journalling come first because `destroyNow` may end this tile; nothing
            // after it touches a member.
            ++removals;
            journal_.push_back("RemoveBlock " + gameObject().name());
            if (destroyAtOnce_) {
                world().destroyNow(gameObject());
            }
        });
    }

  private:
    std::vector<std::string>& journal_;
    bool destroyAtOnce_;
};

using AnimatorComponentTest = ComponentTest;

// The second trigger arrives halfway through the clip. If it restarted the clip, the end would
// move from 0.6 s to 0.9 s and the check after six frames would still see no removal.
TEST_F(AnimatorComponentTest, FlashClipEndCallsTheRegisteredMethodOnceEvenWhenTriggeredTwice) {
    std::vector<std::string> journal;
    GameObject& block = object("block");
    auto& animator = block.addComponent<AnimatorComponent>("Block");
    auto& tile = block.addComponent<Tile>(journal);
    EXPECT_EQ(animator.animator().currentState(), "idle");

    animator.animator().setTrigger("flash");
    frames(3);  // 0.3 s of the 0.6 s clip
    animator.animator().setTrigger("flash");
    EXPECT_EQ(tile.removals, 0);
    frames(3);
    EXPECT_EQ(tile.removals, 1);
    // Five further frames show that the end event does not repeat while the finished clip stays in
    // its last state, with alpha held at 0.
    frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"RemoveBlock block"}));
    EXPECT_FLOAT_EQ(animator.animator().alpha(), 0.0f);
}

TEST_F(AnimatorComponentTest, AMethodThatDestroysItsObjectEndsTheDeliverySafely) {
    std::vector<std::string> journal;
    GameObject& block = object("block");
    // The handle is taken up front because `block` is a dangling reference once the method has
    // run; only the handle may be asked afterwards.
    const ObjectHandle handle = block.handle();
    // Two components answer the same method; the first one destroys the object.
    block.addComponent<Tile>(journal, true);
    block.addComponent<Tile>(journal);
    block.addComponent<AnimatorComponent>("Block").animator().setTrigger("flash");
    // Eight frames are 0.8 s, enough to pass the clip's end at 0.6 s.
    frames(8);
    EXPECT_FALSE(handle.valid());
    // One entry means that the second tile's handler was not called after the first had destroyed
    // the object they share.
    EXPECT_EQ(journal, (std::vector<std::string>{"RemoveBlock block"}));
}

// Covers two ways to have nobody listening: `first` never had a handler, and `second` lost its
// handler's owner before the clip played.
TEST_F(AnimatorComponentTest, MethodsWithoutAHandlerAreLoggedOnceAndHandlersOfDestroyedOwnersAreSkipped) {
    CapturingLogSink log(LogLevel::Warning);
    std::vector<std::string> journal;
    GameObject& first = object("first");
    auto& firstAnimator = first.addComponent<AnimatorComponent>("Block");
    GameObject& second = object("second");
    auto& secondAnimator = second.addComponent<AnimatorComponent>("Block");
    Tile& tile = second.addComponent<Tile>(journal);
    engine_.world().destroyComponentNow(tile);

    for (int round = 0; round < 2; ++round) {
        firstAnimator.animator().setTrigger("flash");
        secondAnimator.animator().setTrigger("flash");
        frames(8);
        // Going back to idle lets the next round's trigger play the flash clip from its start
        // again.
        firstAnimator.animator().play("idle");
        secondAnimator.animator().play("idle");
    }
    EXPECT_TRUE(journal.empty());
    int mentions = 0;
    for (const std::string& line : log.lines()) {
        mentions += line.find("\"RemoveBlock\"") != std::string::npos ? 1 : 0;
    }
    // Two objects over two rounds reach the clip's end four times, yet the method is mentioned
    // once: the message is limited per method, not per object or per event. The fixture resets
    // that memory, so earlier tests cannot use it up.
    EXPECT_EQ(mentions, 1);
}

TEST_F(AnimatorComponentTest, ADefinitionGivenDirectlyNeedsNoManifest) {
    AnimatorDef definition;
    definition.name = "Fade";
    AnimatorStateDef shown;
    shown.name = "shown";
    shown.lengthSeconds = 0.2f;
    // The event carries no time of its own. The clip lasts 0.2 s and does not loop by anything set
    // here, so three frames must bring exactly one call.
    shown.events.push_back(AnimatorEventDef{std::nullopt, "Shown"});
    definition.states.push_back(shown);

    // Replaces the fixture's manifest with null, so the component can only work from the
    // definition it is given.
    engine_.setService(std::shared_ptr<AssetManifest>());
    int shownCalls = 0;
    GameObject& label = object("label");
    // A plain component is enough as owner; the handler needs no special class.
    Component& owner = label.addComponent<Component>();
    registerAnimationMethod(owner, "Shown", [&] { ++shownCalls; });
    label.addComponent<AnimatorComponent>(definition);
    frames(3);
    EXPECT_EQ(shownCalls, 1);
}

TEST_F(AnimatorComponentTest, AnAnimatedAlphaFadesTheObjectAndItsSubtree) {
    GameObject& block = object("block");
    GameObject& overlay = engine_.world().createObject("overlay", &block);
    auto& animator = block.addComponent<AnimatorComponent>("Block");
    // Walks the draw tree and returns the alpha that reaches `target`. A result of -1 means the
    // object was not visited, which cannot be mistaken for a real alpha between 0 and 1.
    auto alphaOf = [&](const GameObject& target) {
        std::map<int, ViewTransform> views;
        float seen = -1.0f;
        visitDrawTree(engine_.world(), rootDrawContext(views, nullptr, nullptr),
                      [&](GameObject& visited, const DrawContext& context) {
                          if (&visited == &target)
                              seen = context.alpha;
                      });
        return seen;
    };
    // Nothing has animated alpha yet: drawn as it is.
    EXPECT_FLOAT_EQ(alphaOf(overlay), 1.0f);
    animator.animator().setTrigger("flash");
    frames(3);  // 0.3 s of the 0.6 s fade from 1 to 0
    EXPECT_NEAR(alphaOf(block), 0.5f, 1e-3f);
    // The overlay has no animator, so its 0.5 can only come down from its parent.
    EXPECT_NEAR(alphaOf(overlay), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
