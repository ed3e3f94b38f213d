// Runs only where the counting allocation functions are linked in (not with sanitizers).
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "engine/runtime/AllocationStats.h"
#include "tests/engine/physics2d/Physics2DTest.h"

namespace Engine::Testing {
namespace {

constexpr int kGround = 8;

// Drives like the game's rover: each physics step every wheel checks its ground contact,
// retunes its suspension and pushes; the rover looks for ground below it.
class Driver : public Component {
public:
    Rigidbody2D* body = nullptr;
    std::vector<WheelJoint2D*> wheels;
    std::vector<CircleCollider2D*> wheelColliders;

protected:
    void FixedUpdate() override {
        const Vector2 v = body->Velocity();
        for (size_t i = 0; i < wheels.size(); ++i) {
            if (wheelColliders[i]->IsTouchingLayers(1 << kGround)) body->AddForce(Vector2(4.0f, 0.0f));
            const float s = std::min(glm::dot(v, v) / 200.0f, 1.0f);
            wheels[i]->SetSuspension({0.7f + 0.3f * s, 20.0f + 100.0f * s, 90.0f});
        }
        body->AddForce(-v * 0.1f);
        body->AddTorque(-body->AngularVelocity() * 0.1f);
        // Follow the ground's depth: the transform is written each step without moving in x, y.
        if (Collider2D* ground = Physics2D::OverlapCircle(body->Position(), 2.0f, 1 << kGround)) {
            Vector3 p = body->GetTransform().Position();
            p.z = ground->ClosestPoint(Vector2(p)).y;
            body->GetTransform().SetPosition(p);
        }
    }
};

class SteadyStepAllocationTest : public Physics2DTest {};

TEST_F(SteadyStepAllocationTest, ARoverDrivingOverGroundAllocatesNothingPerStep) {
    // A long concave strip of ground, with coin triggers along it.
    std::vector<Vector2> outline;
    for (int i = 0; i <= 200; ++i) outline.emplace_back(0.5f * i - 10.0f, 0.4f * std::sin(0.3f * i));
    for (int i = 200; i >= 0; --i) outline.emplace_back(0.5f * i - 10.0f, 0.4f * std::sin(0.3f * i) - 1.0f);
    GameObject* strip = MakeObject("Strip", Vector2(0.0f), kGround);
    strip->AddComponent<PolygonCollider2D>()->SetPoints(outline);
    for (int i = 0; i < 30; ++i) {
        auto* coin = MakeObject("Coin", Vector2(2.0f * i, 1.0f))->AddComponent<BoxCollider2D>();
        coin->SetIsTrigger(true);
    }

    GameObject* rover = MakeObject("Rover", Vector2(-8.0f, 1.5f), 10);
    auto* body = rover->AddComponent<Rigidbody2D>();
    rover->AddComponent<BoxCollider2D>()->SetSize(Vector2(1.6f, 0.4f));
    auto* driver = rover->AddComponent<Driver>();
    driver->body = body;
    for (float x : {-0.6f, 0.6f}) {
        Rigidbody2D* wheel = Ball(Vector2(-8.0f + x, 1.0f), 0.25f, 10);
        auto* joint = wheel->GetGameObject().AddComponent<WheelJoint2D>();
        joint->SetConnectedAnchor(Vector2(x, -0.5f));
        joint->SetConnectedBody(body);
        driver->wheels.push_back(joint);
        driver->wheelColliders.push_back(wheel->GetGameObject().GetComponent<CircleCollider2D>());
    }

    Seconds(2.0f);  // settle: buffers reach their working size
    const float startX = body->Position().x;
    ASSERT_TRUE(AllocationStats::IsCounting()) << "the counting allocation functions are not linked in";
    const uint64_t before = AllocationStats::Count();
    Seconds(4.0f);
    EXPECT_EQ(AllocationStats::Count() - before, 0u);
    EXPECT_GT(body->Position().x, startX + 2.0f);  // it did drive, through the triggers
}

TEST_F(SteadyStepAllocationTest, PooledCollidersComingBackUnchangedBuildNothing) {
    // A ground strip's loop and its coin triggers, returned to a pool and handed out again at
    // the same places level after level.
    std::vector<Vector2> outline;
    for (int i = 0; i <= 20; ++i) outline.emplace_back(0.5f * i, 0.3f * std::sin(0.5f * i));
    for (int i = 20; i >= 0; --i) outline.emplace_back(0.5f * i, 0.3f * std::sin(0.5f * i) - 0.25f);
    std::vector<GameObject*> pooled;
    GameObject* strip = MakeObject("Strip", Vector2(0.0f), kGround);
    strip->AddComponent<EdgeCollider2D>()->SetPoints(outline, true);
    pooled.push_back(strip);
    for (int i = 0; i < 5; ++i) {
        GameObject* coin = MakeObject("Coin", Vector2(2.0f * i, 1.0f));
        coin->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        pooled.push_back(coin);
    }
    Rigidbody2D* ball = Ball(Vector2(3.0f, 0.5f), 0.25f);
    ball->SetGravityScale(0.0f);
    const auto level = [&] {
        for (GameObject* o : pooled) o->SetActive(false);
        Steps(1);
        for (GameObject* o : pooled) o->SetActive(true);
        Steps(1);
    };
    level();  // buffers reach their working size
    ASSERT_TRUE(AllocationStats::IsCounting()) << "the counting allocation functions are not linked in";
    const uint64_t before = AllocationStats::Count();
    for (int i = 0; i < 3; ++i) level();
    EXPECT_EQ(AllocationStats::Count() - before, 0u);
    EXPECT_EQ(Physics2D::Raycast(Vector2(5.0f, 5.0f), Vector2(0.0f, -1.0f), 10.0f).collider,
              strip->GetComponent<EdgeCollider2D>());
}

}  // namespace
}  // namespace Engine::Testing
