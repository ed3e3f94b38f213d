/*
 * Readies the body's snap points when it is connected and later takes them out of use. Connect and
 * Explode run the base class version first, then switch roverCollider on and off respectively.
 * Empty handles are skipped, so the list may have gaps.
 */
#include "game/vehicle/BodyPartBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "game/vehicle/SnapPoint.h"

namespace Kelvane {

Engine::Transform* BodyPartBehavior::CenterOfMass() const { return centerOfMass.Get(); }

void BodyPartBehavior::Connect(const RoverPart& partData, RoverBehavior& rover, Kelvane::SnapPoint* point) {
    RoverPartBehavior::Connect(partData, rover, point);
    for (const Engine::Handle<Kelvane::SnapPoint>& handle : snapPoints) {
        Kelvane::SnapPoint* snap = handle.Get();
        if (!snap) continue;
        snap->Init();
        snap->MakeRed();
        snap->SetActive(true);
        // Reverses an earlier HideSlots, so the point can be hit again.
        snap->EnableCollider();
    }
    // A crash of an earlier run turned it off.
    if (Engine::Collider2D* collider = roverCollider.Get()) collider->SetEnabled(true);
}

void BodyPartBehavior::Explode() {
    RoverPartBehavior::Explode();
    if (Engine::Collider2D* collider = roverCollider.Get()) collider->SetEnabled(false);
}

// Switches off only the colliders and leaves the objects active, whereas DisableSnapPoints
// deactivates the objects themselves.
void BodyPartBehavior::HideSlots() {
    for (const Engine::Handle<Kelvane::SnapPoint>& handle : snapPoints)
        if (Kelvane::SnapPoint* snap = handle.Get()) snap->DisableCollider();
}

void BodyPartBehavior::DisableSnapPoints() {
    for (const Engine::Handle<Kelvane::SnapPoint>& handle : snapPoints)
        if (Kelvane::SnapPoint* snap = handle.Get()) snap->GetGameObject().SetActive(false);
}

}  // namespace Kelvane
