// The skeletal actor component: notifications reach the typed callbacks in the frame's animation
// phase, callbacks may destroy their object or play on, and the look comes from the manifest.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component_fixture.hpp"
#include "engine/components/material_component.hpp"
#include "engine/components/skeleton_animation_component.hpp"
#include "engine/log/capturing_log_sink.hpp"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// Journals its own frame steps and, in frame 2's update, starts an attack with a tween running.
class Choreographer : public Component {
  public:
    Choreographer(Journal& journal, ComponentRef<SkeletonAnimationComponent> actor)
        : journal_(journal), actor_(actor) {}

  protected:
    void start() override {
        // Ten seconds is far longer than the few short frames of the test, so the tween ticks in
        // each of them.
        engine().tweens().value(gameObject(), 0.0f, 1.0f, 10.0f, [this](float) {
            if (recording())
                journal_.push_back("tween");
        });
    }
    void update(float) override {
        // Setting the attack in update, ahead of the animation phase, lets its start and first
        // event arrive in this same frame.
        if (engine().clock().frameCount() == 2) {
            actor_->skeleton().setAnimation("melee_attack", false);
        }
        if (recording())
            journal_.push_back("update");
    }
    void lateUpdate(float) override {
        if (recording())
            journal_.push_back("late update");
    }

  private:
    // Frame 1 also runs update and late update, but its lines would only blur the journal;
    // recording begins with the frame that sets the attack.
    bool recording() const { return engine().clock().frameCount() >= 2; }
    Journal& journal_;
    ComponentRef<SkeletonAnimationComponent> actor_;
};

// Turns the three kinds of notification into lines of one journal, so a test can compare their
// order with a single vector. The journal is held by reference and has to outlive the deliveries.
void relay(SkeletonAnimationComponent& actor, Journal& journal) {
    actor.onStarted([&journal](const std::string& name) { journal.push_back("start " + name); });
    actor.onEvent([&journal](const std::string& event, const std::string& name) {
        journal.push_back("event " + event + " of " + name);
    });
    actor.onFinished([&journal](const std::string& name) { journal.push_back("end " + name); });
}

using SkeletonAnimationComponentTest = ComponentTest;

TEST_F(SkeletonAnimationComponentTest, NotificationsArriveAfterTweensAndBeforeLateUpdates) {
    Journal journal;
    GameObject& zombie = object("zombie");
    auto& actor = zombie.addComponent<SkeletonAnimationComponent>("Prefab/Monsters/Zombie");
    relay(actor, journal);
    zombie.addComponent<Choreographer>(journal, actor.refAs<SkeletonAnimationComponent>());

    frames(1);  // start steps; the tween exists from here on
    frames(1);  // the attack is set in this frame's update; the frame's step reaches its event at 0.1
    EXPECT_EQ(journal, (Journal{"update", "tween", "start melee_attack",
                                "event attack_started of melee_attack", "late update"}));

    // The second step takes the attack from 0.1 to 0.2 seconds, where no event is due, so only the
    // frame's own steps are left.
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (Journal{"update", "tween", "late update"}));
}

TEST_F(SkeletonAnimationComponentTest, EndOfAnAttackComesBeforeTheQueuedIdleStartsAndCarriesItsOwnName) {
    Journal journal;
    auto& actor = object("zombie").addComponent<SkeletonAnimationComponent>("Prefab/Monsters/Zombie");
    relay(actor, journal);
    actor.skeleton().setAnimation("melee_attack", false);
    // Idle is queued behind the attack, not started over it. The one-second step passes both
    // events and the end, so the whole chain falls into one delivery, and the end must still carry
    // the attack's name although idle takes over.
    actor.skeleton().addAnimation("idle", true);
    frames(1, 1.0f);  // one long step through the whole attack
    EXPECT_EQ(journal, (Journal{"start melee_attack", "event attack_started of melee_attack",
                                "event attack_finished of melee_attack", "end melee_attack", "start idle"}));
}

