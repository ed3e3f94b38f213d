/*
 * Checks how the road block, cup pyramid and bedside drawer react to a rover and to being placed
 * again. The impact tests place a prop, set the rover beside it at a chosen velocity and call
 * OnTriggerEnter2D directly, so the speed and position of the hit are exact. They compare the
 * rover's queued forces and the pieces' velocities with a blast formula computed in the fixture. A
 * second Init stands for the next placement and has to undo a burst. One test instead drives a
 * wheeled rover along a strip and lets the physics steps set the props off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/templates/ObstacleTemplates.h"
#include "content/templates/RoverPartTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/vehicle/PhysicsLayer.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/world/BedsideDrawerBehavior.h"
#include "game/world/CupPyramidBehavior.h"
#include "game/world/IInitialized.h"
#include "game/world/ObstacleReaction.h"
#include "game/world/RoadBlockBehavior.h"
#include "tests/game/support/Expectations.h"
#include "tests/game/support/RoverFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::ForceMode2D;
using Engine::Vector2;
using Engine::Vector3;

// The z shared by the rover and the props it hits in the direct impact tests; the wheeled run
// places its props at z 0 instead.
constexpr float DEPTH = 0.6f;

// Holds a launched rover plus helpers that arrange one impact and predict its result. Nothing is
// placed in advance, so each test chooses its own prop and distance.
class ObstacleTest : public RoverFixture {
protected:
    void SetUp() override {
        RoverFixture::SetUp();
        // A launched rover without a body: its own core collider is what obstacles see.
        Rover().GetTransform().SetPosition(Vector3(0.0f, 0.0f, DEPTH));
        Rover().Drive();
        Steps(1);
    }

    // Tests pass this straight to OnTriggerEnter2D as the entering collider. It is dereferenced
    // unchecked, so the rover must carry a circle collider.
    Engine::Collider2D& Core() const { return *Rover().GetComponent<Engine::CircleCollider2D>(); }

    // Instantiates the template, moves it into place and runs Init, as a placement would. The
    // template must carry a Prop component, because the lookup result is dereferenced without a
    // check.
    template <class Prop>
    static Prop& Place(std::string_view name, Vector3 position) {
        Engine::GameObject* prop = Engine::Instantiate(name);
        prop->GetTransform().SetPosition(position);
        auto& behavior = *prop->GetComponent<Prop>();
        behavior.Init();
        return behavior;
    }
    // Puts the rover near `position` (one step there at rest), then sets it moving at
    // `velocity`; where its body is now.
    Vector2 Move(Vector2 position, Vector2 velocity) {
        Rover().GetTransform().SetPosition(Vector3(position, DEPTH));
        Engine::Rigidbody2D& body = *Rover().RigidbodyRef();
        // Motion left from before must not carry the rover away during the step that follows.
        body.SetVelocity(Vector2(0.0f));
        Steps(1);
        // Set after the step, so an impact triggered right away sees exactly this velocity at the
        // returned position.
        body.SetVelocity(velocity);
        return body.Position();
    }
    // Adds up only impulse-mode entries; forces queued in other modes do not disturb the
    // comparison with the expected braking.
    Vector2 QueuedImpulse() const {
        Vector2 sum(0.0f);
        for (const ForceData& f : Rover().QueuedForces())
            if (f.mode == ForceMode2D::Impulse) sum += f.force;
        return sum;
    }
    // Copies world positions in the order of the handles, so index i still pairs a piece with its
    // starting point after the impact.
    static std::vector<Vector3> Positions(const std::vector<Engine::Handle<Engine::Rigidbody>>& pieces) {
        std::vector<Vector3> positions;
        for (const auto& piece : pieces) positions.push_back(piece->GetTransform().Position());
        return positions;
    }
    // What one impact does to a piece at `piece`, blasted from `center` by a rover at `speed`.
    static Vector3 BlastVelocity(Vector3 piece, Vector3 center, float speed) {
        // Falls from 1 at rest to 0 at speed 10 and above, so the factor (2 - brake) below grows
        // from 1 to 2. Speed 5 gives 0.5 and a factor of 1.5.
        const float brake = Engine::Mathf::Clamp01((10.0f - speed) / 10.0f);
        const float distance = glm::distance(piece, center);
        // Full strength at the centre, nothing from 5 units outwards; a piece 2 units away gets
        // 0.6.
        const float falloff = Engine::Mathf::Clamp01((5.0f - distance) / 5.0f);
        // The product is an impulse, and dividing by the mass makes it a velocity. At speed 5 and
        // distance 2 that is 5 * 1.5 * 0.6 = 4.5 over the mass, pointing away from the centre. The
        // piece must not sit exactly on the centre, where there is no direction to normalize.
        return glm::normalize(piece - center) * speed * (2.0f - brake) * falloff / ObstacleTemplates::PIECE_MASS;
    }
};

struct ImpactCase {
    const char* name;
    float speed;
    // A magnitude: the rover moves along +x, so the test expects it as a force along -x.
    float brakeImpulse;
};

class RoadBlockImpactTest : public ObstacleTest, public ::testing::WithParamInterface<ImpactCase> {};

// Runs once per speed. The pieces must come loose in every case, even at rest, where the predicted
// blast velocity is zero.
TEST_P(RoadBlockImpactTest, BrakesASlowRoverAndBlastsItsPiecesAwayFromTheRover) {
    const ImpactCase& c = GetParam();
    auto& block = Place<RoadBlockBehavior>(ObstacleTemplates::ROAD_BLOCK, Vector3(5.0f, 0.0f, DEPTH));
    // Just outside the trigger, so only the call below sets the block off.
    const Vector2 at = Move(Vector2(3.6f, 0.7f), Vector2(c.speed, 0.0f));
    // The pieces' positions before the impact: the hidden plank halves come out where they stand.
    const std::vector<Vector3> pieces = Positions(block.parts);
    // Remembered so the test can tell that braking adds exactly one entry, whatever was queued
    // before.
    const size_t queued = Rover().QueuedForces().size();

    block.OnTriggerEnter2D(Core());

    ExpectNear(QueuedImpulse(), Vector2(-c.brakeImpulse, 0.0f));
    // Without a braking impulse the last queue entry need not belong to this impact, so its
    // position is checked only when one is expected.
    if (c.brakeImpulse > 0.0f) {
        const ForceData& brake = Rover().QueuedForces().back();
        // The core's lowest point: the nearest to half a unit below its centre of mass.
        ExpectNear(brake.position, at - Vector2(0.0f, 0.4f));
        EXPECT_EQ(Rover().QueuedForces().size(), queued + 1);
    }
    for (const auto& visual : block.visuals) EXPECT_FALSE(visual->ActiveSelf());
    // The road block blasts from below the rover's centre, which gives nearby pieces extra lift;
    // the pyramid test uses the centre itself.
    const Vector3 center(at.x, at.y - RoadBlockBehavior::IMPACT_DEPTH, DEPTH);
    for (size_t i = 0; i < block.parts.size(); ++i) {
        SCOPED_TRACE(i);
        Engine::Rigidbody& piece = *block.parts[i];
        EXPECT_TRUE(piece.GetGameObject().ActiveSelf());
        EXPECT_FALSE(piece.IsKinematic());
        EXPECT_TRUE(piece.UseGravity());
        ExpectNear(piece.Velocity(), BlastVelocity(pieces[i], center, c.speed), 1e-3f);
    }
    // A road block leaves its trigger on after a hit, unlike the cup pyramid.
    EXPECT_TRUE(block.trigger->Enabled());
}

// The non-zero impulses follow 5 * (10 - speed) / 10: speed 2 gives 4.0 and speed 5 gives 2.5.
// From speed 10 on it is zero, and a rover at rest gets none either. Ten sits on the edge of the
// clamp and Fifteen lies beyond it.
INSTANTIATE_TEST_SUITE_P(Speeds, RoadBlockImpactTest,
                         ::testing::Values(ImpactCase{"AtRest", 0.0f, 0.0f}, ImpactCase{"Two", 2.0f, 4.0f},
                                           ImpactCase{"Five", 5.0f, 2.5f}, ImpactCase{"Ten", 10.0f, 0.0f},
                                           ImpactCase{"Fifteen", 15.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<ImpactCase>& info) { return info.param.name; });

// Differs from the road block in two ways: the blast starts at the rover's centre although the
// braking force acts lower down, and the trigger switches itself off.
TEST_F(ObstacleTest, ACupPyramidBlastsFromTheRoversCentreOfMassAndOnlyOnce) {
    auto& pyramid = Place<CupPyramidBehavior>(ObstacleTemplates::CUP_PYRAMID, Vector3(5.0f, 0.0f, DEPTH));
    const Vector2 at = Move(Vector2(3.9f, 0.5f), Vector2(5.0f, 0.0f));
    const std::vector<Vector3> cups = Positions(pyramid.cups);

    pyramid.OnTriggerEnter2D(Core());

    const ForceData& brake = Rover().QueuedForces().back();
    // Same braking rule as the road block: at speed 5 it is 5 * (10 - 5) / 10 = 2.5 against the
    // motion.
    ExpectNear(brake.force, Vector2(-2.5f, 0.0f));
    // A quarter below the centre lies inside the core: the contact is that point itself.
    ExpectNear(brake.position, at - Vector2(0.0f, CupPyramidBehavior::IMPACT_DEPTH));
    EXPECT_FALSE(pyramid.trigger->Enabled());
    for (size_t i = 0; i < pyramid.cups.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(pyramid.cups[i]->IsKinematic());
        ExpectNear(pyramid.cups[i]->Velocity(), BlastVelocity(cups[i], Vector3(at, DEPTH), 5.0f), 1e-3f);
    }
}

// The rover stays near x 0 while the block stands at 20, so (5 - distance) / 5 is negative and
// clamps to zero. The call still releases the pieces, and only gravity moves them afterwards.
TEST_F(ObstacleTest, PiecesFiveUnitsAwayOrMoreOnlyStartFalling) {
    auto& block = Place<RoadBlockBehavior>(ObstacleTemplates::ROAD_BLOCK, Vector3(20.0f, 0.0f, DEPTH));
    Move(Vector2(0.0f, 0.7f), Vector2(8.0f, 0.0f));
    block.OnTriggerEnter2D(Core());
    for (const auto& piece : block.parts) {
        EXPECT_FALSE(piece->IsKinematic());
        // Checked before any further step, so gravity has not yet added speed.
        ExpectNear(piece->Velocity(), Vector3(0.0f));
    }
    Steps(10);
    for (const auto& piece : block.parts) EXPECT_LT(piece->Velocity().y, -1.0f);
}

// Tries each half of the condition alone: the rover layer on a foreign object, then the rover's
// own collider on another layer. Neither may burst the block or brake the rover.
TEST_F(ObstacleTest, OnlyTheRoversOwnColliderSetsAnObstacleOff) {
    auto& block = Place<RoadBlockBehavior>(ObstacleTemplates::ROAD_BLOCK, Vector3(5.0f, 0.0f, DEPTH));
    Engine::GameObject* stranger = Engine::GameObject::Create("Stranger");
    auto* onRoverLayer = stranger->AddComponent<Engine::CircleCollider2D>();
    stranger->SetLayer(static_cast<int>(PhysicsLayer::Rover));
    block.OnTriggerEnter2D(*onRoverLayer);
    Rover().GetGameObject().SetLayer(static_cast<int>(PhysicsLayer::Default));
    block.OnTriggerEnter2D(Core());
    for (const auto& visual : block.visuals) EXPECT_TRUE(visual->ActiveSelf());
    for (const auto& piece : block.parts) EXPECT_TRUE(piece->IsKinematic());
    EXPECT_TRUE(Rover().QueuedForces().empty());
}

TEST_F(ObstacleTest, InitPutsEveryPieceBackAtRestAndHidesTheBurstOnlyPiecesAgain) {
    auto& block = Place<RoadBlockBehavior>(ObstacleTemplates::ROAD_BLOCK, Vector3(5.0f, 0.0f, DEPTH));
    std::vector<Vector3> localPositions;
    // Local positions, because Init has to restore the pieces relative to their prop.
    for (const auto& piece : block.parts) localPositions.push_back(piece->GetTransform().LocalPosition());
    // With an empty list the loops over hidden pieces would pass without checking anything.
    ASSERT_FALSE(block.partsToHide.empty());
    for (const auto& piece : block.partsToHide) EXPECT_FALSE(piece->GetGameObject().ActiveSelf());

    Move(Vector2(3.6f, 0.7f), Vector2(6.0f, 0.0f));
    block.OnTriggerEnter2D(Core());
    // Gives the pieces time to fly and turn, so the reset has real motion to undo.
    Seconds(0.5f);
    block.Init();

    for (size_t i = 0; i < block.parts.size(); ++i) {
        SCOPED_TRACE(i);
        Engine::Rigidbody& piece = *block.parts[i];
        EXPECT_TRUE(piece.IsKinematic());
        EXPECT_FALSE(piece.UseGravity());
        ExpectNear(piece.Velocity(), Vector3(0.0f));
        ExpectNear(piece.AngularVelocity(), Vector3(0.0f));
        ExpectNear(piece.GetTransform().LocalPosition(), localPositions[i]);
        ExpectNear(piece.GetTransform().LocalEulerAngles(), Vector3(0.0f));
    }
    for (const auto& piece : block.partsToHide) EXPECT_FALSE(piece->GetGameObject().ActiveSelf());
    for (const auto& visual : block.visuals) EXPECT_TRUE(visual->ActiveSelf());
    EXPECT_TRUE(block.trigger->Enabled());
}

// The trigger is off after the first hit, so Init must switch it on again and freeze the cups
// before a second hit can count.
TEST_F(ObstacleTest, ACupPyramidReactsAgainAfterItsNextPlacement) {
    auto& pyramid = Place<CupPyramidBehavior>(ObstacleTemplates::CUP_PYRAMID, Vector3(5.0f, 0.0f, DEPTH));
    Move(Vector2(3.9f, 0.5f), Vector2(5.0f, 0.0f));
    pyramid.OnTriggerEnter2D(Core());
    Seconds(0.3f);
    pyramid.Init();
    EXPECT_TRUE(pyramid.trigger->Enabled());
    for (const auto& cup : pyramid.cups) {
        EXPECT_TRUE(cup->IsKinematic());
        ExpectNear(cup->Velocity(), Vector3(0.0f));
    }
    // The rover has moved on by now, so only the release of the cups is checked, not their speeds.
    pyramid.OnTriggerEnter2D(Core());
    EXPECT_FALSE(pyramid.trigger->Enabled());
    for (const auto& cup : pyramid.cups) EXPECT_FALSE(cup->IsKinematic());
}

// A two-wheeler driving along a strip through a road block and a cup pyramid.
class ObstacleRunTest : public RoverFixture {};

// The wheeled rover passes the block at x 8 and the pyramid at x 14; no trigger method is called
// by hand here.
TEST_F(ObstacleRunTest, DrivingThroughABlockAndAPyramidSetsBothOffAndTheBlockAgainOnTheNextPass) {
    RoverRig::AddFlatStrip(-5.0f, 40.0f);
    auto* block = Engine::Instantiate(ObstacleTemplates::ROAD_BLOCK)->GetComponent<RoadBlockBehavior>();
    block->GetTransform().SetPosition(Vector3(8.0f, 0.0f, 0.0f));
    block->Init();
    auto* pyramid = Engine::Instantiate(ObstacleTemplates::CUP_PYRAMID)->GetComponent<CupPyramidBehavior>();
    pyramid->GetTransform().SetPosition(Vector3(14.0f, 0.0f, 0.0f));
    pyramid->Init();
    // The body and both wheels are in place and settled before Drive starts the rover.
    rig->SetBody(Vector3(0.0f, 0.85f, 0.0f));
    rig->Place(rig->WheelRecord(), RoverPartTemplates::REAR_WHEEL_SLOT);
    rig->Place(rig->WheelRecord(), RoverPartTemplates::FRONT_WHEEL_SLOT);
    RoverRig::Settle();
    RoverBehavior& rover = Rover();
    rover.Drive();

    const auto runTo = [&](float x) {
        // The step limit ends the loop for a rover that gets stuck, so the test fails on its
        // position instead of hanging.
        for (int step = 0; step < 1000 && rover.GetTransform().Position().x < x; ++step) Steps(1);
    };
    runTo(18.0f);
    ASSERT_GT(rover.GetTransform().Position().x, 18.0f);
    for (const auto& visual : block->visuals) EXPECT_FALSE(visual->ActiveSelf());
    for (const auto& piece : block->parts) EXPECT_FALSE(piece->IsKinematic());
    EXPECT_FALSE(pyramid->trigger->Enabled());
    for (const auto& cup : pyramid->cups) EXPECT_FALSE(cup->IsKinematic());

    // Back before the block, which the next placement set up again; the pyramid was not.
    block->Init();
    Vector3 start = rover.GetTransform().Position();
    // Only x changes, so the rover keeps the height and depth it had while driving.
    start.x = 2.0f;
    rover.GetTransform().SetPosition(start);
    // Stops between the two props: past the block, short of the pyramid.
    runTo(12.0f);
    for (const auto& visual : block->visuals) EXPECT_FALSE(visual->ActiveSelf());
    for (const auto& piece : block->parts) EXPECT_FALSE(piece->IsKinematic());
}

// Init may change only the z of each drawer, within 0.7 to 2.88, and must draw the two values
// separately.
TEST_F(ObstacleTest, EveryPlacementPullsTheTwoDrawersOutIndependently) {
    auto& drawer = Place<BedsideDrawerBehavior>(ObstacleTemplates::BEDSIDE_DRAWER, Vector3(0.0f));
    const Vector3 upper = drawer.upperShelf->GetTransform().LocalPosition();
    const Vector3 lower = drawer.lowerShelf->GetTransform().LocalPosition();
    int different = 0;
    std::vector<float> seen;
    for (int placement = 0; placement < 20; ++placement) {
        drawer.Init();
        const Vector3 u = drawer.upperShelf->GetTransform().LocalPosition();
        const Vector3 l = drawer.lowerShelf->GetTransform().LocalPosition();
        for (const Vector3& p : {u, l}) {
            EXPECT_GE(p.z, 0.7f);
            EXPECT_LE(p.z, 2.88f);
        }
        // Converting to Vector2 drops z, so this demands that x and y stay exactly the same.
        EXPECT_EQ(Vector2(u), Vector2(upper));
        EXPECT_EQ(Vector2(l), Vector2(lower));
        different += u.z != l.z ? 1 : 0;
        seen.push_back(u.z);
    }
    // One value shared by both drawers would leave this count at 0.
    EXPECT_EQ(different, 20);
    std::sort(seen.begin(), seen.end());
    // The range is 2.18 wide; twenty draws bunched into less than 1 would not count as spread.
    EXPECT_GT(seen.back() - seen.front(), 1.0f) << "spread over the range";
}

// Looks each prop up by the interface rather than its concrete class, so a behavior that stops
// deriving from IInitialized fails here.
TEST_F(ObstacleTest, ThePropsAreFoundAsInitializedByTheLevelBuilder) {
    for (std::string_view name :
         {ObstacleTemplates::ROAD_BLOCK, ObstacleTemplates::CUP_PYRAMID, ObstacleTemplates::BEDSIDE_DRAWER}) {
        Engine::GameObject* prop = Engine::Instantiate(name);
        EXPECT_NE(prop->GetComponent<IInitialized>(), nullptr) << name;
    }
}

}  // namespace
}  // namespace Kelvane::Testing
