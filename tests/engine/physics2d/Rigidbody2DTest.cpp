/*
 * Checks how a rigid body and its transform keep each other up to date while the physics world
 * steps. The tests build bodies, change either the body or the transform, run a number of fixed
 * steps and compare both sides with values worked out by hand. Two directions of flow are covered:
 * a simulated body writes its pose to its transform after moving, and a transform changed from
 * outside is taken over by the body at the next step. Hierarchies get the most attention, since a
 * parent's transform also moves the objects below it. Gravity and drag are often set to zero so
 * that the expected motion is exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Math.h"
#include "tests/engine/physics2d/Physics2DTest.h"

namespace Engine::Testing {
namespace {

class Rigidbody2DTest : public Physics2DTest {};

TEST_F(Rigidbody2DTest, FallsUnderGravityAndWritesItsPoseBack) {
    Rigidbody2D* body = Ball(Vector2(1.0f, 10.0f));
    // The builder places objects at z = 0, so the depth is set here to show that writing the pose
    // back leaves it alone.
    body->GetTransform().SetLocalPosition(Vector3(1.0f, 10.0f, 3.0f));
    const int n = 50;
    Steps(n);
    // Box2D's semi-implicit Euler: v_k = k g dt, so y_n = y_0 + g dt^2 n (n + 1) / 2.
    const float expectedY = 10.0f - 9.81f * kDt * kDt * n * (n + 1) / 2.0f;
    const Vector3 p = body->GetTransform().Position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, expectedY, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);  // depth is the scene's, not the world's
    EXPECT_NEAR(body->Velocity().y, -9.81f * kDt * n, 1e-3f);
    EXPECT_NEAR(body->Position().y, p.y, 1e-5f);
}

TEST_F(Rigidbody2DTest, GravityScaleAndWorldGravityApply) {
    Physics2D::SetGravity(Vector2(0.0f, -5.0f));
    Rigidbody2D* half = Ball(Vector2(0.0f, 0.0f));
    half->SetGravityScale(0.5f);
    Rigidbody2D* none = Ball(Vector2(5.0f, 0.0f));
    none->SetGravityScale(0.0f);
    Steps(10);
    // Half of the world's 5 gives 2.5 per second squared. The body with scale 0 must not drift at
    // all, hence the exact comparisons.
    EXPECT_NEAR(half->Velocity().y, -2.5f * kDt * 10, 1e-4f);
    EXPECT_EQ(none->Velocity(), Vector2(0.0f));
    EXPECT_EQ(Where(*none), Vector2(5.0f, 0.0f));
}

TEST_F(Rigidbody2DTest, AngularVelocityIsInDegreesPerSecond) {
    Rigidbody2D* body = Ball(Vector2(0.0f));
    body->SetGravityScale(0.0f);
    // Drag would slow the spin, and the turn after one second would fall short of 90 degrees.
    body->SetAngularDrag(0.0f);
    body->SetAngularVelocity(90.0f);
    EXPECT_NEAR(body->AngularVelocity(), 90.0f, 1e-4f);
    Seconds(1.0f);
    EXPECT_NEAR(body->GetTransform().EulerAngles().z, 90.0f, 0.01f);
    EXPECT_NEAR(body->Rotation(), 90.0f, 0.01f);
}

TEST_F(Rigidbody2DTest, ForcesImpulsesAndTorquesFollowMassAndInertia) {
    Rigidbody2D* body = Ball(Vector2(0.0f), 0.5f);
    body->SetGravityScale(0.0f);
    body->SetAngularDrag(0.0f);
    // The inertia has to follow the mass that is set here: 2 * 0.5^2 / 2 = 0.25. The spin checks
    // below divide by it.
    body->SetMass(2.0f);
    EXPECT_FLOAT_EQ(body->Mass(), 2.0f);
    // A solid disc: I = m r^2 / 2.
    EXPECT_NEAR(body->Inertia(), 0.25f, 1e-5f);

    body->AddForce(Vector2(10.0f, 0.0f), ForceMode2D::Impulse);
    EXPECT_NEAR(body->Velocity().x, 5.0f, 1e-5f);  // at once

    // A force in the default mode only changes the velocity when the next step runs, by force /
    // mass * kDt, whereas the impulse above gave 10 / 2 = 5 without a step.
    body->AddForce(Vector2(0.0f, 10.0f));  // continuous: over one step
    Steps(1);
    EXPECT_NEAR(body->Velocity().y, 10.0f / 2.0f * kDt, 1e-5f);

    // An angular impulse is divided by the inertia: 0.5 / 0.25 = 2 rad/s, which the getter returns
    // in degrees.
    body->AddTorque(0.5f, ForceMode2D::Impulse);  // 2 rad/s
    EXPECT_NEAR(body->AngularVelocity(), 2.0f * Mathf::Rad2Deg, 1e-3f);

    // An impulse off the centre adds lever arm x impulse to the spin.
    body->SetAngularVelocity(0.0f);
    // The centre is read now because the body has moved since it was created. An arm of 0.5 times
    // an impulse of 1 over an inertia of 0.25 gives 2 rad/s again.
    const Vector2 c = body->WorldCenterOfMass();
    body->AddForceAtPosition(Vector2(0.0f, 1.0f), c + Vector2(0.5f, 0.0f), ForceMode2D::Impulse);
    EXPECT_NEAR(body->AngularVelocity(), 0.5f * 1.0f / 0.25f * Mathf::Rad2Deg, 1e-3f);
}

TEST_F(Rigidbody2DTest, CentreOfMassIsLocalAndMovesWithTheBody) {
    Rigidbody2D* body = Crate(Vector2(2.0f, 3.0f), Vector2(2.0f, 1.0f));
    body->GetTransform().SetEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    body->SetGravityScale(0.0f);
    EXPECT_NEAR(glm::length(body->CenterOfMass()), 0.0f, 1e-6f);
    // The centre is given in the body's own axes. After the quarter turn, local (1, 0) points
    // along world +y, so the world centre is (2, 3) + (0, 1) = (2, 4). The step must not replace
    // the value with one worked out from the shape.
    body->SetCenterOfMass(Vector2(1.0f, 0.0f));
    Steps(1);
    EXPECT_NEAR(body->CenterOfMass().x, 1.0f, 1e-6f);
    const Vector2 world = body->WorldCenterOfMass();
    EXPECT_NEAR(world.x, 2.0f, 1e-5f);
    EXPECT_NEAR(world.y, 4.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, NotSimulatedBodiesFollowTheirTransformAndIgnoreForces) {
    Rigidbody2D* body = Ball(Vector2(0.0f, 5.0f));
    body->SetSimulated(false);
    // This impulse must be dropped, not kept for later: were it applied once simulation resumes,
    // the ball would shoot upwards and the last checks would fail.
    body->AddForce(Vector2(0.0f, 100.0f), ForceMode2D::Impulse);
    Steps(10);
    EXPECT_EQ(Where(*body), Vector2(0.0f, 5.0f));
    // While not simulated the body takes its pose from the transform, so it has to report the new
    // place after one step.
    body->GetTransform().SetPosition(Vector3(3.0f, 7.0f, 0.0f));
    Steps(1);
    EXPECT_EQ(body->Position(), Vector2(3.0f, 7.0f));

    body->SetSimulated(true);
    Steps(10);
    EXPECT_NEAR(Where(*body).x, 3.0f, 1e-5f);
    EXPECT_LT(Where(*body).y, 7.0f - 0.1f);  // falls from where it was put, no stored impulse
    EXPECT_LT(body->Velocity().y, 0.0f);
}

TEST_F(Rigidbody2DTest, InactiveObjectsLeaveTheSimulation) {
    Rigidbody2D* body = Ball(Vector2(0.0f, 5.0f));
    body->GetGameObject().SetActive(false);
    Steps(10);
    // Leaving the world must not lose the pose: the body still answers with its old position and
    // falls on from there when active again.
    EXPECT_EQ(body->Position(), Vector2(0.0f, 5.0f));
    body->GetGameObject().SetActive(true);
    Steps(10);
    EXPECT_LT(Where(*body).y, 5.0f - 0.1f);
}

// Runs the same test for each body type that gravity does not move and that takes its pose from
// the transform.
class FollowingBodyTypes : public Rigidbody2DTest, public ::testing::WithParamInterface<RigidbodyType2D> {};

TEST_P(FollowingBodyTypes, FollowTheirTransformAndIgnoreGravity) {
    Rigidbody2D* body = Crate(Vector2(0.0f, 2.0f));
    body->SetBodyType(GetParam());
    Steps(5);
    EXPECT_EQ(Where(*body), Vector2(0.0f, 2.0f));

    body->GetTransform().SetPosition(Vector3(4.0f, 1.0f, 0.0f));
    body->GetTransform().SetEulerAngles(Vector3(0.0f, 0.0f, 30.0f));
    Steps(1);
    EXPECT_EQ(Where(*body), Vector2(4.0f, 1.0f));
    EXPECT_NEAR(body->Position().x, 4.0f, 1e-6f);
    EXPECT_NEAR(body->Rotation(), 30.0f, 1e-3f);
    // Its shape moved and turned along: its top corner is now straight above x = 4 + 0.18.
    const float c = std::cos(30.0f * Mathf::Deg2Rad), s = std::sin(30.0f * Mathf::Deg2Rad);
    // The unit box's corner (0.5, 0.5) turned by 30 degrees lies at 0.5 * (c - s) = 0.183 across
    // and 0.5 * (c + s) = 0.683 up from the centre, so the result is about (4.183, 1.683). It
    // would differ if only the position had reached the shape.
    const Vector2 top = body->ClosestPoint(Vector2(4.0f, 9.0f));
    EXPECT_NEAR(top.x, 4.0f + 0.5f * (c - s), 1e-4f);
    EXPECT_NEAR(top.y, 1.0f + 0.5f * (c + s), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(KinematicAndStatic, FollowingBodyTypes,
                         ::testing::Values(RigidbodyType2D::Kinematic, RigidbodyType2D::Static));

TEST_F(Rigidbody2DTest, KinematicBodiesMoveByTheirVelocityButNotByForces) {
    Rigidbody2D* kinematic = Crate(Vector2(0.0f, 2.0f));
    kinematic->SetBodyType(RigidbodyType2D::Kinematic);
    // Both bodies get the same velocity: the kinematic one covers 5 * 10 * kDt, the static one
    // must ignore it. The upward impulse may not change the kinematic body's height.
    kinematic->SetVelocity(Vector2(5.0f, 0.0f));
    kinematic->AddForce(Vector2(0.0f, 100.0f), ForceMode2D::Impulse);
    Rigidbody2D* fixed = Crate(Vector2(0.0f, -2.0f));
    fixed->SetBodyType(RigidbodyType2D::Static);
    fixed->SetVelocity(Vector2(5.0f, 0.0f));
    Steps(10);
    EXPECT_NEAR(Where(*kinematic).x, 5.0f * 10 * kDt, 1e-4f);
    EXPECT_NEAR(Where(*kinematic).y, 2.0f, 1e-5f);
    EXPECT_EQ(Where(*fixed), Vector2(0.0f, -2.0f));
}

TEST_F(Rigidbody2DTest, MovingASimulatedBodysTransformTeleportsIt) {
    Rigidbody2D* body = Ball(Vector2(0.0f, 10.0f));
    Steps(10);
    // Taken before the move, since the teleport must keep the velocity. The next step adds gravity
    // to it first and then moves the body from y = 30, which is the order the expected height
    // follows.
    const float speed = body->Velocity().y;
    body->GetTransform().SetPosition(Vector3(20.0f, 30.0f, 0.0f));
    Steps(1);
    EXPECT_NEAR(Where(*body).x, 20.0f, 1e-4f);
    EXPECT_NEAR(Where(*body).y, 30.0f + (speed - 9.81f * kDt) * kDt, 1e-3f);
    EXPECT_LT(body->Velocity().y, speed);  // the fall goes on
}

TEST_F(Rigidbody2DTest, ChildBodiesAreWrittenAfterTheirParents) {
    GameObject* parent = MakeObject("Parent", Vector2(0.0f));
    GameObject* child = MakeObject("Child", Vector2(1.0f, 0.0f), 0, &parent->GetTransform());
    // The child's body starts first, so only an explicit parent-first order keeps its pose.
    auto* childBody = child->AddComponent<Rigidbody2D>();
    child->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    auto* parentBody = parent->AddComponent<Rigidbody2D>();
    parent->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    for (Rigidbody2D* b : {childBody, parentBody}) b->SetGravityScale(0.0f);
    // The two circles must not touch, or the child's path would bend. Their distance squared after
    // t seconds is (1 - 2t)^2 + t^2, smallest at t = 0.4 with a distance of 0.447, still above the
    // radii's sum of 0.4.
    parentBody->SetVelocity(Vector2(2.0f, 0.0f));
    parentBody->SetAngularVelocity(45.0f);
    childBody->SetVelocity(Vector2(0.0f, 1.0f));
    Steps(20);
    // Writing the child first would work out its local pose from the parent's old one, and the
    // parent's own write would then carry the child away from its body.
    EXPECT_NEAR(glm::distance(Where(*childBody), childBody->Position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(Where(*parentBody), parentBody->Position()), 0.0f, 1e-4f);
    EXPECT_NEAR(childBody->Position().x, 1.0f, 1e-4f);  // the parent's motion does not drag it
    EXPECT_NEAR(childBody->Position().y, 20 * kDt, 1e-4f);
    // The parent's spin must not turn the child either.
    EXPECT_NEAR(glm::distance(child->GetTransform().Right(), Vector3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, TheParentFirstOrderFollowsLaterReparenting) {
    // Both start as roots, the later child first; the hierarchy changes once stepping runs.
    Rigidbody2D* child = Ball(Vector2(1.0f, 0.0f), 0.2f);
    Rigidbody2D* parent = Ball(Vector2(0.0f), 0.2f);
    for (Rigidbody2D* b : {child, parent}) b->SetGravityScale(0.0f);
    Steps(3);
    // By now the bodies have stepped as two roots, so an order settled when they started would
    // write the child first. The speeds and distances match the previous test, so the circles
    // again pass without touching.
    child->GetTransform().SetParent(&parent->GetTransform());
    parent->SetVelocity(Vector2(2.0f, 0.0f));
    parent->SetAngularVelocity(45.0f);
    child->SetVelocity(Vector2(0.0f, 1.0f));
    Steps(20);
    EXPECT_NEAR(glm::distance(Where(*child), child->Position()), 0.0f, 1e-4f);
    EXPECT_NEAR(child->Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(child->Position().y, 20 * kDt, 1e-4f);
}

// A change above a parent holding a static collider, a body that is not simulated and a
// simulated one without gravity, all at rest.
struct AncestorChange {
    std::string name;
    std::function<void(Transform& grandparent, Transform& parent, Transform& elsewhere)> apply;
};
// GoogleTest finds this overload by the argument's type and prints the name; otherwise it would
// fall back to dumping the struct's bytes.
void PrintTo(const AncestorChange& change, std::ostream* os) { *os << change.name; }

class AncestorChanges : public Rigidbody2DTest, public ::testing::WithParamInterface<AncestorChange> {};

TEST_P(AncestorChanges, ReachTheBodiesAndCollidersBelow) {
    GameObject* grandparent = MakeObject("Grandparent", Vector2(0.0f));
    GameObject* parent = MakeObject("Parent", Vector2(1.0f, 0.0f), 0, &grandparent->GetTransform());
    GameObject* elsewhere = MakeObject("Elsewhere", Vector2(-6.0f, 3.0f));
    Transform& under = parent->GetTransform();
    // Far apart, so nothing touches.
    auto* wall = MakeObject("Wall", Vector2(0.0f, 4.0f), 0, &under)->AddComponent<BoxCollider2D>();
    GameObject* followerObject = MakeObject("Follower", Vector2(4.0f, 0.0f), 0, &under);
    auto* follower = followerObject->AddComponent<Rigidbody2D>();
    followerObject->AddComponent<CircleCollider2D>();
    follower->SetSimulated(false);
    GameObject* floaterObject = MakeObject("Floater", Vector2(-4.0f, 0.0f), 0, &under);
    auto* floater = floaterObject->AddComponent<Rigidbody2D>();
    floaterObject->AddComponent<CircleCollider2D>();
    floater->SetGravityScale(0.0f);
    Steps(3);

    // The expected places are read from the transforms right after the change and before the step,
    // because the step may write to the transforms itself.
    GetParam().apply(grandparent->GetTransform(), under, elsewhere->GetTransform());
    const Vector3 wallAt = wall->GetTransform().Position();
    // The wall's box has a height of 1 before scaling, so half the world scale is the distance
    // from its centre to its top. For the scale of 2 that is 1.
    const float wallHalf = 0.5f * wall->GetTransform().LossyScale().y;
    const Vector2 followerAt = Where(*follower);
    const Vector2 floaterAt = Where(*floater);
    const float floaterTurn = floater->GetTransform().EulerAngles().z;
    Steps(1);

    EXPECT_NEAR(glm::distance(follower->Position(), followerAt), 0.0f, 1e-4f);
    // Teleported there, not pulled back by its write-back.
    EXPECT_NEAR(glm::distance(floater->Position(), floaterAt), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(Where(*floater), floaterAt), 0.0f, 1e-4f);
    // The rotation is brought into a single turn so that it can be compared with the transform's
    // angle.
    EXPECT_NEAR(Mathf::Repeat360(floater->Rotation()), floaterTurn, 1e-2f);
    // The query point is straight above the wall, so the answer is the middle of its top side,
    // which shows that place and scale both reached the static collider.
    const Vector2 wallTop = wall->ClosestPoint(Vector2(wallAt) + Vector2(0.0f, 50.0f));
    EXPECT_NEAR(wallTop.x, wallAt.x, 1e-4f);
    EXPECT_NEAR(wallTop.y, wallAt.y + wallHalf, 1e-4f);
}

// The floater starts at x = 1 - 4 = -3. Moving the grandparent puts it at (0, -2), turning it at
// (0, -3) and scaling it at (-6, 0), so ignoring any of these changes shows up as a wrong
// position.
INSTANTIATE_TEST_SUITE_P(Changes, AncestorChanges,
                         ::testing::Values(AncestorChange{"Moves",
                                                          [](Transform& g, Transform&, Transform&) {
                                                              g.SetLocalPosition({3, -2, 1});
                                                          }},
                                           AncestorChange{"Turns",
                                                          [](Transform& g, Transform&, Transform&) {
                                                              g.SetLocalEulerAngles({0, 0, 90});
                                                          }},
                                           AncestorChange{"Scales",
                                                          [](Transform& g, Transform&, Transform&) {
                                                              g.SetLocalScale({2, 2, 1});
                                                          }},
                                           AncestorChange{
                                               "HandsOverTheParent",
                                               [](Transform&, Transform& p, Transform& e) { p.SetParent(&e, false); }}),
                         [](const ::testing::TestParamInfo<AncestorChange>& info) { return info.param.name; });

TEST_F(Rigidbody2DTest, CollidersOnChildrenMoveWithTheAncestorBody) {
    Rigidbody2D* body = Ball(Vector2(0.0f, 5.0f));
    body->SetGravityScale(0.0f);
    GameObject* arm = MakeObject("Arm", Vector2(2.0f, 0.0f), 0, &body->GetTransform());
    auto* box = arm->AddComponent<BoxCollider2D>();
    body->SetCenterOfMass(Vector2(0.0f));  // spin about the ball, not about the shapes' centre
    Steps(1);
    EXPECT_EQ(box->AttachedRigidbody(), body);
    // Turning the body a quarter turn swings the arm's box to above it.
    body->SetAngularDrag(0.0f);
    body->SetAngularVelocity(90.0f);
    // The arm's box starts 2 to the right of the ball. A quarter turn puts its centre at (0, 7)
    // and its top at 7.5.
    Seconds(1.0f);
    const Vector2 top = box->ClosestPoint(Vector2(0.0f, 20.0f));
    EXPECT_NEAR(top.x, 0.0f, 0.02f);
    EXPECT_NEAR(top.y, 7.5f, 0.02f);
    // Moving the child relative to its body reshapes the body.
    arm->GetTransform().SetLocalPosition(Vector3(3.0f, 0.0f, 0.0f));
    Steps(1);
    // With the arm 3 long the top is at 5 + 3 + 0.5 = 8.5. The body went on turning during the
    // extra step, so the tolerance is a little wider.
    EXPECT_NEAR(box->ClosestPoint(Vector2(0.0f, 20.0f)).y, 8.5f, 0.03f);
}

TEST_F(Rigidbody2DTest, CollidersJoinAndLeaveBodiesAsTheHierarchyChanges) {
    BoxCollider2D* loose = Ground(0.0f, 0, 1.0f);  // a static 1 x 1 box with its own body
    Rigidbody2D* body = Ball(Vector2(10.0f, 5.0f));
    body->SetGravityScale(0.0f);
    Steps(1);
    EXPECT_EQ(loose->AttachedRigidbody(), nullptr);

    // The box keeps its place in the world when it gets its new parent, so its bottom stays at y =
    // -1 although the body is at (10, 5).
    loose->GetTransform().SetParent(&body->GetTransform());
    Steps(1);
    EXPECT_EQ(loose->AttachedRigidbody(), body);
    body->SetVelocity(Vector2(0.0f, 1.0f));
    Seconds(1.0f);
    // The box rides along with the body: one second at speed 1 lifts its bottom from -1 to 0.
    EXPECT_NEAR(loose->ClosestPoint(Vector2(0.0f, -10.0f)).y, -1.0f + 1.0f, 0.02f);

    Object::DestroyImmediate(body);  // the component only: the collider falls back to a static body
    Steps(1);
    EXPECT_EQ(loose->AttachedRigidbody(), nullptr);
    // The box has to stay where the body had carried it, not return to where it was created.
    EXPECT_NEAR(loose->ClosestPoint(Vector2(0.0f, -10.0f)).y, 0.0f, 0.02f);
}

}  // namespace
}  // namespace Engine::Testing
