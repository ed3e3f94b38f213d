/*
 * Checks a Camera's conversions between world and screen space against hand-computed geometry,
 * then its clip depth, sizing, layer mask and the lookup of the main camera. The fixture gives
 * each test a 400 by 800 display and one untagged camera, so the aspect starts at 0.5 and the
 * screen centre at (200, 400). Screen points hold pixels from the bottom-left in x and y, and the
 * distance along the view axis in z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class CameraTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Display::SetSize(400, 800);
        object = GameObject::Create("Camera");
        camera = object->AddComponent<Camera>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Display::Reset();
    }

    GameObject* object = nullptr;
    Camera* camera = nullptr;
};

// A mismatch is reported per axis but with a line inside this helper, so the round-trip loop adds
// a SCOPED_TRACE to name its case.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, PerspectiveMapsTheFrustumEdgesToTheScreenEdges) {
    object->GetTransform().SetPosition({1, 2, 3});
    camera->SetFieldOfView(60.0f);
    const float d = 10.0f;
    // At 10 units the 60 degree view reaches 10 * tan 30 = 5.774 up and down, and half that,
    // 2.887, to either side.
    const float halfHeight = d * std::tan(30.0f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * 0.5f;  // aspect 400 / 800
    ExpectNear(camera->WorldToScreenPoint({1, 2, 3 + d}), {200, 400, d}, 1e-3f);
    ExpectNear(camera->WorldToScreenPoint({1, 2 + halfHeight, 3 + d}), {200, 800, d}, 1e-2f);
    ExpectNear(camera->WorldToScreenPoint({1 + halfWidth, 2 - halfHeight, 3 + d}), {400, 0, d}, 1e-2f);
    // +x is screen right, +y screen up: the world is seen looking along +z.
    ExpectNear(camera->WorldToScreenPoint({1 - halfWidth, 2, 3 + d}), {0, 400, d}, 1e-2f);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
    object->GetTransform().SetPosition({-2, 5, -8});
    object->GetTransform().SetEulerAngles({25, -40, 10});
    const Vector3 screens[] = {{200, 400, 5}, {0, 0, 1}, {400, 800, 30}, {37, 612, 2.5f}};
    for (const bool ortho : {false, true}) {
        camera->SetOrthographic(ortho);
        camera->SetOrthographicSize(3.0f);
        for (const Vector3& s : screens) {
            SCOPED_TRACE(std::string(ortho ? "orthographic " : "perspective ") + std::to_string(s.x) + "," +
                         std::to_string(s.y));
            const Vector3 world = camera->ScreenToWorldPoint(s);
            // The tolerance grows with depth, as rounding in world units does: 0.002 up to depth
            // 1, but 0.06 at depth 30.
            ExpectNear(camera->WorldToScreenPoint(world), s, 2e-3f * std::max(1.0f, s.z));
        }
    }
}

TEST_F(CameraTest, RaysRunThroughTheScreenPointAtEveryDepth) {
    object->GetTransform().SetPosition({0, 3, -10});
    object->GetTransform().SetEulerAngles({20, 15, 0});
    const Vector3 screen{120, 650, 0};
    const Ray ray = camera->ScreenPointToRay(screen);
    // A perspective ray starts at the camera itself, not on the near plane.
    ExpectNear(ray.origin, {0, 3, -10}, 1e-5f);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    for (const float depth : {1.0f, 4.0f, 12.0f}) {
        const Vector3 p = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
        const Vector3 toPoint = glm::normalize(p - ray.origin);
        // Both vectors have unit length, so this allows about 0.26 degrees between them.
        EXPECT_GT(glm::dot(toPoint, ray.direction), 0.99999f);
    }

    camera->SetOrthographic(true);
    const Ray parallel = camera->ScreenPointToRay(screen);
    ExpectNear(parallel.direction, object->GetTransform().Forward(), 1e-5f);
    // An orthographic ray starts on the near plane, so 7 units along it lie at depth near + 7.
    ExpectNear(camera->WorldToScreenPoint(parallel.GetPoint(7.0f)), {120, 650, camera->NearClipPlane() + 7.0f}, 1e-2f);
}

TEST_F(CameraTest, ProjectionPutsTheClipPlanesAtTheDepthRangeEnds) {
    camera->SetNearClipPlane(0.5f);
    camera->SetFarClipPlane(50.0f);
    // The camera sits unrotated at the origin, so z is the distance ahead of it. Dividing by w
    // gives the GL depth range, -1 at the near plane and 1 at the far one.
    auto ndcDepth = [&](float z) {
        const Vector4 clip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * Vector4(0, 0, z, 1);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(ndcDepth(0.5f), -1.0f, 1e-4f);
    EXPECT_NEAR(ndcDepth(50.0f), 1.0f, 1e-4f);
    EXPECT_LT(ndcDepth(5.0f), ndcDepth(6.0f));
}

TEST_F(CameraTest, FieldOfViewWidensTheView) {
    const Vector3 p{1, 1, 10};
    camera->SetFieldOfView(60.0f);
    // Measured from the centre line, because that offset scales with 1 / tan(half angle): about
    // 69.3 pixels at 60 degrees and 64.0 at 64, a ratio of 0.924.
    const float at60 = camera->WorldToScreenPoint(p).y - 400.0f;
    camera->SetFieldOfView(64.0f);
    const float at64 = camera->WorldToScreenPoint(p).y - 400.0f;
    EXPECT_NEAR(at64 / at60, std::tan(30.0f * Mathf::Deg2Rad) / std::tan(32.0f * Mathf::Deg2Rad), 1e-4f);
}

TEST_F(CameraTest, SizeComesFromTheTargetTextureOrTheDisplay) {
    EXPECT_EQ(camera->PixelWidth(), 400);
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
    camera->SetTargetTexture(std::make_shared<RenderTexture>(300, 100));
    EXPECT_EQ(camera->PixelWidth(), 300);
    EXPECT_FLOAT_EQ(camera->Aspect(), 3.0f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 1}).x, 150.0f, 1e-3f);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    camera->SetCullingMask((1u << 0) | (1u << 13));
    EXPECT_TRUE(camera->SeesLayer(0));
    EXPECT_TRUE(camera->SeesLayer(13));
    EXPECT_FALSE(camera->SeesLayer(6));
    // Bit 0 is set, so a shift by 32 that wrapped round to 0 would report this layer as seen.
    EXPECT_FALSE(camera->SeesLayer(32));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    // The fixture's camera is enabled but has no tag, so it counts in AllCameras and not here.
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject* second = GameObject::Create("Second");
    second->SetTag(std::string(Camera::kMainCameraTag));
    Camera* tagged = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), tagged);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
    second->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
}

}  // namespace
}  // namespace Engine
