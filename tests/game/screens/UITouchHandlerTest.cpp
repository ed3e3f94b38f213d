/*
 * Checks how presses, drags and releases on the touch area mount parts on the rover, move them and
 * take them off. Most tests go through the fixture's pointer helpers at screen points computed
 * from scene objects, then compare the handler's selection, the part on each snap point and the
 * place of the visuals in their slots. Where a visual has to fly home, the clock is advanced
 * before its position is read. Events that must reach the handler unfiltered are sent to it
 * directly.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/CameraController.h"
#include "game/flow/LevelController.h"
#include "game/screens/UITouchHandler.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/RoverPartBehavior.h"
#include "game/vehicle/SlotsController.h"
#include "game/vehicle/SnapPoint.h"
#include "tests/game/screens/GameFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Snap point indexes for the fixture's Snap, PartOn and PlaceByDrag; visuals are counted
// separately, so Visual(0) is not tied to REAR.
constexpr int REAR = 0;
constexpr int FRONT = 1;
// World distance within which a visual counts as being in its slot or on the finger's ray.
constexpr float NEAR = 0.05f;

class UITouchHandlerTest : public GameTest {
protected:
    // A point of the screen with nothing pickable under it.
    static Vector2 Empty() { return Vector2(540.0f, 1500.0f); }

    Vector3 SlotPosition(int index) const { return slots->GetPositionInSlot(index); }

    // One pointer event sent straight to the touch area, past the event system (which itself
    // follows one pointer).
    void Send(Engine::PointerEventType type, int pointerId, Vector2 at) const {
        // Just the pointer id and the position are filled in; the other fields keep their
        // defaults.
        Engine::PointerEventData data;
        data.pointerId = pointerId;
        data.position = at;
        Engine::EventSystem::Execute(&touch->GetGameObject(), type, data);
    }
};

TEST_F(UITouchHandlerTest, APressOnNothingAndItsReleaseChangeNothing) {
    Press(Empty());
    EXPECT_TRUE(touch->IsMouseDown());
    EXPECT_EQ(touch->Selected(), nullptr);
    // The drag ends over a free snap point on purpose: with nothing selected, neither hovering
    // there nor letting go may mount a part.
    DragTo(Empty(), ScreenPoint(Snap(REAR).GetGameObject()));
    Release(ScreenPoint(Snap(REAR).GetGameObject()));
    // Long enough for a wrongly started flight or lift to show up in the checks below.
    Advance(0.6f);
    EXPECT_FALSE(touch->IsMouseDown());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(glm::length(Visual(i).GetTransform().Position() - SlotPosition(i)), NEAR);
        EXPECT_FLOAT_EQ(Visual(i).GetTransform().LocalScale().x, 1.0f) << "not lifted";
    }
    for (const auto& snap : rover->AvailableSnapPoints()) EXPECT_EQ(slots->PartOn(*snap.Get()), nullptr);
}

TEST_F(UITouchHandlerTest, AVisualDroppedOnAnAllowedSnapPointIsMountedThere) {
    Press(ScreenPoint(Visual(0)));
    EXPECT_EQ(touch->Selected(), &Visual(0));
    EXPECT_FALSE(touch->SelectetIsPart());
    DragTo(ScreenPoint(Visual(0)), ScreenPoint(Snap(REAR).GetGameObject()));
    // The snap point is already chosen while the finger hovers over it; the release then mounts on
    // it and clears both the selection and the active snap.
    EXPECT_EQ(touch->ActiveSnap(), &Snap(REAR));
    Release(ScreenPoint(Snap(REAR).GetGameObject()));
    EXPECT_EQ(touch->Selected(), nullptr);
    EXPECT_EQ(touch->ActiveSnap(), nullptr);
    ASSERT_NE(PartOn(REAR), nullptr);
    EXPECT_EQ(PartOn(REAR)->GetComponent<RoverPartBehavior>()->Data(), wheel.get());
    // The mounted part takes the visual's place, so the visual is switched off and the item is not
    // seen twice.
    EXPECT_FALSE(Visual(0).ActiveSelf());
}

TEST_F(UITouchHandlerTest, AVisualDroppedElsewhereFliesBackToItsSlot) {
    Press(ScreenPoint(Visual(0)));
    DragTo(ScreenPoint(Visual(0)), Empty());
    // The bound of 0.3 is six times NEAR, so a visual that follows the finger cannot be confused
    // with one resting in its slot.
    EXPECT_GT(glm::length(Visual(0).GetTransform().Position() - SlotPosition(0)), 0.3f) << "it follows the finger";
    EXPECT_EQ(touch->ActiveSnap(), nullptr);
    Release(Empty());
    Advance(0.6f);
    EXPECT_LT(glm::length(Visual(0).GetTransform().Position() - SlotPosition(0)), NEAR);
    EXPECT_EQ(PartOn(REAR), nullptr);
    EXPECT_EQ(PartOn(FRONT), nullptr);
}

TEST_F(UITouchHandlerTest, TappingAPlacedPartTakesItOff) {
    PlaceByDrag(0, REAR);
    Engine::GameObject* part = PartOn(REAR);
    ASSERT_NE(part, nullptr);
    // Press and release use this one point, with no drag between them, which is what makes the
    // gesture a tap.
    const Vector2 at = ScreenPoint(Snap(REAR).GetGameObject());
    Press(at);
    EXPECT_EQ(touch->Selected(), part);
    EXPECT_TRUE(touch->SelectetIsPart());
    Release(at);
    // Twice the wait used after a plain drop, as the part has to come off before its visual is
    // back in the slot.
    Advance(1.2f);
    EXPECT_EQ(PartOn(REAR), nullptr);
    EXPECT_TRUE(Visual(0).ActiveSelf());
    EXPECT_LT(glm::length(Visual(0).GetTransform().Position() - SlotPosition(0)), NEAR);
}

TEST_F(UITouchHandlerTest, DraggingAPlacedPartMovesItAsAVisualToAnotherPoint) {
    PlaceByDrag(0, REAR);
    const Vector2 from = ScreenPoint(Snap(REAR).GetGameObject());
    const Vector2 to = ScreenPoint(Snap(FRONT).GetGameObject());
    Press(from);
    DragTo(from, to);
    ASSERT_NE(touch->Selected(), nullptr);
    // The press selected the mounted part; by now the drag has replaced that selection with the
    // matching visual, which is why the selected object has the visuals' tag and no longer counts
    // as a part.
    EXPECT_TRUE(touch->Selected()->CompareTag(PhysicsHelper::TAG_VISUALS));
    EXPECT_FALSE(touch->SelectetIsPart());
    EXPECT_EQ(PartOn(REAR), nullptr) << "taken off at the first drag";

    // It floats on the finger's ray, 2 units in front of the camera.
    const Engine::Ray ray = camera->ScreenPointToRay(Vector3(to, 0.0f));
    // The expected place is computed from the camera and the finger alone, independently of where
    // the handler put the visual.
    const Vector3 onRay =
        SlotsController::PointAtDepth(ray, camera->GetTransform().Position(), SlotsController::VISUALS_DEPTH);
    EXPECT_LT(glm::length(touch->Selected()->GetTransform().Position() - onRay), NEAR);

    Release(to);
    Advance(0.6f);
    EXPECT_NE(PartOn(FRONT), nullptr);
    EXPECT_EQ(PartOn(REAR), nullptr);
}

TEST_F(UITouchHandlerTest, ASecondPointerIsIgnoredWhileTheFirstIsDown) {
    using Type = Engine::PointerEventType;
    const Vector2 first = ScreenPoint(Visual(0));
    Press(first, 0);
    ASSERT_EQ(touch->Selected(), &Visual(0));

    Send(Type::PointerDown, 1, ScreenPoint(Visual(1)));
    EXPECT_EQ(touch->Selected(), &Visual(0));
    // Compared exactly below, without a tolerance: a drag by the second pointer must not move the
    // held visual at all.
    const Vector3 held = Visual(0).GetTransform().Position();
    Send(Type::Drag, 1, Empty());
    EXPECT_EQ(Visual(0).GetTransform().Position(), held);
    EXPECT_FLOAT_EQ(Visual(1).GetTransform().LocalScale().x, 1.0f) << "the second visual was not lifted";
    // The release of pointer 1 must not end the press that pointer 0 began.
    Send(Type::PointerUp, 1, Empty());
    EXPECT_TRUE(touch->IsMouseDown());
    EXPECT_EQ(touch->Selected(), &Visual(0));

    const Vector2 snap = ScreenPoint(Snap(FRONT).GetGameObject());
    // The first pointer then finishes its gesture as usual, which shows that the ignored events
    // left no trace in the handler's state.
    DragTo(first, snap, 0);
    Release(snap, 0);
    EXPECT_FALSE(touch->IsMouseDown());
    EXPECT_NE(PartOn(FRONT), nullptr);
}

// Pickable or not, a rover that has been launched is not built on.
TEST_F(UITouchHandlerTest, APressIsTakenOnlyWhileTheLevelIsBeingBuilt) {
    PlaceByDrag(0, REAR);
    PlaceByDrag(1, FRONT);
    Engine::GameObject* part = PartOn(REAR);
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(UITouchHandler::IsBuilding());

    LevelController::LaunchVehicle();
    ASSERT_TRUE(rover->IsRunning());
    EXPECT_FALSE(UITouchHandler::IsBuilding());
    // The collider is switched on by hand so that a press could find the part; the refusal must
    // then come from the building check and not from an empty pick.
    part->GetComponent<RoverPartBehavior>()->pickableCollidier->SetEnabled(true);
    const Vector2 at = ScreenPoint(*part);
    Send(Engine::PointerEventType::PointerDown, 0, at);
    EXPECT_FALSE(touch->IsMouseDown());
    EXPECT_EQ(touch->Selected(), nullptr);
    // A release whose press was refused must not count as a tap, which would take the part off.
    Send(Engine::PointerEventType::PointerUp, 0, at);
    EXPECT_EQ(PartOn(REAR), part) << "still mounted";
}

}  // namespace
}  // namespace Kelvane::Testing
