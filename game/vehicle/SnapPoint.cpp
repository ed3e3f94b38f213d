#include "game/vehicle/SnapPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Kelvane {

void SnapPoint::Awake() { MakeRed(); }

Engine::GameObject* SnapPoint::ForcePoint() const { return forcePoint.Get(); }

bool SnapPoint::IsActive() const {
    const Engine::MeshRenderer* marker = rendererRef.Get();
    return marker && marker->Enabled();
}

void SnapPoint::Init() {}

void SnapPoint::MakeRed() { SetMarkerMaterial(redMaterial); }

void SnapPoint::SetActive(bool isActive) {
    if (Engine::MeshRenderer* marker = rendererRef.Get()) marker->SetEnabled(isActive);
}

void SnapPoint::EnableCollider() {
    if (Engine::Collider* collider = snapCollider.Get()) collider->SetEnabled(true);
    MakeRed();
}

void SnapPoint::DisableCollider() {
    if (Engine::Collider* collider = snapCollider.Get()) collider->SetEnabled(false);
    SetMarkerMaterial(grayMaterial);
}

void SnapPoint::SetMarkerMaterial(const std::shared_ptr<Engine::Material>& material) {
    if (Engine::MeshRenderer* marker = rendererRef.Get()) marker->SetMaterial(material);
}

}  // namespace Kelvane
