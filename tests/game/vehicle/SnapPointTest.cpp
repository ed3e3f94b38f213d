/*
 * Puts a single snap point in front of a tagged camera and checks how its marker, collider and
 * ring answer calls. A resize of the ring runs over several frames, so the tests call a method,
 * advance the player loop with Seconds and then measure. The parameterized suite plays a list of
 * operations and looks at the settled state; the tests after it catch a resize half way or check
 * where Init puts the ring. SetUp builds a new point for each test, so no state carries over
 * between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "game/flow/CameraController.h"
#include "game/vehicle/SlotsController.h"
#include "game/vehicle/SnapPoint.h"
#include "tests/game/support/Expectations.h"
#include "tests/support/EngineTest.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr std::string_view SNAP_TEMPLATE = "Test Snap";
constexpr float FRAME = 0.02f;
const Vector3 CAMERA_POSITION{0.0f, 1.0f, -8.0f};
// The size both sprites get from the template. A ring still at this size shows that no resize has
// run. It has to stay larger than GREEN_SIZE, because TheShadowFollowsTheRingOnEveryStep expects a
// size between the two.
const Vector2 AUTHORED_SIZE{0.5f, 0.5f};

// A snap point as a body carries it: marker, collider, and the ring with its shadow as a child.
class SnapPointTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Physics::Init();
        Engine::GameObject::Create("Initializer")->AddComponent<Tween>()->Init(50, 10, 0, false);
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(std::string(Engine::Camera::kMainCameraTag));
        cameraObject->GetTransform().SetPosition(CAMERA_POSITION);
        camera = cameraObject->AddComponent<Engine::Camera>();
        cameraObject->AddComponent<CameraController>();

        Engine::Template::Register(std::string(SNAP_TEMPLATE), [](Engine::GameObject& root) {
            auto* snap = root.AddComponent<SnapPoint>();
            snap->redMaterial = std::make_shared<Engine::Material>();
            snap->greenMaterial = std::make_shared<Engine::Material>();
            snap->grayMaterial = std::make_shared<Engine::Material>();
            snap->snapCollider = root.AddComponent<Engine::BoxCollider>();
            Engine::GameObject* marker = Engine::GameObject::Create("Marker", &root.GetTransform());
            snap->rendererRef = marker->AddComponent<Engine::MeshRenderer>();
            // The marker starts gray, so the red that OnCreationOnlyTheMarkerTurnsRed finds must
            // have been set by the snap point itself.
            snap->rendererRef->SetMaterial(snap->grayMaterial);
            Engine::GameObject* ring = Engine::GameObject::Create("Ring", &root.GetTransform());
            snap->sprite = ring->AddComponent<Engine::SpriteRenderer>();
            snap->sprite->SetSize(AUTHORED_SIZE);
            // As a child of the ring with no offset of its own, the shadow moves along when Init
            // places the ring. Its sprite size is a separate value, which is why the tests compare
            // the two sizes.
            Engine::GameObject* shadow = Engine::GameObject::Create("Shadow", &ring->GetTransform());
            snap->shadowSprite = shadow->AddComponent<Engine::SpriteRenderer>();
            snap->shadowSprite->SetSize(AUTHORED_SIZE);
        });
        snap = Engine::Instantiate(SNAP_TEMPLATE)->GetComponent<SnapPoint>();
    }

    void TearDown() override {
        // The tween and easing state is static and would outlast this fixture's objects, so it is
        // unloaded here and SetUp starts the next test with a new Tween.
        Tween::UnloadStatic();
        Ease::UnloadStatic();
        EngineTest::TearDown();
    }

    static void Seconds(float seconds) { Engine::PlayerLoop::AdvanceSeconds(seconds, FRAME); }

    Vector2 RingSize() const { return snap->sprite->Size(); }
    // Also fails the calling test when ring and shadow disagree, so a single returned flag can
    // stand for both sprites.
    bool RingsEnabled() const {
        EXPECT_EQ(snap->sprite->Enabled(), snap->shadowSprite->Enabled());
        return snap->sprite->Enabled();
    }
    void ExpectShadowMatchesRing() const { ExpectNear(snap->shadowSprite->Size(), RingSize()); }

    Engine::Camera* camera = nullptr;
    SnapPoint* snap = nullptr;
};

TEST_F(SnapPointTest, OnCreationOnlyTheMarkerTurnsRed) {
    EXPECT_EQ(snap->rendererRef->GetMaterial(), snap->redMaterial);
    EXPECT_TRUE(snap->IsRed());
    // Other tests here see a resize finish within 0.3 seconds, so an unchanged size after 0.5
    // shows that creation recolours the marker without starting one.
    Seconds(0.5f);
    ExpectNear(RingSize(), AUTHORED_SIZE);
}

enum class Op { Red, Green, Enable, Disable, Hide, Show, Wait };

// The operations to play and the state expected once the ring has settled. markerOn is compared
// with IsActive(), while green and colliderOn together select the expected material.
struct SizeCase {
    const char* name;
    std::vector<Op> ops;
    Vector2 size;
    bool ringsOn;
    bool colliderOn;
    bool markerOn;
    bool green;
};

class SnapSizeTest : public SnapPointTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SnapSizeTest, TheRingSettlesAtTheSizeOfItsState) {
    const SizeCase& c = GetParam();
    for (const Op op : c.ops) {
        switch (op) {
            case Op::Red:
                snap->MakeRed();
                break;
            case Op::Green:
                snap->MakeGreen();
                break;
            case Op::Enable:
                snap->EnableCollider();
                break;
            case Op::Disable:
                snap->DisableCollider();
                break;
            case Op::Hide:
                snap->SetActive(false);
                break;
            case Op::Show:
                snap->SetActive(true);
                break;
            // Five frames, short enough that a shrink begun by the operation before is still under
            // way when the next one arrives.
            case Op::Wait:
                Seconds(0.1f);
                break;
        }
    }
    // The margin of 0.1 seconds lets the last frame of the resize pass, so the exact end size can
    // be compared.
    Seconds(SnapPoint::SIZE_DURATION + 0.1f);
    ExpectNear(RingSize(), c.size);
    ExpectShadowMatchesRing();
    EXPECT_EQ(RingsEnabled(), c.ringsOn);
    EXPECT_EQ(snap->snapCollider->Enabled(), c.colliderOn);
    EXPECT_EQ(snap->IsActive(), c.markerOn);
    // Green takes precedence, then the collider decides: open gives red, closed gives gray.
    // HiddenWithColliderOn therefore still expects the green material although the point is
    // inactive.
    EXPECT_EQ(snap->rendererRef->GetMaterial(),
              c.green ? snap->greenMaterial : (c.colliderOn ? snap->redMaterial : snap->grayMaterial));
}

const Vector2 RED = SnapPoint::RED_SIZE;
const Vector2 GREEN = SnapPoint::GREEN_SIZE;
const Vector2 NONE{0.0f};

// The first row expects the authored size, not RED, because asking a red point for red starts no
// resize; GreenThenRed does reach RED. EnableDuringTheShrink checks that a shrink cut short does
// not switch the ring off later. Hiding leaves the collider as it was: on in HiddenWithColliderOn.
INSTANTIATE_TEST_SUITE_P(
    States, SnapSizeTest,
    ::testing::Values(
        SizeCase{"RedWhileRedKeepsItsSize", {Op::Red}, AUTHORED_SIZE, true, true, true, false},
        SizeCase{"Green", {Op::Green}, GREEN, true, true, true, true},
        SizeCase{"GreenThenRed", {Op::Green, Op::Wait, Op::Red}, RED, true, true, true, false},
        SizeCase{"EnableColliderGrowsToRed", {Op::Enable}, RED, true, true, true, false},
        SizeCase{"DisableColliderShrinksAndSwitchesOff", {Op::Disable}, NONE, false, false, true, false},
        SizeCase{"EnableDuringTheShrink", {Op::Disable, Op::Wait, Op::Enable}, RED, true, true, true, false},
        SizeCase{"HiddenWithColliderOn", {Op::Green, Op::Hide}, NONE, false, true, false, true},
        SizeCase{"HiddenThenShownAndLit", {Op::Hide, Op::Show, Op::Enable}, RED, true, true, true, false}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(SnapPointTest, TheShadowFollowsTheRingOnEveryStep) {
    snap->MakeGreen();
    // Three frames into the resize, so the width lies strictly between start and end. A shadow
    // that was only set at the end would differ here.
    Seconds(0.06f);
    EXPECT_LT(RingSize().x, AUTHORED_SIZE.x);
    EXPECT_GT(RingSize().x, GREEN.x);
    ExpectShadowMatchesRing();
}

TEST_F(SnapPointTest, HidingAClosedPointLeavesItsRingToShrinkAway) {
    // The order matters: the collider is closed first, so the shrink is already running when the
    // point is hidden and has to go on while the point is inactive.
    snap->DisableCollider();
    snap->SetActive(false);
    EXPECT_FALSE(snap->IsActive());
    Seconds(0.1f);
    EXPECT_TRUE(RingsEnabled());
    EXPECT_GT(RingSize().x, 0.0f);
    EXPECT_LT(RingSize().x, AUTHORED_SIZE.x);
    // At 0.3 seconds in total the shrink is over, and only then are the sprites off.
    Seconds(0.2f);
    EXPECT_FALSE(RingsEnabled());
    ExpectNear(RingSize(), NONE);
}

TEST_F(SnapPointTest, InitPutsTheRingThreeUnitsBeforeTheCameraOverThePoint) {
    const Vector3 point(1.5f, -0.5f, 0.0f);
    snap->GetTransform().SetPosition(point);
    snap->Init();
    const Engine::Transform& ring = snap->sprite->GetTransform();
    // The depth is counted along z from the camera, not from the point. The ring lies on the line
    // from the camera to the point: at a depth of 3, for example, 3/8 of the way, at (0.5625,
    // 0.4375, -5).
    EXPECT_NEAR(ring.Position().z, CAMERA_POSITION.z + SlotsController::SNAP_RING_DEPTH, 1e-4f);
    const Vector3 onScreen = camera->WorldToScreenPoint(point);
    // Positions on one line through the camera share a screen position, so equal projections show
    // that the ring covers the point despite its different depth.
    const Vector3 ringOnScreen = camera->WorldToScreenPoint(ring.Position());
    ExpectNear(Vector2(ringOnScreen), Vector2(onScreen), 1e-2f);
    ExpectNear(ring.Forward(), glm::normalize(CAMERA_POSITION - ring.Position()));
    ExpectNear(snap->shadowSprite->GetTransform().Position(), ring.Position());
}

}  // namespace
}  // namespace Kelvane::Testing