TEST_F(SkeletonAnimationComponentTest, ACallbackMayDestroyItsActorInTheMiddleOfADelivery) {
    enum class Doom { Object, ComponentOnly, ObjectAtFrameEnd };
    // Each round uses a fresh actor and one way of dying: the object at once, only the component
    // at once, or the object when the frame ends.
    for (Doom doom : {Doom::Object, Doom::ComponentOnly, Doom::ObjectAtFrameEnd}) {
        SCOPED_TRACE(static_cast<int>(doom));
        Journal journal;
        GameObject& zombie = object("zombie");
        // A handle can still be asked after the object is gone, both inside the callback and at
        // the end of the round, where a reference would dangle.
        const ObjectHandle handle = zombie.handle();
        auto& actor = zombie.addComponent<SkeletonAnimationComponent>("Prefab/Monsters/Zombie");
        actor.onEvent([&, doom](const std::string& event, const std::string&) {
            journal.push_back(event);
            // The attack raises a second event in the same long step; returning here keeps the
            // destruction to the first one.
            if (event != "attack_started")
                return;
            GameObject* self = handle.get();
            // A failed assertion returns from this lambda only, not from the test body.
            ASSERT_NE(self, nullptr);
            if (doom == Doom::Object)
                engine_.world().destroyNow(*self);
            if (doom == Doom::ComponentOnly)
                engine_.world().destroyComponentNow(*self->getComponent<SkeletonAnimationComponent>());
            if (doom == Doom::ObjectAtFrameEnd)
                engine_.world().destroy(*self);
        });
        // A second subscriber after the destroying one.
        actor.onEvent(
            [&](const std::string& event, const std::string&) { journal.push_back("second " + event); });
        actor.onFinished([&](const std::string& name) { journal.push_back("end " + name); });
        actor.skeleton().setAnimation("melee_attack", false);
        frames(1, 1.0f);  // everything of the attack in one frame
        // Three more frames prove that nothing left over from the cut delivery turns up late.
        frames(3);
        if (doom == Doom::ObjectAtFrameEnd) {
            // Destroyed at the end of the frame: this frame's notifications are all delivered.
            EXPECT_EQ(journal, (Journal{"attack_started", "second attack_started", "attack_finished",
                                        "second attack_finished", "end melee_attack"}));
        } else {
            // Immediate destruction stops the delivery on the spot: the second subscriber misses
            // even the event being delivered, and the later event and the end are dropped too.
            EXPECT_EQ(journal, (Journal{"attack_started"}));
        }
        // Only when the component alone was destroyed does its object live on, so the handle must
        // be valid in exactly that round.
        EXPECT_EQ(doom == Doom::ComponentOnly, handle.valid());
    }
}

TEST_F(SkeletonAnimationComponentTest, WhatACallbackPlaysIsDeliveredInTheSamePhase) {
    Journal journal;
    auto& actor = object("zombie").addComponent<SkeletonAnimationComponent>("Prefab/Monsters/Zombie");
    // Relaying first means the journal's own callback hears the end of the attack before the one
    // below sets the walk.
    relay(actor, journal);
    // The relays of the battle: at the end of an attack, the actor is told to walk.
    actor.onFinished([&actor](const std::string& name) {
        if (name == "melee_attack")
            actor.skeleton().setAnimation("walk", true);
    });
    actor.skeleton().setAnimation("melee_attack", false);
    // This short frame uses up the start and the first event; clearing the journal afterwards
    // leaves only what the next step brings.
    frames(1);
    journal.clear();
    // With 0.1 seconds already played, this brings the attack to 0.8 seconds, past its end. The
    // end callback then sets the walk, whose start must be the last line of this frame and not
    // wait for the next.
    frames(1, 0.7f);
    EXPECT_EQ(journal.back(), "start walk");
    EXPECT_EQ(actor.skeleton().currentName(), "walk");
}

TEST_F(SkeletonAnimationComponentTest, CallbacksThatAlwaysAnswerWithANewAnimationDoNotHangTheFrame) {
    int starts = 0;
    auto& actor = object("zombie").addComponent<SkeletonAnimationComponent>("Prefab/Monsters/Zombie");
    actor.onStarted([&](const std::string&) {
        ++starts;
        // Every start answers with another animation: start 1 is odd and sets the attack, start 2
        // sets hurt, and so on. Each new animation causes a further start, so without a limit the
        // delivery would never finish.
        actor.skeleton().setAnimation(starts % 2 == 0 ? "hurt" : "melee_attack", false);
    });
    actor.skeleton().setAnimation("hurt", false);
    frames(1);
    // One start is delivered per round, so the count stops exactly at the limit.
    EXPECT_EQ(starts, SkeletonAnimationComponent::kDeliveryRounds);
    frames(1);
    // The last answer of the first frame is still pending, not lost. It opens the next frame's
    // delivery, which runs to the same limit and doubles the count.
    EXPECT_EQ(starts, 2 * SkeletonAnimationComponent::kDeliveryRounds);
}

