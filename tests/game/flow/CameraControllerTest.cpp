/*
 * Checks how the camera gets its start pose and follow offsets from the screen's aspect ratio, and
 * how it then follows, turns, widens and resets. CameraTest starts the tween component and holds
 * one settings entry; a test may change that entry, then calls Build, which copies it into a new
 * camera object, runs a frame and resets the level. From there the tests drive the static
 * CameraController and advance the clock by hand. The aspect cases skip Build and create their own
 * setuper after setting the screen size.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "game/flow/CameraAspectSetuper.h"
#include "game/flow/CameraController.h"
#include "tests/support/EngineTest.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector3;

constexpr float STEP = 0.02f;
constexpr float NEAR = 1e-3f;
constexpr float AUTHORED_FIELD_OF_VIEW = 50.0f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = NEAR) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The signed difference of two angles, folded into [-180, 180).
float AngleBetween(float a, float b) { return Engine::Mathf::Repeat360(a - b + 180.0f) - 180.0f; }

// Puts x on a different axis or scale in each vector, so a swapped pair of fields fails the
// comparison. For x = 4 the start position is (4, 0, 0), the start rotation (0, 4, 0), the target
// offset (0, 8, 0) and the target rotation offset (0, 0, 12).
Wainshop::AspectRatioSettings Entry(std::string label, float ratio, float x) {
    Wainshop::AspectRatioSettings entry;
    entry.ratioLabel = std::move(label);
    entry.aspectRatio = ratio;
    entry.startPosition = Vector3(x, 0.0f, 0.0f);
    entry.startRotation = Vector3(0.0f, x, 0.0f);
    entry.targetOffset = Vector3(0.0f, 2.0f * x, 0.0f);
    entry.targetRotationOffset = Vector3(0.0f, 0.0f, 3.0f * x);
    return entry;
}

class CameraTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject::Create("Initializer")->AddComponent<Tween>()->Init(50, 50, 0, false);
        settings.aspectRatio = static_cast<float>(Engine::Display::kDefaultWidth) / Engine::Display::kDefaultHeight;
        settings.startPosition = Vector3(0.0f, 2.0f, -12.0f);
        settings.startRotation = Vector3(10.0f, 0.0f, 0.0f);
        settings.targetOffset = Vector3(2.0f, 1.0f, -10.0f);
        settings.targetRotationOffset = Vector3(5.0f, 0.0f, 0.0f);
    }
    // The engine goes down first and the tween statics after it. The display is reset because
    // AspectTest changes its size, which would otherwise carry over into the next test.
    void TearDown() override {
        EngineTest::TearDown();
        Tween::UnloadStatic();
        Ease::UnloadStatic();
        Engine::Display::Reset();
    }
    // The camera at its start pose, after its first frame.
    void Build() {
        Engine::GameObject* object = Engine::GameObject::Create("Camera");
        {
            // Creation callbacks wait until the scope closes, so the field of view and the
            // settings are in place before the new components read them.
            Engine::GameObject::ConstructionScope scope;
            camera = object->AddComponent<Engine::Camera>();
            camera->SetFieldOfView(AUTHORED_FIELD_OF_VIEW);
            object->AddComponent<Wainshop::CameraAspectSetuper>()->settings = {settings};
            object->AddComponent<CameraController>();
        }
        target = Engine::GameObject::Create("Target");
        target->GetTransform().SetPosition(Vector3(20.0f, 0.0f, 0.0f));
        Steps(1);
        CameraController::ResetLevel();
    }
    static void Steps(int count) { Engine::PlayerLoop::Advance(STEP, count); }
    Engine::Transform& Node() const { return camera->GetTransform(); }

    Wainshop::AspectRatioSettings settings;
    Engine::Camera* camera = nullptr;
    Engine::GameObject* target = nullptr;
};

struct AspectCase {
    const char* name;
    int width;
    int height;
    const char* label;
    float x;
};

// GoogleTest finds this overload through the namespace of its argument and prints the case name in
// a failure; without it the struct would be shown as raw bytes.
void PrintTo(const AspectCase& value, std::ostream* out) { *out << value.name; }

class AspectTest : public CameraTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(AspectTest, TheScreenPicksAnEntryOrBlendsTheTwoAroundIt) {
    Engine::Display::SetSize(GetParam().width, GetParam().height);
    Engine::GameObject* object = Engine::GameObject::Create("Camera");
    Wainshop::CameraAspectSetuper* setuper = nullptr;
    {
        Engine::GameObject::ConstructionScope scope;
        setuper = object->AddComponent<Wainshop::CameraAspectSetuper>();
        setuper->settings = {Entry("narrow", 0.45f, 4.0f), Entry("half", 0.5f, 5.0f)};
    }
    const Wainshop::AspectRatioSettings& chosen = Wainshop::CameraAspectSetuper::CurrentSettings();
    EXPECT_EQ(chosen.RatioLabel(), GetParam().label);
    const float x = GetParam().x;
    ExpectNear(chosen.StartPosition(), Vector3(x, 0.0f, 0.0f));
    ExpectNear(chosen.StartRotation(), Vector3(0.0f, x, 0.0f));
    ExpectNear(chosen.TargetOffset(), Vector3(0.0f, 2.0f * x, 0.0f));
    ExpectNear(chosen.TargetRotationOffset(), Vector3(0.0f, 0.0f, 3.0f * x));
    ASSERT_EQ(setuper->settings.size(), 2u);
    EXPECT_EQ(setuper->settings[0].RatioLabel(), "half");
}

// The first case has the ratio 470 / 1000 = 0.47, which lies (0.47 - 0.45) / (0.5 - 0.45) = 0.4 of
// the way from narrow to half, so x is 4 + 0.4 * (5 - 4) = 4.4. Outside the range, or exactly on
// an entry, that entry is used whole and keeps its own label.
INSTANTIATE_TEST_SUITE_P(Screens, AspectTest,
                         ::testing::Values(AspectCase{"BetweenBlendsTowardsTheWider", 470, 1000, "interpolated", 4.4f},
                                           AspectCase{"WiderThanAll", 600, 1000, "half", 5.0f},
                                           AspectCase{"NarrowerThanAll", 400, 1000, "narrow", 4.0f},
                                           AspectCase{"ExactlyTheNarrowEntry", 450, 1000, "narrow", 4.0f},
                                           AspectCase{"ExactlyTheWideEntry", 500, 1000, "half", 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BlendCase {
    float coefficient;
    float x;
};

class InterpolationTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(InterpolationTest, TheCoefficientIsClampedAndEveryVectorBlended) {
    const Wainshop::AspectRatioSettings blended = Wainshop::AspectRatioSettings::GetInterpolatedSettings(
        Entry("small", 0.4f, 2.0f), Entry("big", 0.6f, 6.0f), GetParam().coefficient);
    EXPECT_EQ(blended.RatioLabel(), "interpolated");
    EXPECT_EQ(blended.AspectRatio(), 0.0f);
    const float x = GetParam().x;
    ExpectNear(blended.StartPosition(), Vector3(x, 0.0f, 0.0f));
    ExpectNear(blended.StartRotation(), Vector3(0.0f, x, 0.0f));
    ExpectNear(blended.TargetOffset(), Vector3(0.0f, 2.0f * x, 0.0f));
    ExpectNear(blended.TargetRotationOffset(), Vector3(0.0f, 0.0f, 3.0f * x));
}

// A coefficient of 0.25 gives 2 + 0.25 * (6 - 2) = 3. The values -1 and 2 are held to 0 and 1, so
// they return the x of the small and the big entry, 2 and 6.
INSTANTIATE_TEST_SUITE_P(Coefficients, InterpolationTest,
                         ::testing::Values(BlendCase{0.25f, 3.0f}, BlendCase{-1.0f, 2.0f}, BlendCase{2.0f, 6.0f}));

TEST_F(CameraTest, FollowingStartsWhereTheCameraStandsAndBlendsToTheFollowOffsetInOneSecond) {
    Build();
    const Vector3 start = Node().Position();
    // The camera starts at (0, 2, -12) and the target stands at (20, 0, 0), so the blend runs from
    // the offset (-20, 2, -12) to (2, 1, -10).
    const Vector3 startOffset = start - target->GetTransform().Position();
    CameraController::Follow(*target);
    EXPECT_EQ(CameraController::Target(), target);
    Steps(1);
    ExpectNear(Node().Position(), start);

    // Half way through the blend: one coefficient for every axis, near the middle of the curve.
    Engine::PlayerLoop::AdvanceSeconds(0.5f - STEP, STEP);
    const Vector3 travelled = CameraController::Offset() - startOffset;
    const Vector3 way = settings.targetOffset - startOffset;
    // The x axis has the longest way, 22 against -1 and 2, so the share is read there with the
    // least rounding error. At a share of 0.5 the offset has travelled (11, -0.5, 1).
    const float share = travelled.x / way.x;
    EXPECT_NEAR(share, 0.5f, 0.05f);
    ExpectNear(travelled, way * share);

    Engine::PlayerLoop::AdvanceSeconds(1.5f, STEP);
    ExpectNear(CameraController::Offset(), settings.targetOffset);
    ExpectNear(Node().Position(), target->GetTransform().Position() + settings.targetOffset);
    ExpectNear(Node().EulerAngles(), settings.targetRotationOffset);
}

TEST_F(CameraTest, EachPhysicsStepClosesHalfTheDistanceScaledByTheMultiplier) {
    Build();
    CameraController::Follow(*target);
    Engine::PlayerLoop::AdvanceSeconds(2.0f, STEP);
    const Vector3 before = Node().Position();

    target->GetTransform().SetPosition(target->GetTransform().Position() + Vector3(4.0f, 0.0f, 0.0f));
    CameraController::SetOffset(1.1f);
    Steps(1);
    // The camera had settled at (22, 1, -10). With the target at x = 24 and the offset scaled to
    // (2.2, 1.1, -11), the goal is (26.2, 1.1, -11), and one step must reach the midpoint (24.1,
    // 1.05, -10.5).
    const Vector3 desired = target->GetTransform().Position() + settings.targetOffset * 1.1f;
    ExpectNear(Node().Position(), before + (desired - before) * 0.5f);
}

struct TurnCase {
    const char* name;
    float current;
    float desired;
    float expected;
};

void PrintTo(const TurnCase& value, std::ostream* out) { *out << value.name; }

class CameraTurnTest : public CameraTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(CameraTurnTest, TheCameraTurnsHalfWayTheShortWayAndKeepsNoRoll) {
    // Both rotations are cleared before Build, which copies the settings; changing them later
    // would not reach the camera. With no extra rotation the goal is the target's own yaw.
    settings.startRotation = Vector3(0.0f);
    settings.targetRotationOffset = Vector3(0.0f);
    Build();
    CameraController::Follow(*target);
    Engine::PlayerLoop::AdvanceSeconds(1.5f, STEP);

    target->GetTransform().SetEulerAngles(Vector3(0.0f, GetParam().desired, 0.0f));
    Node().SetEulerAngles(Vector3(0.0f, GetParam().current, 0.0f));
    Steps(1);
    const Vector3 angles = Node().EulerAngles();
    EXPECT_NEAR(AngleBetween(angles.y, GetParam().expected), 0.0f, NEAR);
    EXPECT_NEAR(AngleBetween(angles.x, 0.0f), 0.0f, NEAR);
    EXPECT_NEAR(AngleBetween(angles.z, 0.0f), 0.0f, NEAR);
}

// The expected angle is halfway along the shorter arc. From 200 to 10 the plain difference is
// -190, so the short way is +170 and half of it gives 285; from 170 to 10 it is -160, which gives
// 90.
INSTANTIATE_TEST_SUITE_P(Angles, CameraTurnTest,
                         ::testing::Values(TurnCase{"AcrossZeroUpwards", 350.0f, 10.0f, 0.0f},
                                           TurnCase{"AcrossZeroDownwards", 10.0f, 350.0f, 0.0f},
                                           TurnCase{"NoWrap", 100.0f, 120.0f, 110.0f},
                                           TurnCase{"WrapsBeyondHalfATurn", 200.0f, 10.0f, 285.0f},
                                           TurnCase{"JustUnderHalfATurn", 170.0f, 10.0f, 90.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FieldCase {
    float offset;
    float fieldOfView;
};

class FieldOfViewTest : public CameraTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldOfViewTest, TheOffsetWidensTheViewAndAResetRestoresTheAuthoredOne) {
    Build();
    CameraController::SetOffset(GetParam().offset);
    EXPECT_FLOAT_EQ(CameraController::OffsetMultiplier(), GetParam().offset);
    EXPECT_NEAR(camera->FieldOfView(), GetParam().fieldOfView, 1e-4f);

    CameraController::ResetLevel();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), AUTHORED_FIELD_OF_VIEW);
    EXPECT_FLOAT_EQ(CameraController::OffsetMultiplier(), 1.0f);
}

// The expected view is 60 + 40 * (offset - 1), so 1.05 gives 62 and 1.1 gives 64. A multiplier of
// 1 set this way gives 60 and not the authored 50, which the reset brings back.
INSTANTIATE_TEST_SUITE_P(Offsets, FieldOfViewTest,
                         ::testing::Values(FieldCase{1.0f, 60.0f}, FieldCase{1.05f, 62.0f}, FieldCase{1.1f, 64.0f}));

TEST_F(CameraTest, AResetStopsFollowingAndReturnsToTheStartPose) {
    Build();
    CameraController::Follow(*target);
    Engine::PlayerLoop::AdvanceSeconds(1.0f, STEP);
    CameraController::ResetLevel();
    EXPECT_EQ(CameraController::Target(), nullptr);
    Steps(5);
    ExpectNear(Node().Position(), settings.startPosition);
    ExpectNear(Node().EulerAngles(), settings.startRotation);
}

TEST_F(CameraTest, DoOffsetAnimatesTheMultiplier) {
    Build();
    CameraController::DoOffset(1.3f, 0.5f);
    // Halfway through the animation the value is only bounded, since its exact place depends on
    // the easing curve. The next half second runs past the end, where it must be 1.3.
    Engine::PlayerLoop::AdvanceSeconds(0.25f, STEP);
    EXPECT_GT(CameraController::OffsetMultiplier(), 1.0f);
    EXPECT_LT(CameraController::OffsetMultiplier(), 1.3f);
    Engine::PlayerLoop::AdvanceSeconds(0.5f, STEP);
    EXPECT_FLOAT_EQ(CameraController::OffsetMultiplier(), 1.3f);
}

}  // namespace
}  // namespace Kelvane::Testing
