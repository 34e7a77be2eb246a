/*
 * Checks when component hooks, tasks, tweens and signal listeners run, and that they stop once the
 * object they belong to is destroyed or switched off. Witness writes its hooks to a shared string,
 * and its tasks count their resumptions in a shared number that outlives the component. Tests
 * destroy objects at awkward moments, let frames pass and compare the two records with what should
 * have run.
 */
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Witness : Component {
    Ref<Node> inside, outside;
    std::vector<Ref<Witness>> others;
    FIELDS(inside, outside, others)

    static inline std::string heard;
    Action eachFrame;

    void OnCreate() override { heard += "create "; }
    void OnEnable() override { heard += "enable "; }
    void OnStart() override { heard += "start "; }
    void OnDisable() override { heard += "disable "; }
    void OnDestroy() override { heard += "destroy "; }
    void OnUpdate() override {
        if (eachFrame) eachFrame();
    }

    // Writes to a member after destroying its own node, so the component's memory has to last
    // until the task next suspends. The first count is reached and the second must not be.
    Task DestroyItself(std::shared_ptr<int> steps) {
        co_await NextFrame();
        node->Destroy();
        others.emplace_back();
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }
    // Never ends by itself. It counts resumptions, not starts, so two frames give 2, and it
    // touches a member each time round so that running on a dead component would do harm.
    Task Count(std::shared_ptr<int> steps) {
        for (;; ++*steps) {
            others.emplace_back();
            co_await NextFrame();
        }
    }
};
REGISTER_COMPONENT(Witness);

class Lifetime : public EngineTest {
protected:
    // Made on an active node, so its create and enable hooks have run before a test begins, and
    // its start hook waits for the first frame.
    Ref<Witness> witness = Node::Create("Thing")->Add<Witness>();
    std::shared_ptr<int> steps = std::make_shared<int>();
};

TEST_F(Lifetime, HooksRunInOrderAndOnlyWhileActive) {
    Witness::heard.clear();
    const Ref<Node> parent = Make("{active: false, children: {Child: {Witness: {}}}}");
    Frames();
    EXPECT_EQ(Witness::heard, "start ");  // the fixture's own
    Witness::heard.clear();

    parent->SetActive(true);
    Frames(2);
    parent->SetActive(false);
    parent->SetActive(true);
    const Ref<Node> child = parent->Find("Child");
    parent->Destroy();
    // Nothing is created until the parent is first activated. Start comes once and is not repeated
    // by the second activation, and destroying an active node disables it first, at once and
    // without waiting for a frame.
    EXPECT_EQ(Witness::heard, "create enable start disable enable disable destroy ");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->SetActive(true), std::logic_error);
}

