/*
 * Shows the state of one attachment point through a marker material and the size of a ring, and
 * opens or closes its collider. Colour changes and DisableCollider resize the ring through one
 * shared tween, spriteSizeCase, so a new change replaces the one under way. The collider's state
 * also steers SetActive, which makes the order of DisableCollider and SetActive(false) matter.
 */
#include "game/vehicle/SnapPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "game/flow/CameraController.h"
#include "game/vehicle/SlotsController.h"

namespace Kelvane {

using Engine::Vector2;
using Engine::Vector3;

void SnapPoint::Awake() { MakeRed(); }

Engine::GameObject* SnapPoint::ForcePoint() const { return forcePoint.Get(); }

bool SnapPoint::IsActive() const {
    const Engine::MeshRenderer* marker = rendererRef.Get();
    return marker && marker->Enabled();
}

// Slides the ring along the camera's line of sight, so it still covers the point on screen. The
// placement is worked out once and has to be repeated if the camera or the point moves.
void SnapPoint::Init() {
    const Engine::Camera* camera = CameraController::MainCamera();
    Engine::SpriteRenderer* ring = sprite.Get();
    if (!camera || !ring) return;
    const Engine::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(GetTransform().Position()));
    Engine::Transform& node = ring->GetTransform();
    node.SetPosition(
        SlotsController::PointAtDepth(ray, camera->GetTransform().Position(), SlotsController::SNAP_RING_DEPTH));
    node.SetRotation(Engine::Quat::LookRotation(-ray.direction));
}

void SnapPoint::MakeRed() {
    SetMarkerMaterial(redMaterial);
    // Resizes only on a change from green, so repeated calls do not restart the tween.
    if (!isRed) TweenSize(RED_SIZE);
    isRed = true;
}

void SnapPoint::MakeGreen() {
    SetMarkerMaterial(greenMaterial);
    if (isRed) TweenSize(GREEN_SIZE);
    isRed = false;
}

// Showing a point does not restore a ring that was set to zero; EnableCollider does that.
void SnapPoint::SetActive(bool isActive) {
    if (Engine::MeshRenderer* marker = rendererRef.Get()) marker->SetEnabled(isActive);
    // A closed point's ring is still shrinking away; it switches itself off at the end.
    const Engine::Collider* collider = snapCollider.Get();
    if (!isActive && !(collider && collider->Enabled())) return;
    SetRingsEnabled(isActive);
    if (isActive) return;
    // A hidden ring stays at nothing until the next colour change grows it again.
    TweenExtensions::KillActive(spriteSizeCase);
    // Must follow the kill, or a running tween would overwrite the zero on its next step.
    SetSize(Vector2(0.0f));
}

void SnapPoint::EnableCollider() {
    if (Engine::Collider* collider = snapCollider.Get()) collider->SetEnabled(true);
    // So the ring always grows back to its red size.
    isRed = false;
    MakeRed();
}

void SnapPoint::DisableCollider() {
    if (Engine::Collider* collider = snapCollider.Get()) collider->SetEnabled(false);
    SetMarkerMaterial(grayMaterial);
    TweenSize(Vector2(0.0f));
    if (TweenCase* shrink = spriteSizeCase.Get()) shrink->OnComplete([this] { SetRingsEnabled(false); });
}

void SnapPoint::TweenSize(Vector2 target) {
    TweenExtensions::KillActive(spriteSizeCase);
    // Without a ring no new tween starts, and the empty handle keeps DisableCollider from adding
    // its callback to the old one.
    spriteSizeCase.Reset();
    const Engine::SpriteRenderer* ring = sprite.Get();
    if (!ring) return;
    // Starting from the current size avoids a jump: a growth from 0.3 to 0.4 interrupted at 0.35
    // shrinks back from 0.35.
    const Vector2 start = ring->Size();
    spriteSizeCase = Tween::DoFloat(0.0f, 1.0f, SIZE_DURATION,
                                    [this, start, target](float t) { SetSize(start + (target - start) * t); });
    if (TweenCase* resize = spriteSizeCase.Get()) {
        resize->SetEasing(Ease::Type::SineInOut);
        resize->BindTo(*this);
    }
}

void SnapPoint::SetSize(Vector2 size) {
    Engine::SpriteRenderer* ring = sprite.Get();
    if (!ring) return;
    ring->SetSize(size);
    if (Engine::SpriteRenderer* shadow = shadowSprite.Get()) shadow->SetSize(ring->Size());
}

void SnapPoint::SetRingsEnabled(bool enabled) {
    if (Engine::SpriteRenderer* ring = sprite.Get()) ring->SetEnabled(enabled);
    if (Engine::SpriteRenderer* shadow = shadowSprite.Get()) shadow->SetEnabled(enabled);
}

void SnapPoint::SetMarkerMaterial(const std::shared_ptr<Engine::Material>& material) {
    if (Engine::MeshRenderer* marker = rendererRef.Get()) marker->SetMaterial(material);
}

}  // namespace Kelvane
