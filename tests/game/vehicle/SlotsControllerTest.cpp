/*
 * Exercises the build phase, in which the player moves part visuals from screen slots onto the
 * rover's snap points. A level's part list goes into InitSlots, visuals appear after a fill delay,
 * and lifting, hovering and placing one swaps it for a mounted part; removing or replacing a part
 * sends its visual home. The tests check after each move that snap point lighting, slot contents
 * and the play button agree. Several stop the clock halfway through a fill or an animation, then
 * reset or refill, to show that late callbacks do not touch the new state. Time advances only
 * through Seconds, so a check placed before it sees the immediate effect of a call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIController.h"
#include "game/screens/UIGame.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/RoverPartBehavior.h"
#include "game/vehicle/SlotsController.h"
#include "game/vehicle/SnapPoint.h"
#include "tests/game/support/Expectations.h"
#include "tests/game/vehicle/SlotsFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Ids of snap points on the body, also used by the fixture as indexes into its snap point list.
// They are separate from the screen slot indexes, which count the loose parts from 0.
constexpr int REAR = 0;
constexpr int FRONT = 1;
constexpr int ROCKET = 4;

class SlotsControllerTest : public SlotsFixture {
protected:
    // Reads the button's own active flag, so a hidden parent page would not make this false.
    bool PlayShown() const { return GamePage().playButton->GetGameObject().ActiveSelf(); }
    // In pixels; the tests pass it to RemovePart as the place of the tap.
    Vector2 ScreenCentre() const {
        return {0.5f * static_cast<float>(Camera().PixelWidth()), 0.5f * static_cast<float>(Camera().PixelHeight())};
    }
    // Dividing by the pixel size gives 0 to 1 across the screen, so expected positions do not
    // depend on the resolution.
    Vector2 Viewport(Vector3 world) const {
        const Vector3 screen = Camera().WorldToScreenPoint(world);
        return {screen.x / static_cast<float>(Camera().PixelWidth()),
                screen.y / static_cast<float>(Camera().PixelHeight())};
    }
    // At rest means in the slot's world position, at full size, and facing along the line from the
    // camera through the visual. That direction differs from slot to slot, so a visual that kept
    // an old rotation fails here.
    void ExpectRestingInSlot(const GameObject& visual, int slot) const {
        const Engine::Transform& node = visual.GetTransform();
        ExpectNear(node.Position(), Slots().GetPositionInSlot(slot));
        ExpectNear(node.LocalScale(), Vector3(1.0f));
        ExpectNear(node.Forward(), glm::normalize(node.Position() - CAMERA_POSITION));
    }
    // Collider on and red while allowed, off and grey and hidden otherwise.
    void ExpectLit(int id, bool allowed) {
        SCOPED_TRACE(id);
        SnapPoint& snap = Snap(id);
        EXPECT_EQ(snap.snapCollider->Enabled(), allowed);
        EXPECT_EQ(snap.IsActive(), allowed);
        EXPECT_EQ(snap.rendererRef->GetMaterial(), allowed ? snap.redMaterial : snap.grayMaterial);
    }
};

// Three parts but only two loose ones: the pre-placed wheel goes straight onto the rover, and the
// loose parts move up to slots 0 and 1.
TEST_F(SlotsControllerTest, PrePlacedPartsTakeNoSlotAndSlotsBeyondTheLoosePartsAreHidden) {
    const int32_t open[] = {REAR, FRONT, ROCKET};
    SetBody(open);
    const RoverPartData parts[] = {PrePlaced(wheel, REAR), Loose(wheel, {REAR, FRONT}), Loose(rocket, {ROCKET})};
    Slots().InitSlots(parts);

    // Asserted before indexing. The wheel at index 0 is the loose entry, as the pre-placed one
    // that came first in the list is skipped.
    ASSERT_EQ(Slots().Parts().size(), 2u);
    EXPECT_EQ(Slots().Parts()[0].Part(), wheel.get());
    EXPECT_EQ(Slots().Parts()[1].Part(), rocket.get());
    for (int i = 0; i < SLOT_COUNT; ++i)
        EXPECT_EQ(Slots().slots[static_cast<size_t>(i)]->GetGameObject().ActiveSelf(), i < 2) << i;
    ASSERT_EQ(Rover().Parts().size(), 1u);
    EXPECT_EQ(Rover().Parts()[0]->SnapPoint(), &Snap(REAR));
    EXPECT_EQ(Slots().PartOn(Snap(REAR)), nullptr) << "a pre-placed part is not the player's to take off";
    std::vector<int32_t> available;
    // REAR was opened with the body but is already taken by the pre-placed wheel, so only the
    // other two remain for the player.
    for (const auto& snap : Rover().AvailableSnapPoints()) available.push_back(snap->Id());
    EXPECT_EQ(available, (std::vector<int32_t>{FRONT, ROCKET}));
}

TEST_F(SlotsControllerTest, VisualsArriveAfterTheDelayRestingInTheirSlots) {
    const int32_t open[] = {REAR, FRONT};
    SetBody(open);
    const RoverPartData parts[] = {Loose(wheel, {REAR, FRONT}), Loose(rocket, {REAR})};
    Slots().InitSlots(parts);
    // Stops 0.05 s short of the delay; the 0.1 s further down then ends 0.05 s past it, which
    // brackets the moment the visuals appear.
    Seconds(SlotsController::FILL_DELAY - 0.05f);
    EXPECT_TRUE(Slots().PartVisuals().empty());
    Seconds(0.1f);
    ASSERT_EQ(Slots().PartVisuals().size(), 2u);
    // Both records share one visual template, so this shows that two separate objects were handed
    // out.
    EXPECT_NE(&Visual(0), &Visual(1));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Visual(static_cast<size_t>(i)).ActiveSelf());
        ExpectRestingInSlot(Visual(static_cast<size_t>(i)), i);
    }
}

// A slot index and whether such a slot exists. An index out of range is expected to give the
// centre of the screen.
struct SlotPositionCase {
    int slot;
    bool exists;
};

// Found by the test framework when it prints a failing parameter, which would otherwise show up as
// raw bytes.
void PrintTo(const SlotPositionCase& c, std::ostream* os) { *os << "slot " << c.slot; }

class SlotPositionTest : public SlotsControllerTest, public ::testing::WithParamInterface<SlotPositionCase> {};

TEST_P(SlotPositionTest, SlotsSitTwoUnitsBeforeTheCameraUnderTheSlotImage) {
    const SlotPositionCase c = GetParam();
    const Vector2 canvas = UIController::MainCanvas()->GetRectTransform().SizeDelta();
    // Both sizes are divisors below, so an unsized canvas must end the test here.
    ASSERT_GT(canvas.x, 0.0f);
    ASSERT_GT(canvas.y, 0.0f);
    Vector2 expected(0.5f, 0.5f);
    if (c.exists) {
        const Engine::RectTransform& slot = SlotRect(c.slot);
        // Turns the slot's place on the canvas into screen fractions. For slot 0 the fixture sets
        // x = 150 and y = 40, which gives 150 / canvas.x and (40 + panel height + half a slot
        // height) / canvas.y.
        expected = {slot.AnchoredPosition().x / canvas.x,
                    (slot.AnchoredPosition().y + PANEL_SIZE.y + 0.5f * SLOT_SIZE.y) / canvas.y};
    }
    const Vector3 position = Slots().GetPositionInSlot(c.slot);
    // Depth is measured along world z from the camera, so the visuals share one plane in front of
    // it.
    EXPECT_NEAR(position.z, CAMERA_POSITION.z + SlotsController::VISUALS_DEPTH, 1e-4f);
    ExpectNear(Viewport(position), expected);
}

// SLOT_COUNT is the first index past the end and -1 the first before the start, which covers both
// edges of the range check.
INSTANTIATE_TEST_SUITE_P(Slots, SlotPositionTest,
                         ::testing::Values(SlotPositionCase{0, true}, SlotPositionCase{3, true},
                                           SlotPositionCase{SlotsFixture::SLOT_COUNT, false},
                                           SlotPositionCase{-1, false}));

// Which visual is lifted and the ids of the points that must stay lit for it.
struct LiftCase {
    size_t visual;
    std::vector<int32_t> allowed;
};

void PrintTo(const LiftCase& c, std::ostream* os) { *os << "visual " << c.visual; }

class LiftTest : public SlotsControllerTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(LiftTest, ALiftedPartLightsItsAllowedPointsAndGreysTheOthers) {
    const int32_t open[] = {REAR, FRONT, ROCKET};
    SetBody(open);
    // The order matters: the rocket is visual 0 and the wheel visual 1, and the LiftCase values
    // rely on it.
    const RoverPartData parts[] = {Loose(rocket, {ROCKET}), Loose(wheel, {REAR, FRONT})};
    Build(parts);

    GameObject& visual = Visual(GetParam().visual);
    Slots().GetFromSlot(visual);
    // Checked before any time passes, so the lighting must change within the call itself; only the
    // scaling takes MOVE_DURATION.
    for (const int32_t id : open) ExpectLit(id, std::ranges::count(GetParam().allowed, id) > 0);
    Seconds(SlotsController::MOVE_DURATION);
    ExpectNear(visual.GetTransform().LocalScale(), Vector3(SlotsController::HELD_SCALE));

    // With nothing held any more, every open point accepts a part again, whatever the last visual
    // allowed.
    Slots().ReturnToSlots(visual);
    Seconds(SlotsController::MOVE_DURATION);
    for (const int32_t id : open) ExpectLit(id, true);
    ExpectRestingInSlot(visual, static_cast<int>(GetParam().visual));
}

INSTANTIATE_TEST_SUITE_P(Parts, LiftTest, ::testing::Values(LiftCase{0, {ROCKET}}, LiftCase{1, {REAR, FRONT}}));

// Walks through a swap in order: mount a wheel, lift the rocket, hover over the taken point, then
// drop. Hovering only hides the mounted wheel; dropping gives it up and brings its visual back
// where the rocket was let go.
TEST_F(SlotsControllerTest, DroppingOnAnOccupiedPointReplacesThePartAndItsVisualFliesHome) {
    const int32_t open[] = {REAR, FRONT};
    SetBody(open);
    const RoverPartData parts[] = {Loose(wheel, {REAR, FRONT}), Loose(rocket, {REAR, FRONT})};
    Build(parts);
    GameObject& first = Drop(0, REAR);
    Seconds(0.5f);
    EXPECT_FALSE(Visual(0).ActiveSelf());

    GameObject& held = Visual(1);
    Slots().GetFromSlot(held);
    EXPECT_TRUE(Snap(REAR).snapCollider->Enabled()) << "an occupied allowed point stays hit-able";
    // An off-centre spot on the visuals' plane, away from the slots, so the returning visual's
    // starting place is easy to tell from its resting place.
    const Vector3 dropPoint(0.3f, 0.2f, CAMERA_POSITION.z + SlotsController::VISUALS_DEPTH);
    held.GetTransform().SetPosition(dropPoint);
    Slots().ActivateSnap(Snap(REAR));
    EXPECT_FALSE(first.ActiveSelf()) << "the mounted part gives way to the preview";
    EXPECT_TRUE(Snap(REAR).IsActive());
    // No time has passed since the lift, so this is whatever scale the rocket has at the drop. The
    // returning wheel must take over that same scale to avoid a visible jump.
    const Vector3 heldScale = held.GetTransform().LocalScale();

    Slots().PlacePart(held, Snap(REAR));
    GameObject* replacement = Slots().PartOn(Snap(REAR));
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->GetComponent<RoverPartBehavior>()->Data(), rocket.get());
    // The replaced part has lost its record, which shows it was really given up and not just
    // hidden.
    EXPECT_EQ(first.GetComponent<RoverPartBehavior>()->Data(), nullptr);
    EXPECT_EQ(Rover().Parts().size(), 1u);
    EXPECT_FALSE(held.ActiveSelf());
    ASSERT_TRUE(Visual(0).ActiveSelf());
    ExpectNear(Visual(0).GetTransform().Position(), dropPoint);
    ExpectNear(Visual(0).GetTransform().LocalScale(), heldScale);
    // The 0.05 s margin lets the flight home finish before the resting pose is checked.
    Seconds(SlotsController::MOVE_DURATION + 0.05f);
    ExpectRestingInSlot(Visual(0), 0);
}

TEST_F(SlotsControllerTest, SettingUpThePointsWaitsForVisualsStillToCome) {
    const int32_t open[] = {REAR, FRONT, ROCKET};
    SetBody(open);
    const RoverPartData parts[] = {Loose(rocket, {ROCKET})};
    Build(parts);
    // Kept so the test can show that the pool hands out the same object for the next level.
    GameObject& pooled = Visual(0);

    // The next level: the visual is back in its pool and comes out of it again with the fill.
    Slots().InitSlots(parts);
    // At this point the visual is not among the level's visuals, so its allowed points cannot be
    // looked up yet. The request has to wait for the fill, and until then all open points stay
    // lit.
    Slots().SetUpAvailableSlots(pooled);
    Seconds(SlotsController::FILL_DELAY - 0.05f);
    for (const int32_t id : open) ExpectLit(id, true);
    Seconds(0.1f);
    ASSERT_EQ(&Visual(0), &pooled);
    // Once the fill has come through, the waiting request is applied and only the point allowed to
    // the rocket stays lit.
    for (const int32_t id : open) ExpectLit(id, id == ROCKET);
}

TEST_F(SlotsControllerTest, TwoIdenticalPartsMapBackToTheFirstHiddenVisual) {
    const int32_t open[] = {REAR, FRONT};
    SetBody(open);
    const RoverPartData parts[] = {Loose(wheel, {REAR, FRONT}), Loose(wheel, {REAR, FRONT})};
    Build(parts);
    // Dropped in reverse: visual 1 sits on REAR and visual 0 on FRONT, so matching by slot order
    // and matching by origin give different answers.
    GameObject& fromSecond = Drop(1, REAR);
    Drop(0, FRONT);

    // A mounted part is matched to a visual by its record, and both visuals carry the same one.
    // The first hidden visual, 0, is therefore returned although this part came from visual 1,
    // which stays hidden for the wheel still on FRONT.
    GameObject* visual = Slots().SwapToVisuals(fromSecond, true);
    EXPECT_EQ(visual, &Visual(0));
    EXPECT_TRUE(Visual(0).ActiveSelf());
    EXPECT_FALSE(Visual(1).ActiveSelf());
    EXPECT_EQ(Slots().PartOn(Snap(REAR)), nullptr);
    EXPECT_TRUE(Snap(REAR).IsActive());
    EXPECT_FALSE(fromSecond.ActiveSelf());
}

TEST_F(SlotsControllerTest, ThePlayButtonShowsExactlyWhileEveryAvailablePointHoldsAPart) {
    const int32_t open[] = {REAR, FRONT};
    SetBody(open);
    // Three loose parts for two points: two complete the build, and the third is left over to try
    // a replacement.
    const RoverPartData parts[] = {Loose(wheel, {REAR, FRONT}), Loose(wheel, {REAR, FRONT}),
                                   Loose(rocket, {REAR, FRONT})};
    Build(parts);
    EXPECT_FALSE(PlayShown());
    GameObject& rear = Drop(0, REAR);
    EXPECT_FALSE(PlayShown());
    GameObject& front = Drop(1, FRONT);
    EXPECT_TRUE(PlayShown());
    Drop(2, FRONT);
    EXPECT_TRUE(PlayShown()) << "a replacement keeps the build complete";
    EXPECT_FALSE(front.ActiveSelf());

    // Taking the part off and putting it straight back must hide the button and show it again,
    // with no time passing between.
    GameObject* dragged = Slots().SwapToVisuals(*Slots().PartOn(Snap(FRONT)), true);
    EXPECT_FALSE(PlayShown()) << "dragging a part off empties its point";
    Slots().PlacePart(*dragged, Snap(FRONT));
    EXPECT_TRUE(PlayShown());

    Slots().RemovePart(rear, ScreenCentre());
    EXPECT_FALSE(PlayShown()) << "a tapped part leaves its point empty";
    // Long enough for the pop-off animation to end, so its completion is shown not to bring the
    // button back.
    Seconds(1.0f);
    EXPECT_FALSE(PlayShown());
}

// With no available point, "all points filled" is true of an empty list, so this case needs its
// own check to keep the button hidden.
TEST_F(SlotsControllerTest, ALevelWithNoOpenPointShowsNoPlayButton) {
    const int32_t open[] = {REAR};
    SetBody(open);
    const RoverPartData parts[] = {PrePlaced(wheel, REAR)};
    Build(parts);
    // Called directly so that the button is worked out again after the pre-placed wheel has taken
    // the only open point.
    Slots().ResetAvailableSnaps();
    EXPECT_FALSE(PlayShown());
}

TEST_F(SlotsControllerTest, APointRefilledWhileTheTappedPartPopsOffStaysOccupied) {
    const int32_t open[] = {REAR, FRONT};
    SetBody(open);
    const RoverPartData parts[] = {Loose(wheel, {REAR, FRONT}), Loose(wheel, {REAR, FRONT}),
                                   Loose(wheel, {REAR, FRONT})};
    Build(parts);
    GameObject& rear = Drop(0, REAR);
    Drop(1, FRONT);
    Seconds(0.5f);

    Slots().RemovePart(rear, ScreenCentre());
    // Only a tenth of a second in, the tapped wheel is still on its way off when the refill lands
    // on the same point.
    Seconds(0.1f);
    GameObject& refill = Drop(2, REAR);
    Seconds(1.0f);
    // The old pop-off has ended by now. Its completion must not clear the point, as the point
    // belongs to the refill.
    EXPECT_EQ(Slots().PartOn(Snap(REAR)), &refill);
    EXPECT_FALSE(Snap(REAR).IsActive());
    EXPECT_TRUE(PlayShown());
    ExpectRestingInSlot(Visual(0), 0);
}

// Two ways to drop a fill that is still waiting: starting another level's slots, or clearing the
// level with nothing after it.
enum class Reset { NewLevel, LevelReset };

class PendingFillTest : public SlotsControllerTest, public ::testing::WithParamInterface<Reset> {};

TEST_P(PendingFillTest, AResetDropsTheFillStillPending) {
    const int32_t open[] = {REAR, FRONT};
    SetBody(open);
    const RoverPartData twoParts[] = {Loose(wheel, {REAR, FRONT}), Loose(wheel, {REAR, FRONT})};
    const RoverPartData onePart[] = {Loose(rocket, {REAR})};
    Slots().InitSlots(twoParts);
    // The waits work for a FILL_DELAY between 0.3 and 0.6 s. At 0.3 the first fill is still
    // pending; at 0.6 it would have arrived, while a second one started at 0.3 has not; at 0.9 the
    // second has.
    Seconds(0.3f);
    if (GetParam() == Reset::LevelReset) ResetLevel();
    if (GetParam() == Reset::NewLevel) Slots().InitSlots(onePart);

    Seconds(0.3f);
    EXPECT_TRUE(Slots().PartVisuals().empty()) << "the first level's fill came through";
    Seconds(0.3f);
    // A new level shows its single rocket, not the two wheels of the first list; a plain reset
    // shows nothing.
    EXPECT_EQ(Slots().PartVisuals().size(), GetParam() == Reset::NewLevel ? 1u : 0u);
    if (GetParam() == Reset::LevelReset) {
        for (const auto& slot : Slots().slots) EXPECT_FALSE(slot->GetGameObject().ActiveSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Resets, PendingFillTest, ::testing::Values(Reset::NewLevel, Reset::LevelReset),
                         [](const ::testing::TestParamInfo<Reset>& info) {
                             return info.param == Reset::NewLevel ? "NewLevel" : "LevelReset";
                         });

// The two states in which a visual or its part is still moving when the level ends.
enum class Moment { Held, PoppingOff };

class PooledVisualTest : public SlotsControllerTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(PooledVisualTest, AVisualFromItsPoolStartsAtScaleOneWithNothingAnimatingIt) {
    const int32_t firstOpen[] = {REAR, FRONT};
    SetBody(firstOpen);
    const RoverPartData parts[] = {Loose(wheel, {REAR, FRONT})};
    Build(parts);
    GameObject& visual = Visual(0);
    if (GetParam() == Moment::Held) {
        Slots().GetFromSlot(visual);
        // Stops shortly after the lift, so the visual goes back to its pool without having been
        // returned to its slot.
        Seconds(0.1f);
    } else {
        GameObject& part = Drop(0, REAR);
        Seconds(0.5f);
        Slots().RemovePart(part, ScreenCentre());
        Seconds(0.05f);
    }

    ResetLevel();
    const int32_t secondOpen[] = {FRONT};
    SetBody(secondOpen);
    const RoverPartData nextParts[] = {Loose(wheel, {FRONT})};
    Build(nextParts);
    // The remaining checks mean something only if the pool gave back the very object that was
    // moving.
    ASSERT_EQ(&Visual(0), &visual);
    ExpectRestingInSlot(visual, 0);
    // The pose is checked again after a second, because a leftover animation may start from the
    // right pose and only then pull the visual away.
    Seconds(1.0f);
    ExpectRestingInSlot(visual, 0);
    // The second level opens only FRONT, so an old completion callback that reopened its point
    // would show up on REAR.
    EXPECT_FALSE(Snap(REAR).IsActive()) << "the last level's pop-off reached a point closed in this one";
}

INSTANTIATE_TEST_SUITE_P(Moments, PooledVisualTest, ::testing::Values(Moment::Held, Moment::PoppingOff),
                         [](const ::testing::TestParamInfo<Moment>& info) {
                             return info.param == Moment::Held ? "Held" : "PoppingOff";
                         });

TEST_F(SlotsControllerTest, ObjectsThatAreNotThisLevelsVisualsChangeNothing) {
    const int32_t open[] = {REAR, FRONT};
    SetBody(open);
    const RoverPartData parts[] = {Loose(wheel, {REAR})};
    // A plain object that never went through the slots, so no lookup among visuals or mounted
    // parts can find it.
    GameObject& stranger = *GameObject::Create("Stranger");
    // Before the fill every lookup misses too.
    for (const bool filled : {false, true}) {
        SCOPED_TRACE(filled);
        if (filled)
            Build(parts);
        else
            Slots().InitSlots(parts);
        Slots().GetFromSlot(stranger);
        Slots().SetUpAvailableSlots(stranger);
        Slots().PlacePart(stranger, Snap(REAR));
        Slots().ReturnToSlots(stranger);
        Slots().RemovePart(stranger, ScreenCentre());
        // An object with no matching visual comes back as it is, not as null, so a caller can go
        // on using the result.
        EXPECT_EQ(Slots().SwapToVisuals(stranger, true), &stranger);
        // Gives a delayed call or animation started by mistake time to show before the stranger's
        // pose is compared.
        Seconds(1.0f);
        EXPECT_TRUE(Rover().Parts().empty());
        for (const int32_t id : open) ExpectLit(id, true);
        ExpectNear(stranger.GetTransform().LocalScale(), Vector3(1.0f));
        ExpectNear(stranger.GetTransform().Position(), Vector3(0.0f));
    }
}

}  // namespace
}  // namespace Kelvane::Testing
