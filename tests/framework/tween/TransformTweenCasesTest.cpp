/*
 * Checks that the tween builders called here move, turn or scale a node along the expected path
 * and land on its end value. A test builds a small scene, starts a tween through TC, advances time
 * with Step and compares the transform at chosen moments. Builders that drive one property share a
 * parameterised body fed from a table, while delays, destruction, two-phase scaling, following and
 * curves have tests of their own. Outside the first push scale test the steps are 0.25, 0.5 or 1 s
 * long, so their float sums are exact and a tween finishes on the step the test expects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/core/Bezier.h"
#include "framework/tween/TransformTweenCases.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenExtensions.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using TC = TransformTweenCases;

// Default tolerance, enough for positions and directions. Checks on Euler angles pass 1e-3
// instead, because converting a rotation back to degrees adds rounding error.
constexpr float EPSILON = 1e-4f;

// Compares each component with a non-fatal check, so one failure still reports the other two axes
// and lets the test go on.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = EPSILON) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweenCasesTest : public TweenFixture {
protected:
    // The parent has both an offset and a scale so that world and local values of the node differ,
    // and a builder working in the wrong space gives a wrong number.
    void SetUp() override {
        TweenFixture::SetUp();
        parent = &CreateNode("Parent");
        parent->SetLocalPosition({10, 0, 0});
        parent->SetLocalScale(Vector3(2.0f));
        node = &CreateNode("Node");
        // Passing false keeps the node's local values instead of its world ones. The scale cases
        // rely on this: they expect a local scale that starts at 1 even though the parent is
        // scaled by 2.
        node->SetParent(parent, false);
        // Set after parenting, so the value is taken in the parent's space: x becomes 10 + 2 * 1 =
        // 12 in the world.
        node->SetLocalPosition({1, 2, 3});
        other = &CreateNode("Other");
        // Differs from the node's world position only in y, 14 against 4, so a move toward it
        // passes y = 9 halfway.
        other->SetPosition({12, 14, 6});
    }

    Transform* parent = nullptr;
    Transform* node = nullptr;
    Transform* other = nullptr;
};

// The node starts at local (1, 2, 3) under a parent at (10, 0, 0) scaled by 2: world (12, 4, 6).
struct PropertyCase {
    std::string name;
    // Builds the tween under test with a duration of 1 s. The second node matters only to the
    // overload that takes a Transform as its target.
    std::function<TweenCaseHandle(Transform& node, Transform& other)> start;
    // Reads back the animated property in the space the builder is meant to work in.
    std::function<Vector3(const Transform&)> read;
    // Expected value after 0.5 s. With no easing chosen it is the plain midpoint between the start
    // and the end, and axes the builder must leave alone keep their start value here.
    Vector3 half;
    Vector3 end;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// failure would show the raw bytes of the struct.
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

// These readers give the member getters one common signature, so that a table row can store
// whichever one it needs.
Vector3 WorldPosition(const Transform& t) { return t.Position(); }
Vector3 LocalPosition(const Transform& t) { return t.LocalPosition(); }
Vector3 WorldAngles(const Transform& t) { return t.EulerAngles(); }
Vector3 LocalAngles(const Transform& t) { return t.LocalEulerAngles(); }
Vector3 LocalScale(const Transform& t) { return t.LocalScale(); }

// Uses WithParamInterface and not TestWithParam, because the fixture already brings in the
// GoogleTest Test base and a second one would be ambiguous.
class PropertyBuilderTest : public TransformTweenCasesTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyBuilderTest, InterpolatesFromTheBuildValueAndEndsExactly) {
    const PropertyCase& param = GetParam();
    TweenCaseHandle tweenCase = param.start(*node, *other);
    // Fatal on purpose: the next line goes through the handle, so an empty one must end the test
    // here.
    ASSERT_TRUE(tweenCase);
    // The case has to be tied to the object it animates, which lets it be dropped along with that
    // object.
    EXPECT_EQ(tweenCase->ParentObject(), &node->GetGameObject());

    Step(0.5f);
    // The tolerance is the wider one because the same body also serves the rotation rows.
    ExpectNear(param.read(*node), param.half, 1e-3f);
    Step(0.5f);

    ExpectNear(param.read(*node), param.end, 1e-3f);
    // The handle turns false once its case is gone, so this shows that the second step both
    // finished the tween and removed it.
    EXPECT_FALSE(tweenCase) << "completed and removed";
}

// The last argument names each test after its row, so row names must be unique and hold only
// characters that GoogleTest allows in a test name.
INSTANTIATE_TEST_SUITE_P(
    Builders, PropertyBuilderTest,
    ::testing::Values(PropertyCase{"DOMove",
                                   [](Transform& n, Transform&) {
                                       // World x runs from 12 to 22 and so passes 17, while y and
                                       // z already equal the target and must not drift.
                                       return TC::DOMove(n, {22, 4, 6}, 1.0f);
                                   },
                                   WorldPosition,
                                   {17, 4, 6},
                                   {22, 4, 6}},
                      PropertyCase{"DOMoveToNode",
                                   [](Transform& n, Transform& o) { return TC::DOMove(n, o, 1.0f); },
                                   WorldPosition,
                                   {12, 9, 6},
                                   {12, 14, 6}},
                      PropertyCase{"DOMoveX",
                                   [](Transform& n, Transform&) { return TC::DOMoveX(n, 22, 1.0f); },
                                   WorldPosition,
                                   {17, 4, 6},
                                   {22, 4, 6}},
                      PropertyCase{"DOMoveY",
                                   [](Transform& n, Transform&) { return TC::DOMoveY(n, 14, 1.0f); },
                                   WorldPosition,
                                   {12, 9, 6},
                                   {12, 14, 6}},
                      PropertyCase{"DOMoveZ",
                                   [](Transform& n, Transform&) { return TC::DOMoveZ(n, 16, 1.0f); },
                                   WorldPosition,
                                   {12, 4, 11},
                                   {12, 4, 16}},
                      PropertyCase{"DOMoveXZ",
                                   [](Transform& n, Transform&) { return TC::DOMoveXZ(n, 22, 16, 1.0f); },
                                   WorldPosition,
                                   {17, 4, 11},
                                   {22, 4, 16}},
                      PropertyCase{"DOLocalMove",
                                   [](Transform& n, Transform&) {
                                       // Local x runs from 1 to 3 and passes 2. A builder that
                                       // wrote world positions would leave a different local
                                       // value, because the parent shifts and scales it.
                                       return TC::DOLocalMove(n, {3, 2, 3}, 1.0f);
                                   },
                                   LocalPosition,
                                   {2, 2, 3},
                                   {3, 2, 3}},
                      PropertyCase{"DOLocalMoveX",
                                   [](Transform& n, Transform&) { return TC::DOLocalMoveX(n, 3, 1.0f); },
                                   LocalPosition,
                                   {2, 2, 3},
                                   {3, 2, 3}},
                      PropertyCase{"DOLocalMoveY",
                                   [](Transform& n, Transform&) { return TC::DOLocalMoveY(n, 4, 1.0f); },
                                   LocalPosition,
                                   {1, 3, 3},
                                   {1, 4, 3}},
                      PropertyCase{"DOLocalMoveZ",
                                   [](Transform& n, Transform&) { return TC::DOLocalMoveZ(n, 5, 1.0f); },
                                   LocalPosition,
                                   {1, 2, 4},
                                   {1, 2, 5}},
                      PropertyCase{"DORotateQuaternion",
                                   [](Transform& n, Transform&) {
                                       // The parent is not rotated in this fixture, so this row
                                       // cannot tell world from local rotation.
                                       // WorldAndLocalRotationsTargetDifferentSpaces covers that
                                       // difference.
                                       return TC::DORotate(n, Engine::Quat::AngleAxis(90, {0, 0, 1}), 1.0f);
                                   },
                                   WorldAngles,
                                   {0, 0, 45},
                                   {0, 0, 90}},
                      PropertyCase{"DORotateAngles",
                                   [](Transform& n, Transform&) {
                                       // Naming the type selects the overload that takes angles in
                                       // degrees over the quaternion one.
                                       return TC::DORotate(n, Vector3{0, 0, 90}, 1.0f);
                                   },
                                   WorldAngles,
                                   {0, 0, 45},
                                   {0, 0, 90}},
                      PropertyCase{"DOLocalRotateQuaternion",
                                   [](Transform& n, Transform&) {
                                       return TC::DOLocalRotate(n, Engine::Quat::AngleAxis(60, {1, 0, 0}), 1.0f);
                                   },
                                   LocalAngles,
                                   {30, 0, 0},
                                   {60, 0, 0}},
                      PropertyCase{"DOLocalRotateAngles",
                                   [](Transform& n, Transform&) {
                                       return TC::DOLocalRotate(n, Vector3{0, 60, 0}, 1.0f);
                                   },
                                   LocalAngles,
                                   {0, 30, 0},
                                   {0, 60, 0}},
                      PropertyCase{"DOScaleUniform",
                                   [](Transform& n, Transform&) { return TC::DOScale(n, 2.0f, 1.0f); },
                                   LocalScale,
                                   {1.5f, 1.5f, 1.5f},
                                   {2, 2, 2}},
                      PropertyCase{"DOScaleVector",
                                   [](Transform& n, Transform&) {
                                       // Three different targets show up swapped axes: from 1 the
                                       // halfway values are 1.5, 2 and 2.5.
                                       return TC::DOScale(n, Vector3{2, 3, 4}, 1.0f);
                                   },
                                   LocalScale,
                                   {1.5f, 2, 2.5f},
                                   {2, 3, 4}},
                      PropertyCase{"DOScaleX",
                                   [](Transform& n, Transform&) { return TC::DOScaleX(n, 3, 1.0f); },
                                   LocalScale,
                                   {2, 1, 1},
                                   {3, 1, 1}},
                      PropertyCase{"DOScaleY",
                                   [](Transform& n, Transform&) { return TC::DOScaleY(n, 3, 1.0f); },
                                   LocalScale,
                                   {1, 2, 1},
                                   {1, 3, 1}},
                      PropertyCase{"DOScaleZ",
                                   [](Transform& n, Transform&) { return TC::DOScaleZ(n, 3, 1.0f); },
                                   LocalScale,
                                   {1, 1, 2},
                                   {1, 1, 3}}),
    [](const ::testing::TestParamInfo<PropertyCase>& info) { return info.param.name; });

// Gives the same quarter turn to two children of a turned parent, one through each builder, so
// that only the space they work in can make the results differ.
TEST_F(TransformTweenCasesTest, WorldAndLocalRotationsTargetDifferentSpaces) {
    // Turning the parent also turns the node, which therefore stands at 90 degrees in the world
    // before its tween starts.
    parent->SetLocalRotation(Engine::Quat::AngleAxis(90, {0, 0, 1}));
    Transform& second = CreateNode("Second");
    second.SetParent(parent, false);

    const Quaternion quarterTurn = Engine::Quat::AngleAxis(90, {0, 0, 1});

    TC::DORotate(*node, quarterTurn, 1.0f);
    TC::DOLocalRotate(second, quarterTurn, 1.0f);
    Step(1.0f);

    ExpectNear(node->EulerAngles(), {0, 0, 90}, 1e-3f);
    // A world rotation equal to the parent's leaves no local rotation.
    ExpectNear(node->LocalEulerAngles(), {0, 0, 0}, 1e-3f);
    // The local quarter turn adds to the parent's: 90 + 90 = 180 in the world.
    ExpectNear(second.EulerAngles(), {0, 0, 180}, 1e-3f);
}

// The start is captured when the tween is built, so moving the node during the delay must not
// change the path.
TEST_F(TransformTweenCasesTest, DelayedMoveStartsFromThePositionAtBuildTime) {
    Transform& mover = CreateNode("Mover");
    TC::DOMove(mover, {10, 0, 0}, 1.0f, 0.5f);

    Step(0.25f);
    // Falls inside the delay. Had the start been read when the delay ended, the halfway point
    // would be (7.5, 2.5, 2.5).
    mover.SetPosition({5, 5, 5});
    Step(0.25f);
    // The two steps before this one use up the 0.5 s delay, so this step alone brings the move to
    // half of its 1 s.
    Step(0.5f);

    ExpectNear(mover.Position(), {5, 0, 0});
}

// Once the target is gone the case must end without touching it and without reporting a
// completion.
TEST_F(TransformTweenCasesTest, DestroyedTargetStopsTheCaseSilently) {
    Transform& mover = CreateNode("Mover");
    int completions = 0;
    TweenCaseHandle tweenCase = TC::DOMove(mover, {10, 0, 0}, 1.0f);
    tweenCase->OnComplete([&] { ++completions; });
    Step(0.25f);

    // The object is destroyed within this call, so the mover reference dangles from here on and
    // must not be used again.
    Engine::Object::DestroyImmediate(&mover.GetGameObject());
    Step(0.25f);
    // Carries the clock past the 1 s duration, so a case that was still alive would have had time
    // to complete.
    for (int i = 0; i < 4; ++i) Step(0.25f);

    EXPECT_FALSE(tweenCase);
    EXPECT_EQ(completions, 0);
}

// The first phase goes from 1 to 1.2 in 0.1 s, the second from 1.2 to 1 in 0.2 s. After 0.05 s and
// again after 0.2 s a phase is half done, which gives 1.1 both times.
TEST_F(TransformTweenCasesTest, PushScaleReachesTheFirstScaleThenSettlesOnTheSecond) {
    Transform& button = CreateNode("Button");
    int completions = 0;
    TC::DOPushScale(button, 1.2f, 1.0f, 0.1f, 0.2f)->OnComplete([&] { ++completions; });

    Step(0.05f);
    EXPECT_NEAR(button.LocalScale().x, 1.1f, 1e-3f);
    Step(0.05f);
    ExpectNear(button.LocalScale(), Vector3(1.2f), 1e-3f);
    Step(0.1f);
    EXPECT_NEAR(button.LocalScale().x, 1.1f, 1e-3f);
    Step(0.1f);
    ExpectNear(button.LocalScale(), Vector3(1.0f));
    // Summed float steps may leave the progress a hair below 1 at 0.3 s.
    Step(0.05f);

    EXPECT_EQ(completions, 1);
    // An exact comparison: completion must write the end value itself and not the last
    // interpolated one.
    EXPECT_EQ(button.LocalScale(), Vector3(1.0f));
}

// The first phase climbs from 0 to 2, and QuadIn at its middle gives 0.5 * 0.5 = 0.25, hence a
// scale of 0.5.
TEST_F(TransformTweenCasesTest, PushScalePhasesUseTheirOwnEasings) {
    Transform& button = CreateNode("Button");
    button.SetLocalScale(Vector3(0.0f));
    TC::DOPushScale(button, Vector3(2.0f), Vector3(1.0f), 0.5f, 0.5f, Ease::Type::QuadIn, Ease::Type::QuadOut);

    Step(0.25f);
    EXPECT_NEAR(button.LocalScale().y, 2.0f * 0.25f, 1e-4f);
    // A single step crosses from the middle of the first phase to the middle of the second.
    // QuadOut gives 0.75 there, so the scale is 2 - 0.75 = 1.25.
    Step(0.5f);
    EXPECT_NEAR(button.LocalScale().y, 2.0f - Ease::Interpolate(0.5f, Ease::Type::QuadOut), 1e-4f);
}

TEST_F(TransformTweenCasesTest, PingPongScalePulsesUntilKilled) {
    Transform& button = CreateNode("Button");
    // The duration covers a full swing up and back, so a quarter-second step moves half the way
    // between the two scales.
    TweenCaseHandle pulse = TC::DOPingPongScale(button, 1.0f, 1.2f, 1.0f);
    const std::vector<float> swing = {1.1f, 1.2f, 1.1f, 1.0f};

    for (int cycle = 0; cycle < 20; ++cycle) {
        for (float expected : swing) {
            Step(0.25f);
            // Fatal, so that a pulse that drifts reports its first bad cycle instead of every
            // later step.
            ASSERT_NEAR(button.LocalScale().x, expected, 1e-3f) << "cycle " << cycle;
        }
    }
    // Twenty times the duration has passed and the case must still be running, since it has no end
    // of its own.
    EXPECT_TRUE(TweenExtensions::ExistsAndActive(pulse));

    // Leaves the scale at 1.1, between the two limits, so that a kill that jumped to either end
    // would show.
    Step(0.25f);
    EXPECT_TRUE(TweenExtensions::KillActive(pulse));
    Step(0.25f);
    EXPECT_FALSE(pulse);
    EXPECT_NEAR(button.LocalScale().x, 1.1f, 1e-3f) << "a killed pulse stays where it was";
}

// The way up uses the first easing and the way down the second: at 0.75 s the scale is 1.2 - 0.2 *
// 0.75 = 1.05.
TEST_F(TransformTweenCasesTest, CompletedPingPongEndsAtTheMinimum) {
    Transform& button = CreateNode("Button");
    TweenCaseHandle pulse = TC::DOPingPongScale(button, 1.0f, 1.2f, 1.0f, Ease::Type::QuadIn, Ease::Type::QuadOut);
    Step(0.5f);
    EXPECT_NEAR(button.LocalScale().x, 1.2f, 1e-4f);
    Step(0.25f);
    EXPECT_NEAR(button.LocalScale().x, 1.2f - 0.2f * Ease::Interpolate(0.5f, Ease::Type::QuadOut), 1e-4f);

    // Requested on the way down, between the limits, so the step that follows has to bring the
    // scale to 1 by completing and not by chance.
    TweenExtensions::CompleteActive(pulse);
    Step(0.25f);

    ExpectNear(button.LocalScale(), Vector3(1.0f));
}

// Only the length of the offset is checked, so the direction of the shake is left open. Halfway
// through, a magnitude of 2 must have become 1.
TEST_F(TransformTweenCasesTest, ShakeStaysWithinTheEasedMagnitudeAndReturnsToTheStart) {
    Transform& shaken = CreateNode("Shaken");
    shaken.SetPosition({1, 1, 1});
    TC::DOShake(shaken, 2.0f, 1.0f);

    Step(0.5f);
    EXPECT_NEAR(glm::length(shaken.Position() - Vector3(1, 1, 1)), 1.0f, 1e-4f);
    Step(0.5f);

    ExpectNear(shaken.Position(), {1, 1, 1});
}

// The vector is a rate in degrees per second, not a target: 90 per second for 0.25 s gives 22.5.
TEST_F(TransformTweenCasesTest, RotateConstantTurnsAtItsRateForItsTime) {
    Transform& wheel = CreateNode("Wheel");
    TweenCaseHandle spin = TC::DORotateConstant(wheel, {0, 0, 90}, 1.0f);

    Step(0.25f);
    EXPECT_NEAR(wheel.EulerAngles().z, 22.5f, 1e-3f);
    for (int i = 0; i < 3; ++i) Step(0.25f);
    EXPECT_NEAR(wheel.EulerAngles().z, 90.0f, 1e-3f);
    // One step beyond the duration. A case that kept turning would reach 112.5 here.
    Step(0.25f);

    EXPECT_FALSE(spin);
    EXPECT_NEAR(wheel.EulerAngles().z, 90.0f, 1e-3f);
}

// The arguments are a speed of 4 units per second and a stopping distance of 0.5, so a half-second
// step covers 2 units.
TEST_F(TransformTweenCasesTest, FollowMovesAtItsSpeedAndCompletesWhenClose) {
    Transform& follower = CreateNode("Follower");
    Transform& goal = CreateNode("Goal");
    goal.SetPosition({10, 0, 0});
    int completions = 0;
    TC::DoFollow(follower, goal, 4.0f, 0.5f)->OnComplete([&] { ++completions; });

    Step(0.5f);
    ExpectNear(follower.Position(), {2, 0, 0});
    // Moving the goal midway shows that the direction is worked out again on each step: the
    // follower now heads along (8, 8, 0) from (2, 0, 0).
    goal.SetPosition({10, 8, 0});
    Step(0.5f);
    const Vector3 expected = Vector3(2, 0, 0) + glm::normalize(Vector3(8, 8, 0)) * 2.0f;
    ExpectNear(follower.Position(), expected);
    EXPECT_EQ(completions, 0);
    // Ten steps can cover 20 units while about 9.3 remain, so the goal is reached early and the
    // spare steps show that completion is reported once.
    for (int i = 0; i < 10; ++i) Step(0.5f);

    EXPECT_EQ(completions, 1);
    EXPECT_LE(glm::length(goal.Position() - follower.Position()), 0.5f);
}

// Covers a quadratic curve with a given control point, a cubic with two, and a quadratic whose
// control point is derived from offsets.
TEST_F(TransformTweenCasesTest, BezierMovesFollowTheirCurves) {
    Transform& quadratic = CreateNode("Quadratic");
    Transform& cubic = CreateNode("Cubic");
    Transform& offset = CreateNode("Offset");
    const Vector3 end(10, 0, 0);
    TC::DOBezierMove(quadratic, end, Vector3(5, 6, 0), 1.0f);
    TC::DOBezierMove(cubic, end, Vector3(0, 6, 0), Vector3(10, 6, 0), 1.0f);
    // The control point is the midpoint (5, 0, 0) shifted by the offsets, here to (5, 4, 2).
    TC::DOBezierMove(offset, end, 4.0f, 0.0f, 2.0f, 1.0f);

    Step(0.25f);
    // Sampled away from the middle, where a wrong control weight is easier to notice. By hand the
    // point is 0.375 * (5, 6, 0) + 0.0625 * (10, 0, 0) = (2.5, 2.25, 0).
    ExpectNear(quadratic.Position(), Bezier::EvaluateQuadratic({}, {5, 6, 0}, end, 0.25f));
    ExpectNear(cubic.Position(), Bezier::EvaluateCubic({}, {0, 6, 0}, {10, 6, 0}, end, 0.25f));
    ExpectNear(offset.Position(), Bezier::EvaluateQuadratic({}, {5, 4, 2}, end, 0.25f));
    Step(0.75f);

    for (const Transform* t : {&quadratic, &cubic, &offset}) ExpectNear(t->Position(), end);
}

// The end of the curve follows the goal, so after the jump the flyer must finish at the goal's new
// place and not at the one it had when the tween was built.
TEST_F(TransformTweenCasesTest, BezierFollowEndsOnTheMovingTarget) {
    Transform& flyer = CreateNode("Flyer");
    Transform& goal = CreateNode("Goal");
    goal.SetPosition({10, 0, 0});
    TC::DOBezierFollow(flyer, goal, 4.0f, 0.0f, 0.0f, 1.0f);

    Step(0.5f);
    // Halfway the curve gives 0.5 * (5, 4, 0) + 0.25 * (10, 0, 0) = (5, 2, 0).
    ExpectNear(flyer.Position(), Bezier::EvaluateQuadratic({}, {5, 4, 0}, {10, 0, 0}, 0.5f));
    goal.SetPosition({0, 10, 0});
    Step(0.5f);

    ExpectNear(flyer.Position(), {0, 10, 0});
}

TEST_F(TransformTweenCasesTest, LookAtTurnsTowardThePoint) {
    Transform& head = CreateNode("Head");
    TC::DOLookAt(head, {10, 0, 0}, 1.0f);

    Step(0.5f);
    // The turn runs from +Z to +X at an even rate, so halfway the forward axis lies 45 degrees
    // between them.
    ExpectNear(head.Forward(), glm::normalize(Vector3(1, 0, 1)));
    Step(0.5f);

    ExpectNear(head.Forward(), {1, 0, 0});
}

struct LookAt2DCase {
    const char* name;
    LookAt2D::LookAtType type;
    Vector3 target;
    // Returns the axis that the chosen type must point at the target.
    std::function<Vector3(const Transform&)> axis;
};

void PrintTo(const LookAt2DCase& c, std::ostream* os) { *os << c.name; }

class LookAt2DTest : public TransformTweenCasesTest, public ::testing::WithParamInterface<LookAt2DCase> {};

// The turret stands away from the origin, so a builder that took the target as a direction would
// fail. For Up, (5, 1, 0) - (1, 1, 0) normalises to (1, 0, 0).
TEST_P(LookAt2DTest, AimsTheChosenAxisAtTheTarget) {
    Transform& turret = CreateNode("Turret");
    turret.SetPosition({1, 1, 0});
    TC::DOLookAt2D(turret, GetParam().target, GetParam().type, 1.0f);

    Step(1.0f);

    ExpectNear(GetParam().axis(turret), glm::normalize(GetParam().target - Vector3(1, 1, 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Axes, LookAt2DTest,
    ::testing::Values(
        LookAt2DCase{"Up", LookAt2D::LookAtType::Up, {5, 1, 0}, [](const Transform& t) { return t.Up(); }},
        LookAt2DCase{"Right", LookAt2D::LookAtType::Right, {1, -3, 0}, [](const Transform& t) { return t.Right(); }},
        LookAt2DCase{
            "Forward", LookAt2D::LookAtType::Forward, {6, 1, 0}, [](const Transform& t) { return t.Forward(); }}),
    [](const ::testing::TestParamInfo<LookAt2DCase>& info) { return std::string(info.param.name); });

// The right axis must swing from +X to +Y, a 90 degree turn about Z. Halfway it is at 45, and the
// other two angles must stay 0.
TEST_F(TransformTweenCasesTest, LookAt2DTurnsOnlyAboutZ) {
    Transform& turret = CreateNode("Turret");
    TC::DOLookAt2D(turret, {0, 10, 0}, LookAt2D::LookAtType::Right, 1.0f);

    Step(0.5f);

    ExpectNear(turret.EulerAngles(), {0, 0, 45}, 1e-3f);
}

}  // namespace
}  // namespace Kelvane::Testing