TEST_F(Lifetime, ANodeMayDestroyItselfInItsOwnTask) {
    witness->Run(witness->DestroyItself(steps));
    Frames(5);
    EXPECT_EQ(*steps, 1);
    // The test holds the last reference, which shows that the abandoned task's own copy was
    // released and not just left asleep.
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(Lifetime, ATaskOfADestroyedObjectIsNotResumedWhoeverAwaitsIt) {
    // The outer task belongs to self, which stays alive, but it awaits a task of the witness.
    // Destroying the witness has to end both, or the outer one would wait for ever.
    const TaskHandle task = self.Run([this]() -> Task { co_await witness->Count(steps); });
    Frames(2);
    witness->node->Destroy();
    Frames(2);
    EXPECT_EQ(*steps, 2);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Lifetime, ANodeMayDestroyItselfInItsOwnTweenUpdateOrListener) {
    const Ref<Node> tweened = Node::Create("Tweened");
    // Each of the three destroys its owner from inside a callback that the owner holds. Whatever
    // was still to come for that owner, the sequence's later steps or the second listener, must
    // then be dropped, so steps stays 0.
    Tweens::Sequence(tweened)
        .Append(Tweens::Scale(tweened, 2, 0.1f).OnUpdate([=] { tweened->Destroy(); }))
        .AppendCallback([this] { ++*steps; })
        .OnComplete([this] { ++*steps; });

    witness->eachFrame = [this] { witness->node->Destroy(); };

    Signal<> signal;
    const Ref<Node> listening = Node::Create("Listening");
    signal.Add(listening, [=] { listening->Destroy(); });
    signal.Add(listening, [this] { ++*steps; });
    signal();

    Wait(0.3);
    EXPECT_FALSE(tweened || witness || listening);
    EXPECT_EQ(*steps, 0);
}

TEST_F(Lifetime, OnlyTasksRunWhileActiveEndWithDeactivation) {
    const TaskHandle kept = witness->Run(witness->Count(steps));
    const TaskHandle ended = witness->RunWhileActive(witness->Count(steps));
    witness->node->SetActive(false);
    witness->node->SetActive(true);
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_FALSE(ended.IsRunning());
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsOwnCall) {
    self.Run([]() -> Task {
        co_await NextFrame();
        throw std::runtime_error("in a task");
    });
    // Using an empty Ref throws. That error and the task's are recorded for TakeErrors, while the
    // witness's task goes on counting undisturbed.
    Tweens::DelayedCall(&self, 0, [] { Ref<Node>()->Destroy(); });
    witness->Run(witness->Count(steps));
    Frames(2);
    EXPECT_EQ(*steps, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("in a task"), HasSubstr("destroyed Node")));
}

TEST_F(Lifetime, WaitsFollowTheirOwnClocks) {
    std::string order;
    // The word and the wait are captured by value because note has returned by the time the task
    // resumes.
    const auto note = [&](std::string word, auto wait) {
        self.Run([&order, word, wait]() -> Task {
            co_await wait();
            order += word;
        });
    };
    // With game time stopped, only the real wait and the timeout can end, at 0.5 and 0.2 seconds.
    // Once time runs again a physics step comes sooner than 0.1 game seconds.
    Time::SetScale(0);
    note("game ", [] { return Seconds(0.1f); });
    note("physics ", [] { return PhysicsStep(); });
    note("real ", [] { return RealSeconds(0.5f); });
    note("timeout ", [] { return Until([] { return false; }, 0.2f); });
    Wait(0.5);
    Time::SetScale(1);
    Wait(0.1);
    EXPECT_EQ(order, "timeout real physics game ");
}

TEST_F(Lifetime, AClonePointsAtItsOwnInsides) {
    const Ref<Node> outer = Make(R"(
        children:
          Far: {}
          Row:
            Witness: {inside: Icon, outside: Far, others: [Icon]}
            children: {Icon: {Witness: {}}})");
    const Ref<Node> copy = Instantiate(outer->Find("Row"), outer);
    const Ref<Witness> copied = copy->Get<Witness>();
    EXPECT_EQ(copy->name, "Row(Clone)");
    // References to nodes within the copied branch move to the copies, in lists too, while one
    // that leads outside still points at the original.
    EXPECT_EQ(copied->inside, copy->Find("Icon"));
    EXPECT_EQ(copied->outside, outer->Find("Far"));
    EXPECT_THAT(copied->others, ElementsAre(copy->Get<Witness>("Icon")));
}

TEST_F(Lifetime, ABadTemplateNamesTheNodeAndTheField) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"children: {A: {Nothing: {}}}", "Test/A: there is no component class Nothing"},
        {"children: {A: {Witness: {speed: 1}}}", "Test/A: Witness: there is no field speed"},
        {"Witness: {inside: Gone}", "inside: there is no node Gone"},
        {"Image: {sprite: Kit/gone}", "there is no sprite Kit/gone"},
        {"children: {A: {use: gone}}", "A/there is no part gone"},
    };
    for (const auto& [yaml, complaint] : cases) {
        EXPECT_THAT([&] { Make(yaml); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

}  // namespace