TEST_F(SkeletonAnimationComponentTest, CallbacksOfADestroyedOwnerAreDropped) {
    Journal journal;
    auto& actor = object("zombie").addComponent<SkeletonAnimationComponent>("Prefab/Monsters/Zombie");
    GameObject& controller = object("controller");
    // The owner sits on a different object from the actor, so it can be destroyed while the actor
    // keeps playing.
    Component& owner = controller.addComponent<Component>();
    actor.onStarted([&](const std::string& name) { journal.push_back("owned " + name); }, owner.ref());
    const CallbackId removed =
        actor.onStarted([&](const std::string& name) { journal.push_back("removed " + name); });
    actor.onStarted([&](const std::string& name) { journal.push_back("free " + name); });
    // Removal by id happens before anything is played, so this subscriber must never appear in the
    // journal.
    actor.removeCallback(removed);

    actor.skeleton().setAnimation("idle", true);
    frames(1);
    // From here on the owned subscription is dead, and the walk's start reaches only the one
    // without an owner.
    engine_.world().destroyNow(controller);
    actor.skeleton().setAnimation("walk", true);
    frames(1);
    EXPECT_EQ(journal, (Journal{"owned idle", "free idle", "free walk"}));
}

TEST_F(SkeletonAnimationComponentTest, TimeRunsWhileActiveAndFromTheFrameAfterASpawn) {
    GameObject& zombie = object("zombie");
    auto& actor = zombie.addComponent<SkeletonAnimationComponent>("Prefab/Monsters/Zombie");
    actor.skeleton().setAnimation("walk", true);
    frames(2);
    // The actor was made outside a frame, so both frames count: two steps of 0.1 seconds.
    EXPECT_NEAR(actor.skeleton().currentTime(), 0.2f, 1e-5f);
    zombie.setActive(false);
    // Inactive frames are not made up for later: after these three, the next active frame gives
    // 0.3 seconds and not 0.6.
    frames(3);
    EXPECT_NEAR(actor.skeleton().currentTime(), 0.2f, 1e-5f);
    zombie.setActive(true);
    frames(1);
    EXPECT_NEAR(actor.skeleton().currentTime(), 0.3f, 1e-5f);

    // Spawned during a frame (by a delayed call): its start is delivered in that frame, its first
    // time step comes in the next, like the updates of anything made during a frame.
    Journal journal;
    // Filled only when the delayed call runs, and it allows a check that the component exists
    // before it is used.
    ComponentRef<SkeletonAnimationComponent> spawned;
    // The material component serves here merely as something to hang a delayed call on. A zero
    // delay still waits for the next frame, which is what makes the spawn happen inside a running
    // frame.
    zombie.getComponent<MaterialComponent>()->invoke("spawn", 0.0f, [&] {
        auto& made = object("spawned").addComponent<SkeletonAnimationComponent>("Prefab/Monsters/Zombie");
        relay(made, journal);
        made.skeleton().setAnimation("walk", true);
        spawned = made.refAs<SkeletonAnimationComponent>();
    });
    frames(1);
    ASSERT_TRUE(spawned.valid());
    EXPECT_EQ(journal, (Journal{"start walk"}));
    EXPECT_FLOAT_EQ(spawned->skeleton().currentTime(), 0.0f);
    frames(1);
    EXPECT_NEAR(spawned->skeleton().currentTime(), 0.1f, 1e-5f);
}

TEST_F(SkeletonAnimationComponentTest, LookComesFromTheManifestAndAnUnknownTemplateIsLoggedOnce) {
    GameObject& zombie = object("zombie");
    auto& known = zombie.addComponent<SkeletonAnimationComponent>("Prefab/Monsters/Zombie");
    EXPECT_EQ(known.look().figure, "monster");
    EXPECT_NE(known.skeleton().findClip("melee_attack"), nullptr);
    EXPECT_TRUE(known.skeleton().setSkin("anvil"));
    // Actors get a skeleton material for their looks when the template gave them none.
    ASSERT_NE(zombie.getComponent<MaterialComponent>(), nullptr);
    EXPECT_EQ(zombie.getComponent<MaterialComponent>()->material().shaderName(), Material::kSkeletonShader);

    CapturingLogSink log(LogLevel::Warning);
    auto& first = object("a").addComponent<SkeletonAnimationComponent>("Prefab/Monsters/Nobody");
    auto& second = object("b").addComponent<SkeletonAnimationComponent>("Prefab/Monsters/Nobody");
    EXPECT_TRUE(first.skeleton().clips().empty());
    // An unknown template leaves an actor without clips, so playing anything is refused with false
    // and later frames still run.
    EXPECT_FALSE(second.skeleton().setAnimation("idle", true));
    frames(1);
    int mentions = 0;
    // Matching lines are counted, not just searched for, because two actors name the same unknown
    // template and only one line is allowed.
    for (const std::string& line : log.lines()) {
        mentions += line.find("no actor \"Prefab/Monsters/Nobody\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(mentions, 1);
}

}  // namespace
}  // namespace engine::testing
