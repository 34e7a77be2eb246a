/*
 * Checks hinges, falling bodies and spatial queries on a small model whose parent is turned and
 * scaled while the simulation runs. The plate stays where it was placed until a test makes it
 * non-kinematic.
 */
#include "engine/physics/Physics.h"

#include "engine/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace {

class PhysicsTest : public EngineTest {
protected:
    Ref<Node> model = Make(R"(
        children:
          Screw: {pos: [1, 2, -1], Collider: {radius: 0.3}, RigidBody: {}}
          Plate:
            layer: Pieces
            pos: [2.5, 2, -1]
            Collider: {box: [4, 1, 0.2]}
            RigidBody: {drag: 2.5}
            HingeJoint: {connectedBody: Screw, anchor: [-1.5, 0, 0]}
          Block: {layer: Pieces, pos: [0, -4, 3], Collider: {box: 2}})");
    // The plate's anchor, 2.5 - 1.5 = 1, is the screw's x. Hanging from there, its centre comes to
    // rest near 2 - 1.5 = 0.5.
    Ref<Node> plate = model->Find("Plate"), screw = model->Find("Screw"), block = model->Find("Block");
};

TEST_F(PhysicsTest, AHingeStaysOnItsPinWhileTheParentTurnsAndZooms) {
    plate->Get<RigidBody>()->isKinematic = false;
    Wait(4);
    EXPECT_LT(plate->Position().y, 0.7f) << "it should hang below its screw";

    float worst = 0;
    for (int frame = 0; frame < 360; ++frame) {
        const Vec3 axis = frame < 180 ? kUp : glm::normalize(Vec3(1, 1, 0));
        // A full turn for each second of frames, first upright and then about a slanted axis,
        // while the scale swings between 0.6 and 1.4.
        model->SetRotation(AngleAxis(360 * FrameLoop::kFrameSeconds, axis) * model->Rotation());
        model->SetLocalScale(1 + 0.4f * std::sin(static_cast<float>(frame) / 10));
        Frames();
        worst = std::max(worst, glm::distance(plate->ToWorld({-1.5f, 0, 0}), screw->Position()));
        // Facing must agree to within about 2.6 degrees, so that the plate cannot tilt off its
        // pin.
        ASSERT_GT(glm::dot(plate->Forward(), screw->Forward()), 0.999f);
    }
    EXPECT_LT(worst, 0.02f);
    std::printf("farthest from the pin: %f\n", worst);
}

TEST_F(PhysicsTest, AFreedBodyFallsStraightWhileTheParentTurns) {
    plate->Get<RigidBody>()->isKinematic = false;
    Wait(4);
    plate->Get<HingeJoint>()->Destroy();
    screw->Destroy();
    Wait(0.5);
    const Vec3 from = plate->Position();
    for (int frame = 0; frame < 60; ++frame) {
        model->SetLocalEuler({0, frame * 3, 0});
        block->SetActive(false);
        Frames();
    }
    EXPECT_LT(plate->Position().y, from.y - 2);
    EXPECT_LT(glm::length((plate->Position() - from) * Vec3(1, 0, 1)), 0.1f);
}

TEST_F(PhysicsTest, AFallingBodyLandsOnAKinematicOneAndTakesImpulses) {
    const Ref<Node> crate =
        Make("{pos: [0, 20, 3], Collider: {box: [1, 0.2, 1]}, RigidBody: {isKinematic: false}}", model);
    Wait(4);
    // The block's top is at -4 + 1 = -3, and half the crate's height is 0.1, hence -2.9.
    EXPECT_NEAR(crate->Position().y, -2.9, 0.05);
    crate->Get<RigidBody>()->AddImpulse({5, 0, 0});
    Wait(2);
    EXPECT_LT(crate->Position().y, -6);
}

TEST_F(PhysicsTest, QueriesSeeMovesAtOnceAndKeepToTheirLayers) {
    const Layers::Mask pieces = Layers::MaskOf("Pieces");
    const Ray atScrew{{1, 2, -30}, kForward};
    EXPECT_EQ(Physics::Raycast(atScrew)->node, screw);
    EXPECT_EQ(Physics::Raycast(atScrew, 100, pieces)->node, plate);
    // The plate's front face is at -1 - 0.1 = -1.1, which is 0.3 from the sphere's centre, so 0.35
    // reaches it and 0.28 does not.
    EXPECT_THAT(Physics::OverlapSphere({1, 2, -1.4f}, 0.35f, pieces), testing::ElementsAre(plate));
    EXPECT_THAT(Physics::OverlapSphere({1, 2, -1.4f}, 0.28f, pieces), testing::IsEmpty());
    EXPECT_THAT(Physics::OverlapSphere({0, -4, 3}, 0.1f, pieces), testing::ElementsAre(block));

    // No frame runs before the next query. Doubled, the screw moves to 2, 4 and the plate's lower
    // edge to 3, so the old ray misses both. The block's centre goes to z = 6 and its front face
    // to 6 - 2 = 4.
    model->SetLocalScale(2);
    EXPECT_FALSE(Physics::Raycast(atScrew));
    EXPECT_NEAR(Physics::Raycast({{0, -8, -30}, kForward})->point.z, 4, 0.02);
}

}  // namespace
