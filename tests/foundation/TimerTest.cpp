/*
 * Steps the frame loop by fixed amounts and checks in which frame, in which order and how often
 * TimerManager calls its timers. A timer belongs to an object and one of its methods, and the
 * Owner methods record their calls in a shared list. The tests read that list after each step,
 * often emptying it at the same time, so that a call can be tied to its frame.
 */
#include "engine/FrameLoop.h"
#include "engine/core/Time.h"
#include "foundation/time/TimerManager.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> fired;

struct Owner : Object {
    explicit Owner(std::string name) : name(std::move(name)) {}

    void F() { fired.push_back(name + ".f"); }
    void G() { fired.push_back(name + ".g"); }
    void P(const Payload& param) {
        // A timer registered without a payload passes an empty one, recorded here as "null".
        fired.push_back(name + ".p=" + (param.IsEmpty() ? "null" : param.As<std::string>()));
    }
    /// A one-shot that starts itself again.
    void Again() {
        fired.push_back(name + ".again");
        // Registers the very method that is running, so the manager must cope with a new entry
        // during its tick.
        TimerManager::instance().Register(0.4f, this, &Owner::Again);
    }
    void Fail() { throw std::runtime_error("timer failed"); }

    std::string name;
};

struct Heir : Owner {
    Heir() : Owner("heir") {}
};

/// Frames of 0.4 s of game time: the longest frame counts 0.1 s, run four times as fast.
class FrameTimers : public EngineTest {
protected:
    FrameTimers() { Time::SetScale(4); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) FrameLoop::Step(0.1);
    }
    /// The frames in which something fired, counted from 1.
    static std::vector<int> FramesThatFire(int frames) {
        std::vector<int> firing;
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            // Taking the list and leaving it empty keeps one frame's calls from counting for the
            // next.
            if (!std::exchange(fired, {}).empty()) firing.push_back(frame);
        }
        return firing;
    }

    TimerManager& timers = TimerManager::instance();
    Owner a{"a"}, b{"b"};
};

TEST_F(FrameTimers, FireInTheFirstFrameWithNoTimeLeftAndLoopsRestartAtTheirDelay) {
    timers.Register(1.0f, &a, &Owner::F);
    // Three frames make 1.2 s, the first total to reach 1.0 s. The loop below starts again from
    // its full delay and drops the extra 0.2 s; carrying it over would give frames 3, 5 and 8.
    EXPECT_THAT(FramesThatFire(6), ElementsAre(3));

    timers.Register(1.0f, &a, &Owner::F, true);
    EXPECT_THAT(FramesThatFire(9), ElementsAre(3, 6, 9));
}

TEST_F(FrameTimers, StandStillWhileTimeStands) {
    timers.Register(0.1f, &a, &Owner::F);
    Time::SetScale(0);
    EXPECT_THAT(FramesThatFire(10), IsEmpty());
    // At normal speed a frame lasts 0.1 s, which uses up the delay exactly, and a timer with
    // nothing left is due.
    Time::SetScale(1);
    EXPECT_THAT(FramesThatFire(1), ElementsAre(1));
}

TEST_F(FrameTimers, RegisteringTheSameMethodAgainRestartsIt) {
    timers.Register(5.0f, &a, &Owner::F);
    // The new delay replaces the old one: 2.0 s is five frames of 0.4 s. A surviving 5.0 s timer
    // would show up in frame 13.
    timers.Register(2.0f, &a, &Owner::F);
    EXPECT_THAT(FramesThatFire(20), ElementsAre(5));
}

TEST_F(FrameTimers, UnregisteringByMethodOrByOwner) {
    timers.Register(0.4f, &a, &Owner::F, true);
    timers.Register(0.4f, &a, &Owner::G, true);
    timers.Register(0.4f, &b, &Owner::F, true);
    timers.UnRegister(&a, &Owner::F);
    timers.UnRegister(&a, &Owner::P);  // never started
    Step();
    EXPECT_THAT(std::exchange(fired, {}), ElementsAre("b.f", "a.g"));

    timers.UnRegister(&a);
    Step();
    EXPECT_THAT(fired, ElementsAre("b.f"));
}

TEST_F(FrameTimers, TheNewestDueTimerFiresFirstAndPayloadsMayBeNull) {
    timers.Register(0.4f, &a, &Owner::F);
    timers.Register(0.4f, &b, &Owner::P, false, std::string("x"));
    timers.Register(0.4f, &a, &Owner::P);
    Step();
    // The reverse of the order of registration.
    EXPECT_THAT(fired, ElementsAre("a.p=null", "b.p=x", "a.f"));
}

TEST_F(FrameTimers, AOneShotThatStartsItselfAgainKeepsRunning) {
    timers.Register(0.4f, &a, &Owner::Again);
    EXPECT_THAT(FramesThatFire(3), ElementsAre(1, 2, 3));
}

TEST_F(FrameTimers, TimersRemovedOrAddedDuringATickAreNotCalledThen) {
    struct Remover : Object {
        Owner* victim;
        void Cut() {
            fired.emplace_back("cut");
            TimerManager::instance().UnRegister(victim);
            TimerManager::instance().Register(0.1f, victim, &Owner::G);
        }
    } remover;
    remover.victim = &a;
    timers.Register(0.4f, &a, &Owner::F);
    // Registered last, so it runs first and removes the other timer while that one is due in the
    // same tick. The timer it adds is shorter than a frame, yet it has to wait for the next one.
    timers.Register(0.4f, &remover, &Remover::Cut);
    Step();
    EXPECT_THAT(std::exchange(fired, {}), ElementsAre("cut"));
    Step();
    EXPECT_THAT(fired, ElementsAre("a.g"));
}

TEST_F(FrameTimers, EndWithTheirOwnerAndMayUseAnInheritedMethod) {
    auto heir = std::make_unique<Heir>();
    timers.Register(0.4f, heir.get(), &Owner::F, true);
    Step();
    EXPECT_THAT(std::exchange(fired, {}), ElementsAre("heir.f"));
    // Nobody unregisters the looping timer; the owner's destruction must end it, or the next step
    // would call a method on a dead object.
    heir.reset();
    Step();
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(FrameTimers, AFailingCallbackEndsTheTickAndTheRestRunNextFrame) {
    timers.Register(0.8f, &a, &Owner::F);
    // Being newer, this runs first, and its exception ends the tick before the other timer has
    // counted down. That one therefore uses its 0.8 s in the second and third frames instead of
    // the first and second.
    timers.Register(0.4f, &b, &Owner::Fail);
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("timer failed")));
    Step();
    EXPECT_THAT(fired, IsEmpty());  // a's first frame was skipped with the failed tick
    Step();
    EXPECT_THAT(fired, ElementsAre("a.f"));
    Step();
    EXPECT_THAT(TakeErrors(), IsEmpty());  // the failed one-shot was removed before it ran
}

}  // namespace
