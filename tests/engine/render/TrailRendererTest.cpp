/*
 * Checks how a trail gathers points as its object moves, drops them by age, and turns them into a
 * camera-facing strip. The first test drives the whole player loop in fixed steps, so the expected
 * ages are exact multiples of 0.125 s. The second adds points by hand and inspects the mesh from
 * PrepareDraw without stepping a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/PlayerLoop.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class TrailRendererTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("Streak");
        trail = object->AddComponent<TrailRenderer>();
        trail->time = 0.5f;
        trail->minVertexDistance = 0.25f;
    }
    // One frame of 0.125 s (exact in binary) with the object moved to x first.
    void MoveAndStep(float x) {
        // The move has to come before the step, so that the trail sees the new position within
        // that same frame.
        object->GetTransform().SetPosition({x, 0, 0});
        PlayerLoop::Step(0.125f);
    }
    GameObject* object = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, RecordsPointsApartByTheMinimumDistanceAndForgetsOldOnes) {
    MoveAndStep(0.0f);
    MoveAndStep(0.1f);  // too close to the last point
    MoveAndStep(0.3f);
    MoveAndStep(0.7f);
    // The points kept are x = 0, 0.3 and 0.7, from frames 1, 3 and 4, so the first and last are 3
    // x 0.125 = 0.375 s apart.
    ASSERT_EQ(trail->PositionCount(), 3);
    EXPECT_FLOAT_EQ(trail->GetPosition(1).x, 0.3f);
    EXPECT_FLOAT_EQ(trail->Points()[2].time - trail->Points()[0].time, 0.375f);

    MoveAndStep(0.7f);  // the first point is exactly 0.5 s old and stays
    EXPECT_EQ(trail->PositionCount(), 3);
    // Now the first point is 0.625 s old and goes, while the one at 0.3 is 0.375 s old and stays.
    MoveAndStep(0.7f);
    EXPECT_EQ(trail->PositionCount(), 2);
    EXPECT_FLOAT_EQ(trail->GetPosition(0).x, 0.3f);

    // With emission off, large moves add nothing but ageing goes on. After two frames the point at
    // 0.7 is exactly 0.5 s old and still counts; one frame later it is gone.
    trail->SetEmitting(false);
    MoveAndStep(2.0f);
    MoveAndStep(3.0f);
    EXPECT_EQ(trail->PositionCount(), 1);
    MoveAndStep(4.0f);
    MoveAndStep(5.0f);
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(TrailRendererTest, StripNarrowsFromTheNewestPointToTheOldest) {
    GameObject* eye = GameObject::Create("Eye");
    eye->GetTransform().SetPosition({1, 0, -10});
    Camera* camera = eye->AddComponent<Camera>();
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
    trail->startColor = {1, 0, 0, 1};
    trail->endColor = {0, 0, 1, 0};
    for (const float x : {0.0f, 1.0f, 2.0f}) trail->AddPosition({x, 0, 0});

    const Mesh* mesh = trail->PrepareDraw(*camera);
    ASSERT_NE(mesh, nullptr);
    // Three points give two vertices each, and the two segments between them take two triangles
    // each: 2 x 6 = 12 indices.
    ASSERT_EQ(mesh->VertexCount(), 6);
    ASSERT_EQ(mesh->IndexCount(), 12);
    const auto v = mesh->Vertices();
    // Across the trail, facing the camera: the strip lies in the x-y plane here.
    EXPECT_NEAR(glm::length(v[5] - v[4]), 0.4f, 1e-5f);  // newest
    // The middle point is halfway between the widths 0.4 and 0.0.
    EXPECT_NEAR(glm::length(v[3] - v[2]), 0.2f, 1e-5f);
    EXPECT_NEAR(glm::length(v[1] - v[0]), 0.0f, 1e-5f);  // oldest
    EXPECT_NEAR(std::abs((v[5] - v[4]).y), 0.4f, 1e-5f);
    EXPECT_EQ(mesh->Colors()[5].r, 1.0f);
    EXPECT_EQ(mesh->Colors()[0].b, 1.0f);

    trail->Clear();
    EXPECT_EQ(trail->PrepareDraw(*camera), nullptr);
}

}  // namespace
}  // namespace Engine
