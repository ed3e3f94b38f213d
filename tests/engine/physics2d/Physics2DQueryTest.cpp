/*
 * Checks what the 2D physics world answers when asked which layers a collider touches, what a
 * circle overlaps, where the closest point of a shape lies and what a ray hits. The touching tests
 * run physics steps first, because contacts come out of a step. The overlap, ray and box tests
 * query straight after building or changing colliders, so they also require queries to see such
 * changes without a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "tests/engine/physics2d/Physics2DTest.h"

namespace Engine::Testing {
namespace {

constexpr int kGround = 8;
constexpr int kOther = 9;
// Layer sets are ints with one bit per layer: Mask(kGround) is 1 << 8 = 256, and sets join with |.
constexpr int32_t Mask(int layer) { return 1 << layer; }

class Physics2DQueryTest : public Physics2DTest {
protected:
    // The size is the full width and height, so size 2 at the origin spans -1 to 1.
    static BoxCollider2D* StaticBox(Vector2 center, Vector2 size, int layer = kGround) {
        auto* box = MakeObject("Box", center, layer)->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
};

TEST_F(Physics2DQueryTest, TouchingLayersFollowsTheContactsOfTheLastStep) {
    Ground(0.0f, kGround);
    Rigidbody2D* ball = Ball(Vector2(0.0f, 2.0f), 0.25f);
    const auto* collider = ball->GetGameObject().GetComponent<CircleCollider2D>();
    // The ball's lowest point starts 1.75 above the ground, a fall of about 0.6 s: too far for two
    // steps, well within two seconds. The ball itself is on layer 0; the mask selects the layers
    // of what it touches.
    Steps(2);
    EXPECT_FALSE(collider->IsTouchingLayers(Mask(kGround)));
    EXPECT_FALSE(ball->IsTouchingLayers());
    Seconds(2.0f);
    EXPECT_TRUE(collider->IsTouchingLayers(Mask(kGround)));
    EXPECT_TRUE(ball->IsTouchingLayers(Mask(kGround) | Mask(kOther)));
    EXPECT_TRUE(ball->IsTouchingLayers());
    EXPECT_FALSE(collider->IsTouchingLayers(Mask(kOther)));
    EXPECT_FALSE(ball->IsTouchingLayers(Mask(kOther)));

    // Lifted off, it stops touching after the next step.
    ball->GetTransform().SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    Steps(1);
    EXPECT_FALSE(collider->IsTouchingLayers(Mask(kGround)));
}

TEST_F(Physics2DQueryTest, TouchingIsPerColliderOnASharedBody) {
    Ground(0.0f, kGround);
    Rigidbody2D* body = Crate(Vector2(0.0f, 2.0f));
    // The mast's box belongs to the crate's body through the parent link. Once the crate rests at
    // y = 0.5 the mast is centred at y = 2, clear of the ground, so its collider says no while the
    // shared body says yes.
    GameObject* mast = MakeObject("Mast", Vector2(0.0f, 1.5f), 0, &body->GetTransform());
    auto* top = mast->AddComponent<BoxCollider2D>();
    Seconds(2.0f);
    EXPECT_TRUE(body->GetGameObject().GetComponent<BoxCollider2D>()->IsTouchingLayers(Mask(kGround)));
    EXPECT_FALSE(top->IsTouchingLayers(Mask(kGround)));
    EXPECT_TRUE(body->IsTouchingLayers(Mask(kGround)));
}

TEST_F(Physics2DQueryTest, OverlapCircleFindsTheFirstColliderOnTheLayers) {
    BoxCollider2D* ground = StaticBox(Vector2(0.0f), Vector2(2.0f), kGround);
    BoxCollider2D* other = StaticBox(Vector2(10.0f, 0.0f), Vector2(2.0f), kOther);
    other->SetIsTrigger(true);
    // The box's top is at y = 1: from y = 1.5, radius 0.6 reaches down to 0.9 and overlaps.
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(0.0f, 1.5f), 0.6f, Mask(kGround)), ground);
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(0.0f, 1.5f), 0.4f, Mask(kGround)), nullptr);  // 0.1 short
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(0.0f, 0.0f), 0.1f, Mask(kOther)), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(10.0f, 0.0f), 0.1f), other);  // triggers count
    ground->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(0.0f), 0.5f), nullptr);
}

TEST_F(Physics2DQueryTest, OverlapCircleTestsTheShapeNotItsBounds) {
    auto* ring = MakeObject("Ring", Vector2(0.0f), kGround)->AddComponent<EdgeCollider2D>();
    ring->SetPoints({{-2.0f, -2.0f}, {2.0f, -2.0f}, {2.0f, 2.0f}, {-2.0f, 2.0f}}, true);
    auto* wheel = MakeObject("Wheel", Vector2(5.0f, 5.0f), kGround)->AddComponent<CircleCollider2D>();
    wheel->SetRadius(1.0f);
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(0.0f), 1.0f), nullptr);  // inside a hollow loop
    // The top side is at y = 2, and 1.5 + 0.6 = 2.1 crosses it.
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(0.0f, 1.5f), 0.6f), ring);
    // Inside the wheel's bounding box but clear of the circle itself.
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(5.9f, 5.9f), 0.2f), nullptr);
    // (5.9, 5.9) was 0.9 * sqrt(2) = 1.27 from the centre, 0.27 beyond the rim; (5.5, 5.5) is only
    // 0.71 away, inside the wheel.
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(5.5f, 5.5f), 0.2f), wheel);
}

struct ClosestCase {
    std::string name;
    Vector2 query;
    Vector2 expected;
};

class ClosestPointOnBox : public Physics2DQueryTest, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestPointOnBox, IsOnTheSurfaceOrThePointItself) {
    // A 2 x 2 box centred at (1, 1), turned a quarter turn (a square stays a square).
    BoxCollider2D* box = StaticBox(Vector2(1.0f, 1.0f), Vector2(2.0f));
    box->GetTransform().SetEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    // The box covers (0, 0) to (2, 2). An outside query is clamped to that range on each axis, so
    // (4, 5) gives (2, 2); an inside one comes back unchanged.
    const Vector2 p = box->ClosestPoint(GetParam().query);
    EXPECT_NEAR(p.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(p.y, GetParam().expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosestPointOnBox,
                         ::testing::Values(ClosestCase{"Right", {5.0f, 1.0f}, {2.0f, 1.0f}},
                                           ClosestCase{"Corner", {4.0f, 5.0f}, {2.0f, 2.0f}},
                                           ClosestCase{"Below", {0.5f, -3.0f}, {0.5f, 0.0f}},
                                           ClosestCase{"Inside", {0.5f, 1.5f}, {0.5f, 1.5f}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Physics2DQueryTest, ClosestPointOnCirclesPolygonsAndBodies) {
    auto* circle = MakeObject("Circle", Vector2(2.0f, 0.0f))->AddComponent<CircleCollider2D>();
    circle->SetRadius(1.0f);
    circle->SetOffset(Vector2(0.0f, 1.0f));
    // The offset puts the centre at (2, 1), so the top of the circle is (2, 2).
    const Vector2 c = circle->ClosestPoint(Vector2(2.0f, 5.0f));
    EXPECT_NEAR(c.x, 2.0f, 1e-5f);
    EXPECT_NEAR(c.y, 2.0f, 1e-5f);
    EXPECT_EQ(circle->ClosestPoint(Vector2(2.2f, 1.2f)), Vector2(2.2f, 1.2f));

    // In the pit of a concave outline the nearest solid is the pit's floor, not a piece's edge.
    auto* ground = MakeObject("Ground", Vector2(0.0f))->AddComponent<PolygonCollider2D>();
    ground->SetPoints({{-5.0f, -2.0f},
                       {5.0f, -2.0f},
                       {5.0f, 0.0f},
                       {1.0f, 0.0f},
                       {0.5f, -1.0f},
                       {-0.5f, -1.0f},
                       {-1.0f, 0.0f},
                       {-5.0f, 0.0f}});
    // The floor is 0.2 below the query point, while the sloping walls are more than 0.5 away.
    const Vector2 floor = ground->ClosestPoint(Vector2(0.0f, -0.8f));
    EXPECT_NEAR(floor.x, 0.0f, 1e-4f);
    EXPECT_NEAR(floor.y, -1.0f, 1e-4f);
    EXPECT_EQ(ground->ClosestPoint(Vector2(3.0f, -1.0f)), Vector2(3.0f, -1.0f));

    // A body answers for all of its colliders.
    Rigidbody2D* body = Crate(Vector2(10.0f, 0.0f));
    // Not simulated, the body does not fall during the step. Its colliders reach from the crate's
    // left face at 9.5 to the far circle's right edge at 10 + 4 + 0.5 = 14.5.
    body->SetSimulated(false);
    GameObject* far = MakeObject("Far", Vector2(4.0f, 0.0f), 0, &body->GetTransform());
    far->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    Steps(1);
    const Vector2 near = body->ClosestPoint(Vector2(20.0f, 0.0f));
    EXPECT_NEAR(near.x, 14.5f, 1e-4f);
    EXPECT_NEAR(body->ClosestPoint(Vector2(0.0f, 0.0f)).x, 9.5f, 1e-4f);
}

TEST_F(Physics2DQueryTest, RaycastReportsTheNearestHitOnTheLayers) {
    BoxCollider2D* low = StaticBox(Vector2(0.0f, 0.0f), Vector2(2.0f), kGround);
    BoxCollider2D* high = StaticBox(Vector2(0.0f, 3.0f), Vector2(2.0f), kOther);
    // The direction has length 2 on purpose: distance must still be in world units (10 - 1 = 9),
    // and fraction is that distance over the maximum of 20. The mask lets the ray pass the higher
    // box.
    RaycastHit2D hit = Physics2D::Raycast(Vector2(0.0f, 10.0f), Vector2(0.0f, -2.0f), 20.0f, Mask(kGround));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, low);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 9.0f / 20.0f, 1e-5f);

    hit = Physics2D::Raycast(Vector2(0.0f, 10.0f), Vector2(0.0f, -1.0f), 20.0f);
    EXPECT_EQ(hit.collider, high);
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);

    // The nearest top is 6 away, so a ray of 5 falls short. A sideways ray misses both boxes, and
    // a zero direction must report no hit.
    EXPECT_FALSE(Physics2D::Raycast(Vector2(0.0f, 10.0f), Vector2(0.0f, -1.0f), 5.0f));
    EXPECT_FALSE(Physics2D::Raycast(Vector2(0.0f, 10.0f), Vector2(1.0f, 0.0f), 50.0f));
    EXPECT_FALSE(Physics2D::Raycast(Vector2(0.0f, 10.0f), Vector2(0.0f), 50.0f));
}

}  // namespace
}  // namespace Engine::Testing
