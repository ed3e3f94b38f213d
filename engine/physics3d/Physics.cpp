/*
 * Forwards calls to the single World3D; of these only Init starts the Bullet world, so until a
 * world exists Raycast finds nothing and SetGravity just stores its value.
 */
#include "engine/physics3d/Physics.h"

#include "engine/physics3d/World3D.h"

namespace Engine {

void Physics::Init() { World3D::Get().Start(); }

void Physics::Reset() { World3D::Get().Reset(); }

Vector3 Physics::Gravity() { return World3D::Get().Gravity(); }

void Physics::SetGravity(Vector3 gravity) { World3D::Get().SetGravity(gravity); }

RaycastHit Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask) {
    return World3D::Get().Raycast(origin, direction, maxDistance, layerMask);
}

}  // namespace Engine
