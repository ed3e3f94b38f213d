/*
 * Drives the 3D physics world through the player loop and checks that transforms, bodies,
 * colliders and ray casts agree. A dynamic body writes its pose to its transform, a kinematic body
 * follows its transform, and moving a dynamic body's transform teleports the body. The helpers of
 * Physics3DTest build the scenes; the tests change them between steps and compare the body's own
 * pose with the transform's, or probe the colliders with rays. The last tests change the
 * hierarchy: first which body a collider belongs to, then the ancestors of bodies and colliders
 * already at rest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/runtime/PlayerLoop.h"
#include "tests/support/EngineTest.h"

namespace Engine::Testing {
namespace {

constexpr float kDt = Time::kFixedDeltaTime;
constexpr int kPickable = 6;
constexpr int kSnap = 7;
// One bit per layer: layer 6 gives 64. Masks of different layers share no bit, so a ray cast with
// one of them passes through colliders on the other layer.
constexpr int32_t Mask(int layer) { return 1 << layer; }

class Physics3DTest : public EngineTest {
protected:
    // Each frame lasts one fixed step of 0.02 s, so counts can be read as time: 50 steps are one
    // second.
    static void Steps(int count) { PlayerLoop::Advance(kDt, count); }

    // The parent is given at creation, so the position counts as local to it; without a parent it
    // is the world position.
    static GameObject* MakeObject(const std::string& name, Vector3 position, int layer = 0,
                                  Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->GetTransform().SetLocalPosition(position);
        o->SetLayer(layer);
        return o;
    }
    static BoxCollider* StaticBox(Vector3 position, Vector3 size, int layer = 0) {
        auto* box = MakeObject("Box", position, layer)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // The default size is a unit cube, whose centre comes to rest 0.5 above whatever it lies on.
    static Rigidbody* Piece(Vector3 position, Vector3 size = Vector3(1.0f)) {
        GameObject* o = MakeObject("Piece", position);
        auto* body = o->AddComponent<Rigidbody>();
        o->AddComponent<BoxCollider>()->SetSize(size);
        return body;
    }
};

TEST_F(Physics3DTest, ADynamicBoxFallsAndWritesBackItsPose) {
    Rigidbody* piece = Piece(Vector3(1.0f, 10.0f, 2.0f));
    piece->SetAngularVelocity(Vector3(0.0f, 0.0f, Mathf::PI / 2.0f));  // a quarter turn per second
    // One second in all. Summed over the steps the drop is 9.81 * 0.0004 * 1275 = 5.003, where the
    // continuous formula gives 4.905; the tolerance of 0.01 tells the two apart.
    const int n = 50;
    Steps(n);
    // Semi-implicit Euler, as in the 2D world.
    const float expectedY = 10.0f - 9.81f * kDt * kDt * n * (n + 1) / 2.0f;
    const Vector3 p = piece->GetTransform().Position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, expectedY, 1e-2f);
    EXPECT_NEAR(p.z, 2.0f, 1e-4f);
    // After a quarter turn about z the box's own x axis points along the world's y axis.
    const Vector3 right = piece->GetTransform().Right();
    EXPECT_NEAR(right.x, 0.0f, 0.02f);
    EXPECT_NEAR(right.y, 1.0f, 0.02f);
    EXPECT_NEAR(glm::distance(piece->Position(), p), 0.0f, 1e-4f);
}

TEST_F(Physics3DTest, ADynamicBoxRestsOnAStaticCollider) {
    // Centre -0.5 and height 1 put the top face at y = 0. The box falls 2.5 onto it in about 0.7
    // s, and the rest of the 3 s lets it settle at 0.5.
    StaticBox(Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    Rigidbody* piece = Piece(Vector3(0.0f, 3.0f, 0.0f));
    Steps(150);
    EXPECT_NEAR(piece->GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(piece->Velocity()), 0.05f);
}

TEST_F(Physics3DTest, WithoutGravityOrWhileKinematicABodyStaysPut) {
    Rigidbody* floating = Piece(Vector3(0.0f, 5.0f, 0.0f));
    floating->SetUseGravity(false);
    Rigidbody* held = Piece(Vector3(5.0f, 5.0f, 0.0f));
    held->SetIsKinematic(true);
    // A kinematic body has to ignore the impulse. Its position is compared exactly below, because
    // nothing should move it at all.
    held->AddForce(Vector3(0.0f, 100.0f, 0.0f), ForceMode::Impulse);
    Steps(20);
    EXPECT_NEAR(floating->GetTransform().Position().y, 5.0f, 1e-5f);
    EXPECT_EQ(held->GetTransform().Position(), Vector3(5.0f, 5.0f, 0.0f));

    floating->SetUseGravity(true);
    // Twenty steps of falling take it down by about 0.82, to 4.18, if gravity takes hold from the
    // first of them.
    Steps(20);
    EXPECT_LT(floating->GetTransform().Position().y, 4.5f);
}

TEST_F(Physics3DTest, AKinematicBodyFollowsItsTransformUntilMadeDynamic) {
    Rigidbody* piece = Piece(Vector3(0.0f, 5.0f, 0.0f));
    piece->SetIsKinematic(true);
    Steps(5);
    piece->GetTransform().SetLocalPosition(Vector3(2.0f, 6.0f, 1.0f));
    piece->GetTransform().SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    Steps(1);
    EXPECT_NEAR(glm::distance(piece->Position(), Vector3(2.0f, 6.0f, 1.0f)), 0.0f, 1e-5f);
    // A quaternion and its negative describe the same rotation, so only the size of the dot
    // product counts; 1 means the two agree.
    EXPECT_NEAR(glm::abs(glm::dot(piece->Rotation(), piece->GetTransform().Rotation())), 1.0f, 1e-5f);

    // Released, it starts from rest where it stands, and an off-centre impulse spins it.
    piece->SetIsKinematic(false);
    piece->SetMass(2.0f);
    // An impulse of 4 on a mass of 2 adds 2 to the x velocity, which is read before the next step.
    // The point lies 0.5 above the centre at y = 6, and this lever arm makes the body spin.
    piece->AddForceAtPosition(Vector3(4.0f, 0.0f, 0.0f), Vector3(2.0f, 6.5f, 1.0f), ForceMode::Impulse);
    EXPECT_NEAR(piece->Velocity().x, 2.0f, 1e-4f);
    EXPECT_GT(glm::length(piece->AngularVelocity()), 0.1f);
    Steps(10);
    EXPECT_LT(piece->GetTransform().Position().y, 6.0f - 0.1f);
    EXPECT_GT(piece->GetTransform().Position().x, 2.0f + 0.3f);
}

TEST_F(Physics3DTest, MovingADynamicBodysTransformTeleportsIt) {
    Rigidbody* piece = Piece(Vector3(0.0f, 5.0f, 0.0f));
    Steps(10);
    piece->GetTransform().SetPosition(Vector3(10.0f, 20.0f, 0.0f));
    // The velocity survives the teleport: after eleven steps of falling it is about -2.2, so this
    // step moves the body only 0.04 below where it was put, within the tolerance of 0.1.
    Steps(1);
    EXPECT_NEAR(piece->GetTransform().Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(piece->GetTransform().Position().y, 20.0f, 0.1f);
    EXPECT_LT(piece->Velocity().y, -1.0f);  // it keeps falling
}

// Only awake bodies get fresh bounds each step, so moves of sleeping bodies and of static
// colliders must bring their own: a platform moved under a sleeping box, and the box moved
// onto it, meet where they are now.
TEST_F(Physics3DTest, SleepingBodiesAndStaticCollidersMeetWhereTheyWereMoved) {
    StaticBox(Vector3(0.0f, -0.5f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));
    BoxCollider* platform = StaticBox(Vector3(30.0f, -0.5f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));
    Rigidbody* piece = Piece(Vector3(0.0f, 0.6f, 0.0f));
    Steps(250);  // long enough to fall asleep
    // The platform's top is now at y = 5, and the box is put 0.5 above its resting height there.
    // It has to wake up, fall and land at 5.5.
    platform->GetTransform().SetPosition(Vector3(20.0f, 4.5f, 0.0f));
    piece->GetTransform().SetPosition(Vector3(20.0f, 6.0f, 0.0f));
    Steps(100);
    EXPECT_NEAR(piece->GetTransform().Position().y, 5.5f, 0.05f);
    const Vector3 down(0.0f, -1.0f, 0.0f);
    // The ray meets the top of the box at 5.5 + 0.5 = 6. The ray after it goes down over the
    // platform's old place and must find nothing left there.
    EXPECT_NEAR(Physics::Raycast(Vector3(20.0f, 10.0f, 0.0f), down, 20.0f).point.y, 6.0f, 0.05f);
    EXPECT_FALSE(Physics::Raycast(Vector3(30.0f, 10.0f, 0.0f), down, 20.0f));
}

TEST_F(Physics3DTest, RaysHitOnlyColliderOnTheGivenLayers) {
    BoxCollider* nearBox = StaticBox(Vector3(0.0f, 0.0f, 3.0f), Vector3(1.0f), kSnap);
    BoxCollider* farBox = StaticBox(Vector3(0.0f, 0.0f, 6.0f), Vector3(1.0f), kPickable);
    const Vector3 origin(0.0f, 0.0f, -1.0f), forward(0.0f, 0.0f, 1.0f);

    // The near box stands in the way but is on another layer. The ray goes on to the far box's
    // front face at 6 - 0.5 = 5.5, which is 6.5 from the origin at -1.
    RaycastHit hit = Physics::Raycast(origin, forward, 10.0f, Mask(kPickable));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, farBox);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    hit = Physics::Raycast(origin, forward, 10.0f, Mask(kSnap));
    EXPECT_EQ(hit.collider, nearBox);
    EXPECT_EQ(Physics::Raycast(origin, forward, 10.0f).collider, nearBox);
    EXPECT_FALSE(Physics::Raycast(origin, forward, 10.0f, Mask(3)));
    EXPECT_FALSE(Physics::Raycast(origin, forward, 3.0f, Mask(kPickable)));  // too short

    // No step follows, so a disabled collider has to vanish from ray casts at once and leave the
    // far box as the first hit.
    nearBox->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(origin, forward, 10.0f).collider, farBox);
}

TEST_F(Physics3DTest, RaysSeeCollidersWhereTheirTransformIsNow) {
    auto* sphere = MakeObject("Visual", Vector3(0.0f, 0.0f, 5.0f), kPickable)->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    const Vector3 origin(3.0f, 0.0f, 0.0f), forward(0.0f, 0.0f, 1.0f);
    EXPECT_FALSE(Physics::Raycast(origin, forward, 10.0f, Mask(kPickable)));
    // Dragged under the ray during the frame: no physics step in between.
    sphere->GetTransform().SetPosition(Vector3(3.0f, 0.0f, 5.0f));
    const RaycastHit hit = Physics::Raycast(origin, forward, 10.0f, Mask(kPickable));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    // Grown to twice its size, it is hit earlier.
    sphere->GetTransform().SetLocalScale(Vector3(2.0f));
    // Scale 2 makes the radius 1, so the front moves from 4.5 to 5 - 1 = 4.
    EXPECT_NEAR(Physics::Raycast(origin, forward, 10.0f, Mask(kPickable)).point.z, 4.0f, 1e-3f);
}

TEST_F(Physics3DTest, RaysTellApartTheCollidersOfOneBody) {
    Rigidbody* body = Piece(Vector3(0.0f, 0.0f, 5.0f));
    body->SetIsKinematic(true);
    GameObject* handle = MakeObject("Handle", Vector3(2.0f, 0.0f, 0.0f), kPickable, &body->GetTransform());
    auto* handleBox = handle->AddComponent<BoxCollider>();
    // In the world this box is centred at (2, 1, 5): z from the body, x from the handle and y from
    // this offset. Both boxes belong to one body, yet the layer test and the reported collider
    // must be those of the single box.
    handleBox->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(handleBox->AttachedRigidbody(), body);
    const Vector3 forward(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(Physics::Raycast(Vector3(2.0f, 1.0f, 0.0f), forward, 10.0f, Mask(kPickable)).collider, handleBox);
    EXPECT_FALSE(Physics::Raycast(Vector3(2.0f, 0.0f, 0.0f), forward, 10.0f, Mask(kPickable)));  // below its centre
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f, 0.0f, 0.0f), forward, 10.0f, Mask(kPickable)));  // the body's own box
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f, 0.0f, 0.0f), forward, 10.0f, Mask(0)));
}

TEST_F(Physics3DTest, InactiveBodiesLeaveTheWorld) {
    Rigidbody* piece = Piece(Vector3(0.0f, 0.0f, 5.0f));
    piece->SetUseGravity(false);
    // Both rays are cast without a step in between, so leaving and rejoining the world cannot wait
    // for the next one.
    piece->GetGameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 10.0f));
    piece->GetGameObject().SetActive(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 10.0f));
}

TEST_F(Physics3DTest, DestroyingABodyLeavesItsCollidersStatic) {
    Rigidbody* piece = Piece(Vector3(0.0f, 0.0f, 5.0f));
    auto* box = piece->GetGameObject().GetComponent<BoxCollider>();
    // Only the body component goes, and piece must not be used after this, which is why the box
    // was fetched before. A box still simulated would fall during the five steps; the exact
    // comparison at the end rules that out.
    Object::DestroyImmediate(piece);
    Steps(5);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_EQ(Physics::Raycast(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 10.0f).collider, box);
    EXPECT_EQ(box->GetTransform().Position(), Vector3(0.0f, 0.0f, 5.0f));
}

TEST_F(Physics3DTest, ChildBodiesAreWrittenAfterTheirParentsAlsoOnceReparented) {
    // Both start as roots, the later child first; the hierarchy changes once stepping runs.
    Rigidbody* child = Piece(Vector3(2.0f, 0.0f, 0.0f), Vector3(0.5f));
    Rigidbody* parent = Piece(Vector3(0.0f), Vector3(0.5f));
    for (Rigidbody* b : {child, parent}) b->SetUseGravity(false);
    Steps(3);
    // From here on, writing poses in order of creation would go wrong: the child's transform would
    // be set first and then carried along by its parent, 0.04 per step at speed 2, far more than
    // the tolerance of 1e-4.
    child->GetTransform().SetParent(&parent->GetTransform());
    parent->SetVelocity(Vector3(2.0f, 0.0f, 0.0f));
    parent->SetAngularVelocity(Vector3(0.0f, 0.0f, 1.0f));
    child->SetVelocity(Vector3(0.0f, 1.0f, 0.0f));
    Steps(20);
    EXPECT_NEAR(glm::distance(child->GetTransform().Position(), child->Position()), 0.0f, 1e-4f);
    EXPECT_NEAR(child->Position().x, 2.0f, 1e-4f);  // the parent's motion does not drag it
    EXPECT_NEAR(child->Position().y, 20 * kDt, 1e-4f);
}

TEST_F(Physics3DTest, CollidersJoinAndLeaveBodiesAsTheHierarchyChanges) {
    BoxCollider* loose = StaticBox(Vector3(0.0f, 0.0f, 5.0f), Vector3(1.0f), kPickable);
    Rigidbody* body = Piece(Vector3(10.0f, 0.0f, 5.0f));
    body->SetIsKinematic(true);
    Steps(1);
    ASSERT_EQ(loose->AttachedRigidbody(), nullptr);

    loose->GetTransform().SetParent(&body->GetTransform());
    // The attachment is read after a step here and below, so the test makes no claim about the
    // time between the change of parent and that step.
    Steps(1);
    EXPECT_EQ(loose->AttachedRigidbody(), body);
    // Carried by the body: where the body goes, the box goes.
    body->GetTransform().SetPosition(Vector3(10.0f, 3.0f, 5.0f));
    // Parenting kept the box's world position at (0, 0, 5), 10 to the side of the body. The body's
    // rise of 3 therefore takes it to (0, 3, 5).
    Steps(1);
    const Vector3 forward(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(Physics::Raycast(Vector3(0.0f, 3.0f, 0.0f), forward, 10.0f, Mask(kPickable)).collider, loose);

    loose->GetTransform().SetParent(nullptr);
    Steps(1);
    EXPECT_EQ(loose->AttachedRigidbody(), nullptr);
    // Once detached, the box stays where the body had carried it, so the same ray still finds it.
    EXPECT_EQ(Physics::Raycast(Vector3(0.0f, 3.0f, 0.0f), forward, 10.0f, Mask(kPickable)).collider, loose);
}

TEST_F(Physics3DTest, ABodyAddedOnTheWayUpTakesOverTheShapes) {
    GameObject* outer = MakeObject("Outer", Vector3(0.0f, 0.0f, 5.0f));
    GameObject* inner = MakeObject("Inner", Vector3(1.0f, 0.0f, 0.0f), 0, &outer->GetTransform());
    auto* box = MakeObject("Shape", Vector3(1.0f, 0.0f, 0.0f), 0, &inner->GetTransform())->AddComponent<BoxCollider>();
    Steps(2);
    ASSERT_EQ(box->AttachedRigidbody(), nullptr);
    auto* outerBody = outer->AddComponent<Rigidbody>();
    outerBody->SetIsKinematic(true);
    Steps(1);
    EXPECT_EQ(box->AttachedRigidbody(), outerBody);
    // This body sits between the shape and the outer body. The nearest body above a collider owns
    // it, so the box must change hands although it already has an owner.
    auto* innerBody = inner->AddComponent<Rigidbody>();
    innerBody->SetIsKinematic(true);
    Steps(1);
    EXPECT_EQ(box->AttachedRigidbody(), innerBody);
}

// Grandparent > Parent > {a static box, a kinematic body with a box on an arm, a dynamic
// body without gravity}, each on a layer of its own; all at rest, the dynamic one asleep.
struct AncestorChange {
    // It becomes part of the test's name, so GoogleTest needs it to be unique and made of letters,
    // digits or underscores only.
    std::string name;
    std::function<void(Transform& grandparent, Transform& parent, Transform& arm, Transform& elsewhere)> apply;
};
// GoogleTest finds this function through the argument's namespace and prints the name for the
// parameter instead of the raw bytes of the struct.
void PrintTo(const AncestorChange& change, std::ostream* os) { *os << change.name; }

class AncestorChanges : public Physics3DTest, public ::testing::WithParamInterface<AncestorChange> {
protected:
    // Where a ray along +z first meets the collider, which must sit square to the z axis.
    static void ExpectHitFront(const Collider& collider, int layer) {
        const Transform& t = collider.GetTransform();
        const Vector3 at = t.Position();
        // The ray starts 20 before the centre and ends 20 behind it, and sees only the given
        // layer, so the other boxes cannot get in its way. A miss ends this helper but not the
        // calling test, which goes on to the next collider.
        const RaycastHit hit =
            Physics::Raycast(at - Vector3(0.0f, 0.0f, 20.0f), Vector3(0.0f, 0.0f, 1.0f), 40.0f, Mask(layer));
        ASSERT_TRUE(hit) << t.GetGameObject().Name();
        EXPECT_EQ(hit.collider, &collider);
        // A box of size 1 has its front face half its scaled depth before the centre: with a z
        // scale of 3 that is 1.5.
        EXPECT_NEAR(hit.point.z, at.z - 0.5f * t.LossyScale().z, 1e-3f) << t.GetGameObject().Name();
    }
};

TEST_P(AncestorChanges, ReachTheBodiesAndCollidersBelow) {
    constexpr int kStatic = 1, kArm = 2, kDynamic = 3;
    GameObject* grandparent = MakeObject("Grandparent", Vector3(0.0f));
    GameObject* parent = MakeObject("Parent", Vector3(1.0f, 0.0f, 0.0f), 0, &grandparent->GetTransform());
    GameObject* elsewhere = MakeObject("Elsewhere", Vector3(-6.0f, 3.0f, 2.0f));
    Transform& under = parent->GetTransform();
    // With the parent at x = 1 the world positions are wall (1, 4, 0), holder (5, 0, 0), arm (5,
    // 2, 0) and floater (-3, 0, 0), so no two boxes touch.
    auto* wall = MakeObject("Wall", Vector3(0.0f, 4.0f, 0.0f), kStatic, &under)->AddComponent<BoxCollider>();
    GameObject* holderObject = MakeObject("Holder", Vector3(4.0f, 0.0f, 0.0f), 0, &under);
    auto* holder = holderObject->AddComponent<Rigidbody>();
    holder->SetIsKinematic(true);
    GameObject* arm = MakeObject("Arm", Vector3(0.0f, 2.0f, 0.0f), kArm, &holderObject->GetTransform());
    auto* armBox = arm->AddComponent<BoxCollider>();
    GameObject* floaterObject = MakeObject("Floater", Vector3(-4.0f, 0.0f, 0.0f), kDynamic, &under);
    auto* floater = floaterObject->AddComponent<Rigidbody>();
    auto* floaterBox = floaterObject->AddComponent<BoxCollider>();
    floater->SetUseGravity(false);
    Steps(150);  // long enough for the floater to fall asleep

    GetParam().apply(grandparent->GetTransform(), under, arm->GetTransform(), elsewhere->GetTransform());
    // Taken after the change but before the step. If the step wrote the body's old pose back over
    // the transform, values read later would agree with each other and hide it.
    const Vector3 floaterAt = floater->GetTransform().Position();
    const Quaternion floaterTurn = floater->GetTransform().Rotation();
    Steps(1);

    EXPECT_NEAR(glm::distance(holder->Position(), holder->GetTransform().Position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::abs(glm::dot(holder->Rotation(), holder->GetTransform().Rotation())), 1.0f, 1e-5f);
    // Teleported there, not pulled back by its write-back.
    EXPECT_NEAR(glm::distance(floater->Position(), floaterAt), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(floater->GetTransform().Position(), floaterAt), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::abs(glm::dot(floater->Rotation(), floaterTurn)), 1.0f, 1e-5f);
    ExpectHitFront(*wall, kStatic);
    ExpectHitFront(*armBox, kArm);
    ExpectHitFront(*floaterBox, kDynamic);
}

// Each change leaves the boxes square to the z axis, as ExpectHitFront requires. A turn about x or
// y would make its expected depth wrong.
INSTANTIATE_TEST_SUITE_P(Changes, AncestorChanges,
                         ::testing::Values(AncestorChange{"Moves",
                                                          [](Transform& g, Transform&, Transform&, Transform&) {
                                                              g.SetLocalPosition({3, -2, 1});
                                                          }},
                                           AncestorChange{"Turns",
                                                          [](Transform& g, Transform&, Transform&, Transform&) {
                                                              // A quarter turn about z, which takes the wall from
                                                              // (1, 4, 0) to (-4, 1, 0).
                                                              g.SetLocalEulerAngles({0, 0, 90});
                                                          }},
                                           AncestorChange{"Scales", [](Transform& g, Transform&, Transform&,
                                                                       Transform&) { g.SetLocalScale(Vector3(2)); }},
                                           AncestorChange{"ScalesTheArm",
                                                          [](Transform&, Transform&, Transform& a, Transform&) {
                                                              // This touches a collider below the kinematic body
                                                              // but not the body's own transform. The arm's front
                                                              // face moves from -0.5 to -1.5.
                                                              a.SetLocalScale({1, 1, 3});
                                                          }},
                                           AncestorChange{"HandsOverTheParent",
                                                          [](Transform&, Transform& p, Transform&, Transform& e) {
                                                              // With false the local position is kept, so
                                                              // everything below jumps: the parent goes from (1,
                                                              // 0, 0) to (-5, 3, 2) in the world.
                                                              p.SetParent(&e, false);
                                                          }}),
                         [](const ::testing::TestParamInfo<AncestorChange>& info) { return info.param.name; });

}  // namespace
}  // namespace Engine::Testing
