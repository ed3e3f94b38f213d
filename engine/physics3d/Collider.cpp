/*
 * Keeps a 3D collider listed in World3D while it is enabled and asks for a rebuild when a setting
 * changes; while it is not registered, a setter just stores its value.
 */
#include "engine/physics3d/Collider.h"

#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/World3D.h"

namespace Engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (registered) World3D::Get().RemoveCollider(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return attached.Get(); }

void Collider::SetCenter(Vector3 value) {
    center = value;
    Refresh();
}

void Collider::OnEnable() { World3D::Get().AddCollider(*this); }
void Collider::OnDisable() { World3D::Get().RemoveCollider(*this); }

void Collider::Refresh() {
    if (registered) World3D::Get().Rebuild(*this);
}

}  // namespace Engine
