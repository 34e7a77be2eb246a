/*
 * Checks rotations, parenting, tweens and animation clips by letting a known time pass and
 * comparing poses with values worked out by hand.
 */
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

MATCHER_P(IsNear, expected, "") { return glm::distance(Vec3(arg), Vec3(expected)) < 2e-3f; }

class Motion : public EngineTest {
protected:
    Ref<Node> node = Node::Create("Thing");
};

TEST_F(Motion, SpaceIsLeftHandedAndEulerAnglesRoundTrip) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    // Turns apply about z, then x, then y: right goes to up, up to forward, and forward back to
    // right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
    EXPECT_THAT(ToEuler(FromEuler({20, 200, 310})), IsNear(Vec3(20, 200, 310)));
}

TEST_F(Motion, ReparentingKeepsTheWorldPoseWhenAsked) {
    const Ref<Node> parent = Make("{pos: [1, 2, 3], rot: [0, 90, 0], scale: 2}");
    node->SetPosition({5, 0, 0});
    // The parent is turned and twice as large, so the node's local pose has to change for its
    // world pose to stay the same.
    node->SetParent(parent);
    EXPECT_THAT(node->Position(), IsNear(Vec3(5, 0, 0)));
    EXPECT_THAT(node->WorldScale(), IsNear(Vec3(1)));
    EXPECT_THAT(node->Forward(), IsNear(kForward));
    EXPECT_THROW(parent->SetParent(node), std::logic_error);
}

TEST_F(Motion, ASequenceRunsItsStepsInOrderAndRestartsFromTheirFirstValues) {
    int calls = 0;
    // The move takes the first second, with the scale alongside it. The callback follows, then a
    // delay until 1.5, and the move back ends at 2.5. At 2.0 that move is halfway from 4 to 0,
    // hence 2. Complete runs the callback again, making two calls.
    const Tween sequence = Tweens::Sequence(node)
                               .Append(Tweens::LocalMoveX(node, 4, 1))
                               .Join(Tweens::Scale(node, 3, 0.5f))
                               .AppendCallback([&] { ++calls; })
                               .Append(Tweens::LocalMoveX(node, 0, 1).SetEase(Ease::Linear).SetDelay(0.5f))
                               .Keep();
    Wait(0.5);
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec3(3, 0, 0)));  // out-quad, halfway
    Wait(1.5);
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec3(2, 0, 0)));

    sequence.Restart();
    EXPECT_THAT(node->LocalScale(), IsNear(Vec3(1)));
    sequence.Complete();
    EXPECT_THAT(node->LocalScale(), IsNear(Vec3(3)));
    EXPECT_EQ(calls, 2);
}

TEST_F(Motion, LoopsPathsAndPunchesEndWhereTheyShould) {
    // Ninety degrees a second for 2.5 seconds is 225, and Kill leaves it there. The path's two
    // legs are equally long, so after one of its two seconds the node is at the middle point.
    Tweens::LocalRotate(node, {0, 0, 90}, 1, RotateMode::AddLocal)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Incremental);
    Tweens::Path(node, {{1, 1, 0}, {2, 0, 0}}, 2).SetEase(Ease::Linear);
    Tweens::PunchScale(node, Vec3(0.5f), 1);
    Wait(1);
    EXPECT_THAT(node->Position(), IsNear(Vec3(1, 1, 0)));
    Wait(1.5);
    Tweens::Kill(node);
    Wait(1);
    EXPECT_NEAR(node->LocalEuler().z, 225, 0.1);
    EXPECT_THAT(node->Position(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(node->LocalScale(), IsNear(Vec3(1)));
}

TEST_F(Motion, AClipPosesChildrenAndHandsOnToTheNext) {
    const Ref<Node> chest = Make(R"(
        Animator:
          autoPlay: open
          clips:
            open: {next: idle, Lid.y: [[0, 0], [1, 10, Linear]], Glow.active: [[0, false], [0.75, true]]}
            idle: {loop: true, Lid.scale: [[0, 1], [1, 2, Linear]]}
        children: {Lid: {}, Glow: {}})");
    Wait(0.5);
    EXPECT_THAT(chest->Find("Lid")->LocalPosition(), IsNear(Vec3(0, 5, 0)));
    EXPECT_FALSE(chest->Find("Glow")->IsActive());
    Wait(2);
    EXPECT_TRUE(chest->Find("Glow")->IsActive());
    EXPECT_EQ(chest->Get<Animator>()->CurrentClip(), "idle");
    // The first clip ends at 1 second, so at 2.5 the looping one is halfway through its second
    // round, between 1 and 2.
    EXPECT_NEAR(chest->Find("Lid")->LocalScale().x, 1.5, 0.03);
}

}  // namespace
