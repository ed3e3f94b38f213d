/*
 * Checks that colliders vanish from queries and simulation while switched off, and return with
 * their current position, points and settings. The scenes follow the life of a pooled object:
 * made, stepped, switched off, switched on again and then moved or reshaped. SwitchedColliders
 * crosses four collider kinds with two ways of switching, through the object or the component.
 * Several checks query directly after a change with no step between, so queries must take pending
 * changes into account themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "tests/engine/physics2d/Physics2DTest.h"

namespace Engine::Testing {
namespace {

// The static colliders of pooled objects: coins, tapes, ground strips, props.
struct ColliderKind {
    std::string name;
    // A static collider whose top is 1 above its object's origin.
    std::function<Collider2D*(GameObject&)> add;
};

// The kinds share a top at y = 1 and cover x = -1 to 1 around the origin, which lets one set of
// numbers fit them: the box has half of size 2, the circle radius 1, and the two outlines end at y
// = 1.
const ColliderKind kKinds[] = {
    {"Box",
     [](GameObject& o) -> Collider2D* {
         auto* box = o.AddComponent<BoxCollider2D>();
         box->SetSize(Vector2(2.0f));
         return box;
     }},
    {"Circle",
     [](GameObject& o) -> Collider2D* {
         auto* circle = o.AddComponent<CircleCollider2D>();
         circle->SetRadius(1.0f);
         return circle;
     }},
    {"Polygon",
     [](GameObject& o) -> Collider2D* {
         auto* polygon = o.AddComponent<PolygonCollider2D>();
         // The point at (0, -0.2) notches the underside, so this outline is concave and cannot be
         // a single convex piece.
         polygon->SetPoints({{-1.0f, -1.0f}, {0.0f, -0.2f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}});
         return polygon;
     }},
    {"EdgeLoop",
     [](GameObject& o) -> Collider2D* {
         auto* loop = o.AddComponent<EdgeCollider2D>();
         loop->SetPoints({{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}, true);
         return loop;
     }},
};

void PrintTo(const ColliderKind& kind, std::ostream* os) { *os << kind.name; }

// How a collider goes away and comes back.
enum class Switch { Object, Component };
// The suite's name generator also uses this text through PrintToString, so it must stay free of
// characters that are not allowed in a test name.
void PrintTo(Switch how, std::ostream* os) { *os << (how == Switch::Object ? "Object" : "Component"); }

void SetOn(Collider2D& collider, Switch how, bool on) {
    if (how == Switch::Object)
        collider.GetGameObject().SetActive(on);
    else
        collider.SetEnabled(on);
}

// Casts from y = 10 down to y = -10 and gives the collider that was hit, or null when the column
// is empty.
Collider2D* HitBelow(float x) { return Physics2D::Raycast(Vector2(x, 10.0f), Vector2(0.0f, -1.0f), 20.0f).collider; }

class InactiveCollider2DTest : public Physics2DTest {};

class SwitchedColliders : public InactiveCollider2DTest,
                          public ::testing::WithParamInterface<std::tuple<ColliderKind, Switch>> {
protected:
    Collider2D* MakeCollider(Vector2 at) {
        return std::get<0>(GetParam()).add(*MakeObject(std::get<0>(GetParam()).name, at));
    }
    Switch How() const { return std::get<1>(GetParam()); }
};

TEST_P(SwitchedColliders, AreNotThereWhileInactive) {
    Collider2D* collider = MakeCollider(Vector2(0.0f));
    Steps(2);
    ASSERT_EQ(HitBelow(0.0f), collider);

    SetOn(*collider, How(), false);
    // No step has run since the switch, so the query must already leave the collider out.
    EXPECT_EQ(HitBelow(0.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(0.0f), 0.5f), nullptr);
    // An inactive collider has no shape to measure against, and the query point itself comes back.
    EXPECT_EQ(collider->ClosestPoint(Vector2(0.0f, 5.0f)), Vector2(0.0f, 5.0f));
    Rigidbody2D* ball = Ball(Vector2(0.0f, 3.0f), 0.25f);
    Seconds(1.5f);
    EXPECT_LT(Where(*ball).y, -2.0f);  // fell through where it was
}

TEST_P(SwitchedColliders, ComeBackWhereTheyArePutInTheSameFrame) {
    Collider2D* collider = MakeCollider(Vector2(0.0f));
    Steps(2);
    SetOn(*collider, How(), false);
    // Steps while switched off, so coming back really has to restore the collider instead of
    // cancelling a pending removal.
    Steps(2);

    // As a pool hands an object out: on again, then moved.
    SetOn(*collider, How(), true);
    // The move comes after switching on but before a step. A collider rebuilt at the old place and
    // left there would catch the second ball and miss the first.
    collider->GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    Rigidbody2D* onIt = Ball(Vector2(10.0f, 3.0f), 0.25f);
    Rigidbody2D* atTheOldPlace = Ball(Vector2(0.0f, 3.0f), 0.25f);
    Seconds(2.0f);
    EXPECT_NEAR(Where(*onIt).y, 1.25f, 0.03f);
    EXPECT_LT(Where(*atTheOldPlace).y, -2.0f);
    // The resting ball covers x = 9.75 to 10.25 and the collider 9 to 11, so a ray at 10.6 misses
    // the ball and still meets the collider.
    EXPECT_EQ(HitBelow(10.6f), collider);  // beside the ball resting on it
    EXPECT_EQ(HitBelow(0.0f), nullptr);
    EXPECT_NEAR(collider->ClosestPoint(Vector2(10.0f, 5.0f)).y, 1.0f, 1e-4f);
}

TEST_P(SwitchedColliders, AreFoundByQueriesBeforeTheNextStep) {
    Collider2D* collider = MakeCollider(Vector2(0.0f));
    Steps(2);
    // Off, on and moved without a step: the queries below must see the final state, not the one
    // left by the last step.
    SetOn(*collider, How(), false);
    SetOn(*collider, How(), true);
    collider->GetTransform().SetPosition(Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_EQ(HitBelow(4.0f), collider);
    EXPECT_EQ(HitBelow(0.0f), nullptr);
}

INSTANTIATE_TEST_SUITE_P(KindsAndSwitches, SwitchedColliders,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::Values(Switch::Object, Switch::Component)),
                         [](const auto& info) {
                             // Joins both parameters into names such as BoxObject or
                             // CircleComponent, which keeps the eight combinations distinct.
                             return std::get<0>(info.param).name + ::testing::PrintToString(std::get<1>(info.param));
                         });

// A ground strip's loop, its top at `top` from x = -5 to 5 and 1 thick.
std::vector<Vector2> Strip(float top) { return {{-5.0f, top - 1.0f}, {5.0f, top - 1.0f}, {5.0f, top}, {-5.0f, top}}; }

// The moment at which the strip gets its new points, relative to being switched off and on.
enum class NewPointsAt { WhileInactive, AfterComingBack, WhileActive };

class StripPoints : public InactiveCollider2DTest, public ::testing::WithParamInterface<NewPointsAt> {};

TEST_P(StripPoints, ABodyRestsOnTheNewPointsNotTheOldOnes) {
    GameObject* strip = MakeObject("Strip", Vector2(0.0f));
    auto* loop = strip->AddComponent<EdgeCollider2D>();
    loop->SetPoints(Strip(0.0f), true);
    Steps(2);

    const NewPointsAt when = GetParam();
    // WhileInactive sets the points between off and on, AfterComingBack right after on.
    // WhileActive skips the switching, so SetActive(true) below finds the strip already active.
    if (when != NewPointsAt::WhileActive) strip->SetActive(false);
    if (when == NewPointsAt::WhileInactive) loop->SetPoints(Strip(-3.0f), true);
    Steps(2);
    strip->SetActive(true);
    if (when != NewPointsAt::WhileInactive) loop->SetPoints(Strip(-3.0f), true);

    Rigidbody2D* ball = Ball(Vector2(0.0f, 1.0f), 0.25f);
    Seconds(2.0f);
    // The new top at -3 plus the radius gives -2.75. Had the old points survived, the ball would
    // have stopped at 0.25.
    EXPECT_NEAR(Where(*ball).y, -3.0f + 0.25f, 0.03f);
    // Cast at x = 3, away from the ball at x = 0, so that the ray meets the strip itself.
    EXPECT_NEAR(Physics2D::Raycast(Vector2(3.0f, 5.0f), Vector2(0.0f, -1.0f), 20.0f).point.y, -3.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Moments, StripPoints,
                         ::testing::Values(NewPointsAt::WhileInactive, NewPointsAt::AfterComingBack,
                                           NewPointsAt::WhileActive),
                         [](const auto& info) {
                             switch (info.param) {
                                 case NewPointsAt::WhileInactive:
                                     return std::string("WhileInactive");
                                 case NewPointsAt::AfterComingBack:
                                     return std::string("AfterComingBack");
                                 case NewPointsAt::WhileActive:
                                     // Leaves the switch for the return below it, so the function
                                     // ends with a value on each path.
                                     break;
                             }
                             return std::string("WhileActive");
                         });

TEST_F(InactiveCollider2DTest, ShapeSettingsChangedWhileInactiveApplyWhenBack) {
    auto* box = MakeObject("Box", Vector2(0.0f))->AddComponent<BoxCollider2D>();
    Steps(1);
    box->GetGameObject().SetActive(false);
    // The box now covers x = 2 to 4 and y = -2 to 2. The ray at x = 0, where it used to be, must
    // find nothing, and the one at x = 3 must hit the top at 2, both without a step.
    box->SetSize(Vector2(2.0f, 4.0f));
    box->SetOffset(Vector2(3.0f, 0.0f));
    box->GetGameObject().SetActive(true);
    EXPECT_EQ(HitBelow(0.0f), nullptr);
    RaycastHit2D hit = Physics2D::Raycast(Vector2(3.0f, 10.0f), Vector2(0.0f, -1.0f), 20.0f);
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
}

TEST_F(InactiveCollider2DTest, ATriggerReportsNothingWhileInactiveAndEntersWhenBackOnABody) {
    GameObject* coin = MakeObject("Coin", Vector2(0.0f));
    auto* area = coin->AddComponent<BoxCollider2D>();
    area->SetIsTrigger(true);
    auto* log = coin->AddComponent<TriggerLog>();
    // Switched off before the first step, so the trigger has not been simulated in its active
    // state when the ball passes.
    coin->SetActive(false);
    Rigidbody2D* ball = Ball(Vector2(0.0f, 2.0f), 0.25f);
    Seconds(1.5f);  // falls through the inactive coin
    EXPECT_TRUE(log->entries.empty());

    // Stopped in mid-air, it gets the coin handed out again right where it is.
    ball->SetGravityScale(0.0f);
    ball->SetVelocity(Vector2(0.0f));
    Steps(2);
    coin->SetActive(true);
    // Switched on first and moved second, as a pool would do it. The overlap exists from the
    // moment the coin is back, and it must still count as one enter.
    coin->GetTransform().SetPosition(ball->GetTransform().Position());
    Steps(2);
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].other, ball->GetGameObject().GetComponent<CircleCollider2D>());
}

}  // namespace
}  // namespace Engine::Testing
