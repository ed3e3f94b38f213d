/*
 * Drops, moves and queries bodies against box, circle, polygon and edge colliders, then checks
 * where they end up, which body owns a collider and which trigger callbacks arrive. Typically a
 * test builds a small scene with the fixture's helpers, advances it with Steps or Seconds, and
 * reads positions, ClosestPoint results or TriggerLog entries. Order matters: a log must be
 * attached before the steps that should fill it, and a change is normally followed by at least one
 * step before its effect is checked. The parameterized suites run one scene over several windings,
 * sides, hierarchy changes or layers. Expected resting heights are the supporting surface plus
 * half the body's height, with a few hundredths of tolerance for the solver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "tests/engine/physics2d/Physics2DTest.h"

namespace Engine::Testing {
namespace {

class Collider2DTest : public Physics2DTest {};

// A concave band, like a ground strip: a flat top from x = -5 to 5 with a flat-bottomed pit
// 1 deep between x = -1 and 1, and a bottom at y = -2. Counter-clockwise.
std::vector<Vector2> PitOutline() {
    return {{-5.0f, -2.0f}, {5.0f, -2.0f},  {5.0f, 0.0f},  {1.0f, 0.0f},
            {0.5f, -1.0f},  {-0.5f, -1.0f}, {-1.0f, 0.0f}, {-5.0f, 0.0f}};
}

// Compares linear speed with a small threshold because a simulated body need not settle at exactly
// zero. Spin is not looked at.
bool AtRest(const Rigidbody2D& body) { return glm::length(body.Velocity()) < 0.02f; }

TEST_F(Collider2DTest, ABoxRestsOnAStaticBox) {
    Ground(0.0f);
    Rigidbody2D* crate = Crate(Vector2(0.0f, 3.0f));
    Seconds(3.0f);
    // The ground's top is at 0 and the crate is 1 high, so its centre settles at 0 + 0.5.
    EXPECT_NEAR(Where(*crate).y, 0.5f, 0.03f);
    EXPECT_NEAR(Where(*crate).x, 0.0f, 1e-3f);
    EXPECT_TRUE(AtRest(*crate));
}

struct OutlineCase {
    std::string name;
    bool polygon;  // else a closed edge loop
    bool clockwise;
};

class ClosedOutlines : public Collider2DTest, public ::testing::WithParamInterface<OutlineCase> {
protected:
    // Builds the ground before the test body runs, so the bodies dropped there find it in place.
    // The base SetUp has to come first, because this override replaces it and MakeObject relies on
    // the fixture.
    void SetUp() override {
        Collider2DTest::SetUp();
        std::vector<Vector2> outline = PitOutline();
        // PitOutline is counter-clockwise; reversing the points keeps the same shape and flips
        // only the winding, so the expected heights are the same for both cases.
        if (GetParam().clockwise) std::reverse(outline.begin(), outline.end());
        GameObject* ground = MakeObject("Ground", Vector2(0.0f));
        if (GetParam().polygon)
            ground->AddComponent<PolygonCollider2D>()->SetPoints(outline);
        else
            ground->AddComponent<EdgeCollider2D>()->SetPoints(outline, true);
    }
};

TEST_P(ClosedOutlines, BodiesDroppedFromAboveRestOnTop) {
    // The pit floor runs from x = -0.5 to 0.5 and the ball is 0.5 wide, so it can reach the floor
    // without wedging between the slopes. A collider that filled the concave outline up to its
    // hull would hold it at y = 0.25 instead of -0.75.
    Rigidbody2D* inPit = Ball(Vector2(0.0f, 3.0f), 0.25f);
    Rigidbody2D* onTop = Crate(Vector2(3.0f, 3.0f));
    Seconds(3.0f);
    EXPECT_NEAR(Where(*inPit).x, 0.0f, 0.01f);
    EXPECT_NEAR(Where(*inPit).y, -1.0f + 0.25f, 0.03f);
    EXPECT_NEAR(Where(*onTop).y, 0.5f, 0.03f);
    EXPECT_TRUE(AtRest(*inPit));
    EXPECT_TRUE(AtRest(*onTop));
}

INSTANTIATE_TEST_SUITE_P(BothWindings, ClosedOutlines,
                         ::testing::Values(OutlineCase{"PolygonCounterClockwise", true, false},
                                           OutlineCase{"PolygonClockwise", true, true},
                                           OutlineCase{"LoopCounterClockwise", false, false},
                                           OutlineCase{"LoopClockwise", false, true}),
                         [](const auto& info) { return info.param.name; });

class OpenEdgeSides : public Collider2DTest, public ::testing::WithParamInterface<float> {};

TEST_P(OpenEdgeSides, AnOpenEdgeHoldsBodiesOnEitherSide) {
    const float side = GetParam();  // +1: dropped from above, -1: pushed up from below
    // Without the second argument the points form an open chain. The inner point at x = 0 splits
    // the line into two segments.
    MakeObject("Line", Vector2(0.0f))
        ->AddComponent<EdgeCollider2D>()
        ->SetPoints({{-5.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 0.0f}});
    Rigidbody2D* ball = Ball(Vector2(0.3f, 2.0f * side), 0.25f);
    // A scale of -1 turns gravity round, so the ball started at y = -2 is pressed up against the
    // line and should stop with its centre at -0.25, the mirror image of the case from above.
    ball->SetGravityScale(side);
    Seconds(2.0f);
    EXPECT_NEAR(Where(*ball).y, 0.25f * side, 0.03f);
    EXPECT_TRUE(AtRest(*ball));
}

INSTANTIATE_TEST_SUITE_P(AboveAndBelow, OpenEdgeSides, ::testing::Values(1.0f, -1.0f));

TEST_F(Collider2DTest, AScaledColliderScalesItsShape) {
    BoxCollider2D* ground = Ground(0.0f);
    ground->GetTransform().SetLocalScale(Vector3(1.0f, 2.0f, 1.0f));  // top now at y = 0.5
    Rigidbody2D* ball = Ball(Vector2(0.0f, 3.0f), 0.25f);
    // The scale is uneven, and a circle cannot become an ellipse here: the expected height fits
    // the larger axis, 0.25 * 2 = 0.5. Using the y axis would leave the ball at 0.75 instead of
    // 1.0.
    ball->GetTransform().SetLocalScale(Vector3(2.0f, 1.0f, 1.0f));  // radius 0.5
    Seconds(3.0f);
    EXPECT_NEAR(Where(*ball).y, 0.5f + 0.5f, 0.03f);
}

// Holder > Body (a Rigidbody2D) > Joint > Shape (a 1 x 1 box): a change on the way from the
// shape up to its body, or to the body's scale, reshapes or moves the shape on the body.
struct WayChange {
    std::string name;
    // Receives the four transforms from the top of the hierarchy down; a case changes one of them
    // and ignores the rest.
    std::function<void(Transform& holder, Transform& body, Transform& joint, Transform& shape)> apply;
};
// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter instead
// of the raw bytes of the struct.
void PrintTo(const WayChange& change, std::ostream* os) { *os << change.name; }

class WayToTheBody : public Collider2DTest, public ::testing::WithParamInterface<WayChange> {};

TEST_P(WayToTheBody, ChangesPlaceTheShapeWhereItsTransformIs) {
    GameObject* holder = MakeObject("Holder", Vector2(0.0f));
    GameObject* bodyObject = MakeObject("Body", Vector2(1.0f, 1.0f), 0, &holder->GetTransform());
    auto* body = bodyObject->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    GameObject* joint = MakeObject("Joint", Vector2(2.0f, 0.0f), 0, &bodyObject->GetTransform());
    GameObject* shape = MakeObject("Shape", Vector2(0.0f, 1.0f), 0, &joint->GetTransform());
    auto* box = shape->AddComponent<BoxCollider2D>();
    // Lets the body and its shape enter the simulation first, so the change below has to update an
    // existing shape and not merely affect how it is first built.
    Steps(3);

    GetParam().apply(holder->GetTransform(), bodyObject->GetTransform(), joint->GetTransform(), shape->GetTransform());
    Steps(1);
    EXPECT_EQ(box->AttachedRigidbody(), body);
    // The expected box is read back from the transform, so one set of checks serves all the
    // changes. For JointScales the joint stays at (3, 1), the shape's local offset (0, 1) is
    // stretched to 3, and the box sits at (3, 4) with half size (1, 1.5): its top is at 5.5 and
    // its right side at 4.
    const Vector3 at = shape->GetTransform().Position();
    const Vector3 half = 0.5f * shape->GetTransform().LossyScale();
    // From a point far straight above, the nearest point of an upright box is on its top edge at
    // the same x, which exposes both the position and the height. The query from the right does
    // the same for the width.
    const Vector2 top = box->ClosestPoint(Vector2(at) + Vector2(0.0f, 50.0f));
    EXPECT_NEAR(top.x, at.x, 1e-4f);
    EXPECT_NEAR(top.y, at.y + half.y, 1e-4f);
    const Vector2 side = box->ClosestPoint(Vector2(at) + Vector2(50.0f, 0.0f));
    EXPECT_NEAR(side.x, at.x + half.x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Changes, WayToTheBody,
                         ::testing::Values(WayChange{"JointMoves",
                                                     [](Transform&, Transform&, Transform& j, Transform&) {
                                                         j.SetLocalPosition({-1, 2, 0});
                                                     }},
                                           WayChange{"JointScales",
                                                     [](Transform&, Transform&, Transform& j, Transform&) {
                                                         j.SetLocalScale({2, 3, 1});
                                                     }},
                                           WayChange{"BodyScales",
                                                     [](Transform&, Transform& b, Transform&, Transform&) {
                                                         b.SetLocalScale({3, 2, 1});
                                                     }},
                                           WayChange{"HolderScales",
                                                     [](Transform& h, Transform&, Transform&, Transform&) {
                                                         h.SetLocalScale({2, 2, 1});
                                                     }},
                                           WayChange{"ShapeMovesUpToTheBody",
                                                     [](Transform&, Transform& b, Transform&, Transform& s) {
                                                         s.SetParent(&b, false);
                                                     }}),
                         [](const ::testing::TestParamInfo<WayChange>& info) { return info.param.name; });

TEST_F(Collider2DTest, ABodyAddedOnTheWayUpTakesOverTheShapes) {
    GameObject* outer = MakeObject("Outer", Vector2(0.0f, 5.0f));
    GameObject* inner = MakeObject("Inner", Vector2(1.0f, 0.0f), 0, &outer->GetTransform());
    auto* box = MakeObject("Shape", Vector2(1.0f, 0.0f), 0, &inner->GetTransform())->AddComponent<BoxCollider2D>();
    Steps(2);
    // No object above the shape has a body yet, so the collider is attached to none.
    ASSERT_EQ(box->AttachedRigidbody(), nullptr);

    auto* outerBody = outer->AddComponent<Rigidbody2D>();
    outerBody->SetGravityScale(0.0f);
    Steps(1);
    EXPECT_EQ(box->AttachedRigidbody(), outerBody);

    // Two bodies are now above the shape, and the nearest one on the way up must win over the
    // outer one that held it until now.
    auto* innerBody = inner->AddComponent<Rigidbody2D>();
    innerBody->SetGravityScale(0.0f);
    Steps(1);
    EXPECT_EQ(box->AttachedRigidbody(), innerBody);
    // Carried by the inner body now: it moves with it, the outer one staying put.
    innerBody->SetVelocity(Vector2(0.0f, -1.0f));
    Seconds(1.0f);
    // The local offsets add up to a shape at (2, 5). One second at speed 1 brings its centre down
    // to 4, so the top of the 1 x 1 box is at 4.5.
    EXPECT_NEAR(box->ClosestPoint(Vector2(2.0f, 50.0f)).y, 5.0f - 1.0f + 0.5f, 0.02f);
}

TEST_F(Collider2DTest, ASelfCrossingOutlineIsWarnedAboutAndStillSolid) {
    LogCapture log;
    auto* bowTie = MakeObject("BowTie", Vector2(0.0f))->AddComponent<PolygonCollider2D>();
    // The two diagonals cross at the origin, leaving one triangle on the left and one on the
    // right. The capture has to exist already, since the warning is expected from this call.
    bowTie->SetPoints({{-2.0f, -1.0f}, {2.0f, 1.0f}, {2.0f, -1.0f}, {-2.0f, 1.0f}});
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "[Physics2D]: the outline of polygon collider 'BowTie' crosses itself"));
    // At x = 1.5 the right triangle reaches from y = -0.75 to 0.75, so the small circle lies well
    // inside solid area.
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(1.5f, 0.0f), 0.1f), bowTie);
}

// ---- Triggers ----

struct TriggerScene {
    BoxCollider2D* trigger;
    TriggerLog* triggerLog;
};

// Makes a trigger box together with the log that records its enters. The box is switched to
// trigger before a step can run, so it does not act as a solid obstacle first. The returned
// pointers do not own anything.
TriggerScene MakeTrigger(Vector2 center, Vector2 size, int layer = 0) {
    GameObject* o = GameObject::Create("Trigger");
    o->GetTransform().SetPosition(Vector3(center, 0.0f));
    o->SetLayer(layer);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return {box, o->AddComponent<TriggerLog>()};
}

TEST_F(Collider2DTest, TriggerEnterReachesBothObjectsOnceAfterTheStep) {
    const TriggerScene t = MakeTrigger(Vector2(0.0f, 0.0f), Vector2(4.0f, 0.5f));
    Rigidbody2D* ball = Ball(Vector2(0.0f, 2.0f), 0.25f);
    auto* ballLog = ball->GetGameObject().AddComponent<TriggerLog>();
    auto* ballCollider = ball->GetGameObject().GetComponent<CircleCollider2D>();
    Seconds(2.0f);

    // These must be ASSERTs: the checks below index entries[0], which would be out of bounds if no
    // callback had arrived.
    ASSERT_EQ(t.triggerLog->entries.size(), 1u);
    ASSERT_EQ(ballLog->entries.size(), 1u);
    EXPECT_EQ(t.triggerLog->entries[0].other, ballCollider);
    EXPECT_EQ(ballLog->entries[0].other, t.trigger);
    EXPECT_EQ(ballLog->entries[0].step, t.triggerLog->entries[0].step);
    // Delivered after the world step: the ball's transform already overlaps the trigger.
    EXPECT_LT(ballLog->entries[0].selfPosition.y - 0.25f, 0.25f + 0.011f);  // Box2D skin
    EXPECT_LT(Where(*ball).y, -1.0f);                                       // the trigger did not stop it
}

// The collider sits on a child of the object with the body. Both the child and the body's object
// get one callback, while the trigger gets a single entry that names the child's collider, not one
// per notified object.
TEST_F(Collider2DTest, TriggerEnterAlsoReachesTheBodysObjectForAChildCollider) {
    const TriggerScene t = MakeTrigger(Vector2(0.0f, 0.0f), Vector2(4.0f, 0.5f));
    GameObject* rover = MakeObject("Rover", Vector2(0.0f, 2.0f));
    rover->AddComponent<Rigidbody2D>();
    auto* roverLog = rover->AddComponent<TriggerLog>();
    GameObject* part = MakeObject("Part", Vector2(0.0f), 0, &rover->GetTransform());
    auto* partCollider = part->AddComponent<CircleCollider2D>();
    auto* partLog = part->AddComponent<TriggerLog>();
    Seconds(2.0f);
    ASSERT_EQ(roverLog->entries.size(), 1u);
    ASSERT_EQ(partLog->entries.size(), 1u);
    ASSERT_EQ(t.triggerLog->entries.size(), 1u);
    EXPECT_EQ(roverLog->entries[0].other, t.trigger);
    EXPECT_EQ(t.triggerLog->entries[0].other, partCollider);
}

TEST_F(Collider2DTest, TriggerEntersAgainOnlyAfterLeaving) {
    const TriggerScene t = MakeTrigger(Vector2(0.0f, 0.0f), Vector2(2.0f, 2.0f));
    Rigidbody2D* ball = Ball(Vector2(5.0f, 0.0f));
    ball->SetGravityScale(0.0f);
    // Gravity is off, so the ball changes place only through its transform. The steps after each
    // move let the simulation notice the overlap or its end before the next move.
    const auto moveTo = [&](float x) {
        ball->GetTransform().SetPosition(Vector3(x, 0.0f, 0.0f));
        Steps(5);
    };
    moveTo(0.0f);
    moveTo(0.3f);  // still inside
    EXPECT_EQ(t.triggerLog->entries.size(), 1u);
    // The trigger spans x = -1 to 1, so 5 is clearly outside. This exit is what allows the second
    // enter; the shift from 0 to 0.3 before it adds none.
    moveTo(5.0f);
    moveTo(0.0f);
    EXPECT_EQ(t.triggerLog->entries.size(), 2u);
}

TEST_F(Collider2DTest, ATriggerOfManyPiecesEntersOnce) {
    GameObject* area = MakeObject("Area", Vector2(0.0f));
    auto* polygon = area->AddComponent<PolygonCollider2D>();
    polygon->SetPoints(PitOutline());
    polygon->SetIsTrigger(true);
    auto* log = area->AddComponent<TriggerLog>();
    // Wide enough to overlap every convex piece of the outline at once.
    Rigidbody2D* slab = Crate(Vector2(0.0f, -1.0f), Vector2(12.0f, 3.0f));
    slab->SetGravityScale(0.0f);
    Steps(5);
    EXPECT_EQ(log->entries.size(), 1u);
}

TEST_F(Collider2DTest, SolidContactsAndUnsimulatedBodiesSendNoTriggerEnter) {
    BoxCollider2D* ground = Ground(0.0f);
    auto* groundLog = ground->GetGameObject().AddComponent<TriggerLog>();
    const TriggerScene t = MakeTrigger(Vector2(5.0f, 2.0f), Vector2(2.0f, 2.0f));
    Rigidbody2D* resting = Crate(Vector2(0.0f, 2.0f));
    auto* restingLog = resting->GetGameObject().AddComponent<TriggerLog>();
    Rigidbody2D* ghost = Ball(Vector2(8.0f, 2.0f));
    // An unsimulated body must stay unnoticed even when its transform is later placed at the
    // trigger's centre. The crate at x = 0 is well away from the trigger, so its log could be
    // filled only by the solid contact with the ground.
    ghost->SetSimulated(false);
    Steps(20);
    ghost->GetTransform().SetPosition(Vector3(5.0f, 2.0f, 0.0f));
    Steps(20);
    EXPECT_TRUE(groundLog->entries.empty());
    EXPECT_TRUE(restingLog->entries.empty());
    EXPECT_TRUE(t.triggerLog->entries.empty());
}

// Destroys the object of the other trigger the first time anything enters this one.
class DestroyOtherTrigger : public Component {
public:
    GameObject* victim = nullptr;
    int calls = 0;
    void OnTriggerEnter2D(Collider2D&) override {
        ++calls;
        // Immediate destruction removes the victim while further enters from the same step may
        // still be waiting. The pointer is cleared afterwards because it would dangle and must not
        // be destroyed twice.
        if (victim) Object::DestroyImmediate(victim);
        victim = nullptr;
    }
};

TEST_F(Collider2DTest, AColliderDestroyedByAnEarlierCallbackGetsNoMoreDeliveries) {
    const TriggerScene a = MakeTrigger(Vector2(-0.5f, 0.0f), Vector2(1.0f, 1.0f));
    const TriggerScene b = MakeTrigger(Vector2(0.5f, 0.0f), Vector2(1.0f, 1.0f));
    auto* killerA = a.trigger->GetGameObject().AddComponent<DestroyOtherTrigger>();
    auto* killerB = b.trigger->GetGameObject().AddComponent<DestroyOtherTrigger>();
    // Each trigger targets the other, so the test holds whichever of them is notified first.
    killerA->victim = &b.trigger->GetGameObject();
    killerB->victim = &a.trigger->GetGameObject();
    // One of the two components dies during the steps, so raw pointers could not be tested
    // afterwards. A handle turns false once its object is gone.
    const Handle<DestroyOtherTrigger> handleA = killerA, handleB = killerB;
    // One ball overlapping both triggers from its first step on.
    Rigidbody2D* ball = Ball(Vector2(0.0f, 0.0f), 0.3f);
    ball->SetGravityScale(0.0f);
    auto* ballLog = ball->GetGameObject().AddComponent<TriggerLog>();
    Steps(3);
    // Whichever trigger went first destroyed the other before its enter was delivered.
    ASSERT_NE(static_cast<bool>(handleA), static_cast<bool>(handleB));
    const DestroyOtherTrigger* survivor = handleA ? handleA.Get() : handleB.Get();
    EXPECT_EQ(survivor->calls, 1);
    // The ball hears of the surviving trigger only: the pair with the destroyed one is dropped for
    // both sides.
    EXPECT_EQ(ballLog->entries.size(), 1u);
}

// ---- Layers ----

struct LayerCase {
    std::string name;
    int bodyLayer;
    bool ignored;
};

class LayerMatrix : public Collider2DTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrix, IgnoredLayerPairsPassThrough) {
    // Set as (10, 8) and read back as (8, 10), which shows that the order of the two layers does
    // not matter.
    Physics2D::IgnoreLayerCollision(10, 8);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 10));
    Ground(0.0f, 8);
    // Lies below the ground, so a ball reaches it only by falling through. In the ignored case the
    // ball passes it without an entry, showing that the matrix silences triggers as well as solid
    // contacts.
    const TriggerScene t = MakeTrigger(Vector2(0.0f, -3.0f), Vector2(4.0f, 1.0f), 8);
    Rigidbody2D* ball = Ball(Vector2(0.0f, 2.0f), 0.25f, GetParam().bodyLayer);
    Seconds(2.0f);
    if (GetParam().ignored) {
        EXPECT_LT(Where(*ball).y, -4.0f);
        EXPECT_TRUE(t.triggerLog->entries.empty());
    } else {
        EXPECT_NEAR(Where(*ball).y, 0.25f, 0.03f);
    }
}

INSTANTIATE_TEST_SUITE_P(IgnoreTenWithEight, LayerMatrix,
                         ::testing::Values(LayerCase{"Ignored", 10, true}, LayerCase{"OtherLayer", 9, false},
                                           LayerCase{"SameLayer", 8, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Collider2DTest, LayerAndMatrixChangesApplyAtTheNextStep) {
    Ground(0.0f, 8);
    Rigidbody2D* ball = Ball(Vector2(0.0f, 1.0f), 0.25f, 9);
    Physics2D::IgnoreLayerCollision(9, 8);
    Physics2D::IgnoreLayerCollision(10, 8);
    // Takes back the first call before a step has run. The ball on layer 9 must therefore land,
    // while the setting for layer 10 stays in force for the second half.
    Physics2D::IgnoreLayerCollision(9, 8, false);
    Seconds(1.0f);
    EXPECT_NEAR(Where(*ball).y, 0.25f, 0.03f);

    // The ball is resting on the ground at this moment, so the layer change has to end an existing
    // contact, not just prevent a new one.
    ball->GetGameObject().SetLayer(10);  // now ignored: it drops through
    Seconds(1.0f);
    EXPECT_LT(Where(*ball).y, -1.0f);
}

TEST_F(Collider2DTest, LayersOutsideTheRangeAreRejected) {
    LogCapture log;
    // The highest valid layer is 31, so 32 is the first value past the end. The call is logged as
    // an error, and the query for the same pair answers false.
    Physics2D::IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Physics2D]: layers 3 and 32 must be within 0..31"));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 32));
}

}  // namespace
}  // namespace Engine::Testing
