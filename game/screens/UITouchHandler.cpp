/*
 * Turns one pointer's press, drags and release into picking, moving and placing rover parts. The
 * press casts a ray on the Pickable layer and keeps what it finds in selected, with selectetIsPart
 * telling a mounted part from a loose visual. Drags move the visual and keep the snap point under
 * the pointer in activeSnap. The release reads these three to remove, place or return the object
 * through SlotsController, then clears them.
 */
#include "game/screens/UITouchHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "game/flow/CameraController.h"
#include "game/flow/LevelController.h"
#include "game/screens/ScreenAudio.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/PhysicsLayer.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/RoverPartBehavior.h"
#include "game/vehicle/SlotsController.h"
#include "game/vehicle/SnapPoint.h"

namespace Kelvane {

namespace {

// The layer's number is its bit position in the mask, so number 3 gives 8.
int32_t LayerMask(PhysicsLayer layer) { return 1 << static_cast<int32_t>(layer); }

// Returns false and leaves the ray unset when there is no main camera, so callers must stop before
// using it.
bool PointerRay(const Engine::PointerEventData& data, Engine::Ray& ray) {
    const Engine::Camera* camera = CameraController::MainCamera();
    if (!camera) return false;
    ray = camera->ScreenPointToRay(Engine::Vector3(data.position, 0.0f));
    return true;
}

Engine::Collider* Cast(const Engine::Ray& ray, PhysicsLayer layer) {
    return Engine::Physics::Raycast(ray.origin, ray.direction, UITouchHandler::RAY_DISTANCE, LayerMask(layer)).collider;
}

// A part visual is the object tagged as one, at or above the collider; anything else that is
// pickable is a part mounted on the body, whose root carries its behaviour.
Engine::GameObject& Picked(Engine::GameObject& hit, bool& isVisual) {
    for (Engine::GameObject* object = &hit; object; object = object->ParentObject())
        if (object->CompareTag(PhysicsHelper::TAG_VISUALS)) {
            isVisual = true;
            return *object;
        }
    isVisual = false;
    // Gives the object that carries the behaviour, not the child whose collider was hit. With no
    // part at or above the hit, the hit object itself is returned.
    if (RoverPartBehavior* part = hit.GetComponentInParent<RoverPartBehavior>()) return part->GetGameObject();
    return hit;
}

}  // namespace

uint32_t UITouchHandler::HandledPointerEvents() const {
    return Engine::PointerEventBit(Engine::PointerEventType::PointerDown) |
           Engine::PointerEventBit(Engine::PointerEventType::PointerUp) |
           Engine::PointerEventBit(Engine::PointerEventType::Drag);
}

SnapPoint* UITouchHandler::ActiveSnap() const { return activeSnap.Get(); }

bool UITouchHandler::IsBuilding() {
    const RoverBehavior* rover = LevelController::Rover();
    return LevelController::Level() && rover && !rover->IsRunning() && !CameraController::Target();
}

void UITouchHandler::OnPointerDown(Engine::PointerEventData& data) {
    // A second finger while the first is down is ignored; a new press of the same pointer
    // means its release was lost, and starts afresh.
    if (isMouseDown && data.pointerId != pointerId) return;
    if (!IsBuilding()) return;
    // The press is tracked even when it picks nothing below, so a second finger stays ignored
    // until this one is released.
    isMouseDown = true;
    pointerId = data.pointerId;
    lastPosition = data.position;
    // Cleared before the early returns, so a press that hits nothing cannot drag or release the
    // object of an earlier one.
    selected = nullptr;
    activeSnap = nullptr;
    selectetIsPart = false;

    SlotsController* slots = slotsController.Get();
    Engine::Ray ray;
    if (!slots || !PointerRay(data, ray)) return;
    Engine::Collider* hit = Cast(ray, PhysicsLayer::Pickable);
    if (!hit) return;
    bool isVisual = false;
    Engine::GameObject& object = Picked(hit->GetGameObject(), isVisual);
    selected = &object;
    // A visual leaves its slot at the press. A mounted part stays in place until the first drag,
    // because a release without one is a tap that takes it off.
    if (isVisual)
        slots->GetFromSlot(object);
    else
        selectetIsPart = true;
}

void UITouchHandler::OnDrag(Engine::PointerEventData& data) {
    if (!Follows(data)) return;
    // Stored before the checks below, since OnDisable ends the press at this position.
    lastPosition = data.position;
    Engine::GameObject* object = selected.Get();
    SlotsController* slots = slotsController.Get();
    Engine::Ray ray;
    if (!object || !slots || !PointerRay(data, ray)) return;

    bool smooth = true;
    // The first drag swaps the mounted part for its visual. Clearing the flag makes the release
    // place or return that visual instead of removing a part, and the first move skips the
    // smoothing so the new visual lands on the pointer's point at once.
    if (selectetIsPart) {
        object = slots->SwapToVisuals(*object, true);
        selected = object;
        selectetIsPart = false;
        smooth = false;
        // selected is already null here, so later drags stop at the check above and the release
        // only resets the state.
        if (!object) return;
    }
    Move(*object, ray, smooth);
    CheckSnap(ray);
}

void UITouchHandler::Move(Engine::GameObject& object, const Engine::Ray& ray, bool smooth) const {
    // The camera needs no check here: OnDrag calls Move only after PointerRay has found one.
    const Engine::Vector3 cameraPosition = CameraController::MainCamera()->GetTransform().Position();
    const Engine::Vector3 point = SlotsController::PointAtDepth(ray, cameraPosition, SlotsController::VISUALS_DEPTH);
    Engine::Transform& node = object.GetTransform();
    // Each event covers a quarter of the distance left: with the point held at 8, a node at 0 goes
    // to 2, then to 3.5.
    const Engine::Vector3 position = smooth ? node.Position() + (point - node.Position()) * DRAG_SMOOTHING : point;
    node.SetPosition(position);
    // Uses the new position, so the visual is turned for where it now is.
    node.SetRotation(SlotsController::LookFromCamera(cameraPosition, position));
}

void UITouchHandler::CheckSnap(const Engine::Ray& ray) {
    // OnDrag has already checked that the controller is there.
    SlotsController& slots = *slotsController.Get();
    Engine::Collider* hit = Cast(ray, PhysicsLayer::Snap);
    SnapPoint* snap = hit ? hit->GetGameObject().GetComponentInParent<SnapPoint>() : nullptr;
    SnapPoint* previous = activeSnap.Get();
    // Drags over the same point, or over none, end here, so the controller hears only of changes.
    // The old point is switched off before the new one is switched on.
    if (snap == previous) return;
    if (previous) slots.DisactivateSnap(*previous);
    activeSnap = snap;
    if (snap) slots.ActivateSnap(*snap);
}

void UITouchHandler::OnPointerUp(Engine::PointerEventData& data) {
    if (!Follows(data)) return;
    Release(data.position);
}

void UITouchHandler::Release(Engine::Vector2 position) {
    isMouseDown = false;
    Engine::GameObject* object = selected.Get();
    SlotsController* slots = slotsController.Get();
    if (object && slots) {
        // The flag is still set only if no drag swapped the part for its visual, so this press was
        // a tap.
        if (selectetIsPart) {
            slots->RemovePart(*object, position);
        } else if (SnapPoint* snap = activeSnap.Get()) {
            ScreenAudio::PlayAssembleSound();
            slots->PlacePart(*object, *snap);
        } else {
            slots->ReturnToSlots(*object);
        }
    }
    selectetIsPart = false;
    selected = nullptr;
    activeSnap = nullptr;
}

void UITouchHandler::OnDisable() {
    if (isMouseDown) Release(lastPosition);
}

}  // namespace Kelvane
