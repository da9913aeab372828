/*
 * Drives coroutine routines through a real engine, frame by frame, and compares the order of their
 * steps with an expected journal. Small coroutines write to the journal around their waits; a test
 * starts them on a component, runs a counted number of frames and checks what was written by then.
 * Routines that loop without end use a flag set by a frame local to show when they are destroyed.
 * The tests cover the kinds of wait, nesting, stopping, and the loss of the component or object a
 * routine depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/schedule/routine.hpp"

namespace engine {
namespace {

// A power of two, so sums of steps are exact in floating point and a wait ends on a frame that can
// be counted: 16 steps are exactly 0.25 s.
constexpr float kStep = 1.0f / 64.0f;

// Marks when a routine's frame (and with it its locals) is destroyed.
struct FrameSentinel {
    // Points at a flag in the test, which must outlive the routine because the destructor writes
    // through it.
    bool* destroyed;
    ~FrameSentinel() { *destroyed = true; }
};

class Host : public Component {};

// Members are built in declaration order: the engine first, then the scope that makes it current,
// then the object and its component. Moving one up would use something not yet built.
class RoutineTest : public ::testing::Test {
  protected:
    Engine engine;
    CurrentEngineScope scope{engine};
    GameObject& object = engine.world().createObject("host");
    Host& host = object.addComponent<Host>();
    std::vector<std::string> journal;

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.runFrame(kStep);
        }
    }
};

// The wait is taken by value so that it lives in the coroutine frame. The journal is only a
// reference there and must outlive the routine.
Routine twoSteps(std::vector<std::string>& journal, WaitAwaiter wait) {
    journal.push_back("first");
    co_await std::move(wait);
    journal.push_back("second");
}

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
    host.startRoutine(twoSteps(journal, nextFrame()));
    journal.push_back("caller goes on");
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "caller goes on"}));
    frames(1);
    EXPECT_EQ(journal.back(), "second");
}

TEST_F(RoutineTest, ZeroSecondWaitStillWaitsOneFrame) {
    // Moves the clock on first, so the zero wait does not start at the very beginning of the
    // engine's time.
    frames(1);
    host.startRoutine(twoSteps(journal, waitSeconds(0.0f)));
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RoutineTest, SecondsWaitResumesAtTheFirstFrameReachingTheTime) {
    host.startRoutine(twoSteps(journal, waitSeconds(1.0f)));
    // 63 steps make 0.984375 s, one step short of the second.
    frames(63);
    EXPECT_EQ(journal.size(), 1u);
    frames(1);  // 64 * 1/64 s = 1 s exactly
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(RoutineTest, SecondsWaitFollowsTheTimeScale) {
    engine.clock().setTimeScale(0.5f);
    host.startRoutine(twoSteps(journal, waitSeconds(1.0f)));
    // At half scale each frame adds 1/128 s of game time: 127 frames give 0.9921875 s and the
    // 128th completes the second.
    frames(127);
    EXPECT_EQ(journal.size(), 1u);
    frames(1);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(RoutineTest, UntilResumesInTheFrameTheConditionHolds) {
    bool ready = true;
    // The condition captures ready by reference, so a change made after the start is seen by the
    // waiting routine. The variable has to outlive the wait.
    host.startRoutine(twoSteps(journal, waitUntil([&] { return ready; })));
    EXPECT_EQ(journal.size(), 1u) << "a condition that already holds still waits for the next frame";
    frames(1);
    EXPECT_EQ(journal.size(), 2u);

    journal.clear();
    ready = false;
    host.startRoutine(twoSteps(journal, waitUntil([&] { return ready; })));
    frames(5);
    EXPECT_EQ(journal.size(), 1u);
    // Changing the variable resumes nothing by itself; the condition is looked at again when the
    // next frame runs.
    ready = true;
    frames(1);
    EXPECT_EQ(journal.size(), 2u);
}

Routine child(std::vector<std::string>& journal) {
    journal.push_back("child first");
    co_await nextFrame();
    journal.push_back("child second");
}

Routine parent(std::vector<std::string>& journal) {
    journal.push_back("parent first");
    // The child's first step runs inside this expression, before the parent is suspended.
    co_await child(journal);
    journal.push_back("parent after child");
}

TEST_F(RoutineTest, AwaitedRoutineStartsAtOnceAndParentWaitsForItsEnd) {
    host.startRoutine(parent(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"parent first", "child first"}));
    // The child ends in this frame but the parent does not go on in it; the parent's next line
    // comes one frame later.
    frames(1);
    EXPECT_EQ(journal.back(), "child second");
    frames(1);
    EXPECT_EQ(journal.back(), "parent after child");
}

Routine instantChild(std::vector<std::string>& journal) {
    journal.push_back("instant");
    co_return;
}

Routine parentOfInstant(std::vector<std::string>& journal) {
    // The child reaches its end without suspending, so the parent carries on within the same
    // startRoutine call and no frame is run.
    co_await instantChild(journal);
    journal.push_back("parent goes on");
}

TEST_F(RoutineTest, AwaitingARoutineThatEndsInItsFirstStepDoesNotWait) {
    host.startRoutine(parentOfInstant(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"instant", "parent goes on"}));
}

Routine endless(bool* destroyed, int* steps) {
    // The loop has no exit, so this local is destroyed only when the suspended frame itself is
    // destroyed from outside.
    FrameSentinel sentinel{destroyed};
    while (true) {
        ++*steps;
        co_await nextFrame();
    }
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    bool destroyedA = false, destroyedB = false, destroyedC = false;
    int stepsA = 0, stepsB = 0, stepsC = 0;
    const RoutineHandle a = host.startRoutine(endless(&destroyedA, &stepsA));
    host.startRoutine("named", endless(&destroyedB, &stepsB));
    host.startRoutine(endless(&destroyedC, &stepsC));
    frames(2);
    EXPECT_TRUE(host.isRoutineRunning(a));

    // Stopping destroys the coroutine frame before the call returns, so the flag can be checked
    // without running a frame.
    host.stopRoutine(a);
    EXPECT_TRUE(destroyedA);
    EXPECT_FALSE(host.isRoutineRunning(a));
    host.stopRoutines("named");
    EXPECT_TRUE(destroyedB);
    EXPECT_FALSE(destroyedC);
    host.stopAllRoutines();
    EXPECT_TRUE(destroyedC);
    frames(2);
    // One step in the start call and one in each of the first two frames make 3. The two frames
    // after the stops must add nothing.
    EXPECT_EQ(stepsA, 3);
    EXPECT_EQ(stepsB, 3);
    EXPECT_EQ(stepsC, 3);
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnerAndWithDeactivation) {
    bool destroyed = false;
    int steps = 0;
    host.startRoutine(endless(&destroyed, &steps));
    object.setActive(false);
    EXPECT_TRUE(destroyed) << "deactivating the object ends its routines";

    GameObject& other = engine.world().createObject("other");
    Host& otherHost = other.addComponent<Host>();
    bool otherDestroyed = false;
    otherHost.startRoutine(endless(&otherDestroyed, &steps));
    // The component's end takes its routine with it at once, as deactivation does above.
    engine.world().destroyNow(other);
    EXPECT_TRUE(otherDestroyed);
    frames(1);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    object.setActive(false);
    // A refused start gives a null handle and runs not even the first step. The empty journal also
    // shows that calling twoSteps alone executes none of its body.
    const RoutineHandle handle = host.startRoutine(twoSteps(journal, nextFrame()));
    EXPECT_TRUE(handle.isNull());
    EXPECT_TRUE(journal.empty());
}

// A routine that destroys its own object in a step runs on to its next wait and then ends.
Routine selfDestroying(Component& self, std::vector<std::string>& journal) {
    // Puts the destruction into a frame's update of the routine instead of inside the startRoutine
    // call.
    co_await nextFrame();
    // After this call self must not be used. The journal belongs to the fixture, so writing to it
    // is still valid.
    self.world().destroyNow(self.gameObject());
    journal.push_back("after destroy");
    co_await nextFrame();
    journal.push_back("never");
}

TEST_F(RoutineTest, RoutineDestroyingItsOwnerEndsAtItsNextWait) {
    host.startRoutine(selfDestroying(host, journal));
    // The first frame destroys the object and writes the entry; the other two give the second wait
    // a chance to resume, which it must not take.
    frames(3);
    EXPECT_EQ(journal, std::vector<std::string>{"after destroy"});
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

Routine waitsForHandle(RoutineHandle other, std::vector<std::string>& journal) {
    // Awaiting a handle waits for a routine that was started elsewhere, unlike awaiting a Routine,
    // which also starts it.
    co_await other;
    journal.push_back("other ended");
}

TEST_F(RoutineTest, AwaitingAHandleWaitsUntilThatRoutineEnds) {
    const RoutineHandle slow = host.startRoutine(twoSteps(journal, waitSeconds(0.25f)));
    host.startRoutine(waitsForHandle(slow, journal));
    // 15 steps make 0.234375 s; the 16th reaches 0.25 s and ends the slow routine.
    frames(15);
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "other ended"}))
        << "a routine later in the list sees the end in the same phase";
}

// A component whose member routine another component runs.
class Speaker : public Component {
  public:
    // Must be set before speakTwice runs its first step, which dereferences it.
    std::vector<std::string>* journal = nullptr;
    // The coroutine frame keeps the this pointer, so it must not be resumed once the Speaker is
    // gone, whichever component runs it.
    Routine speakTwice() {
        journal->push_back("first word");
        co_await parent(*journal);
        journal->push_back("second word");
    }
    // Ties the routine to this Speaker, so a caller can use plain startRoutine on another
    // component.
    Routine speakTwiceBound() { return speakTwice().endsWith(*this); }
};

TEST_F(RoutineTest, AMemberRoutineRunOnAnotherComponentEndsWithItsObject) {
    struct Case {
        const char* what;
        // Index of the frame before which the speaker's object is destroyed; -1 means it is kept.
        // Frame 0 gives "child second", frame 1 "parent after child" and frame 2 "second word", so
        // a loss at 2 cuts off just the last entry.
        int framesBeforeLoss;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"kept",
         -1,
         {"first word", "parent first", "child first", "child second", "parent after child", "second word"}},
        // Gone while the routine waits inside the routine it awaits: neither goes on.
        {"lost while waiting", 0, {"first word", "parent first", "child first"}},
        {"lost after the awaited routine",
         2,
         {"first word", "parent first", "child first", "child second", "parent after child"}},
    };
    // Either the starter names the routine's component or the routine binds itself to it.
    for (const bool bound : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (bound ? ", bound by the routine" : ", named by the starter"));
            // All cases share the fixture's journal, so each must start from an empty one.
            journal.clear();
            GameObject& speakerObject = engine.world().createObject("speaker");
            Speaker& speaker = speakerObject.addComponent<Speaker>();
            speaker.journal = &journal;
            const RoutineHandle handle = bound ? host.startRoutine(speaker.speakTwiceBound())
                                               : host.startRoutineOf(speaker, speaker.speakTwice());
            ASSERT_FALSE(handle.isNull());
            // One frame more than the longest sequence needs, so an entry written too late or
            // twice would show up.
            for (int frame = 0; frame < 4; ++frame) {
                if (frame == c.framesBeforeLoss) {
                    engine.world().destroyNow(speakerObject);
                }
                frames(1);
            }
            EXPECT_EQ(journal, c.expected);
            EXPECT_FALSE(host.isRoutineRunning(handle));
            // Removes the object in the case that kept it, so each case leaves no speaker behind
            // for the next.
            if (c.framesBeforeLoss < 0) {
                engine.world().destroyNow(speakerObject);
            }
        }
}

}  // namespace
}  // namespace engine
