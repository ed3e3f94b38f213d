/*
 * Ties a wheel to the rover's body through a sprung joint and drives it. Connect points the joint
 * at the body and the slot, while Disconect and Explode detach it from the body again; these three
 * run the base class's version first. In between, DriveUpdate adds the drive force and retunes the
 * spring from the rover's current velocity.
 */
#include "game/vehicle/WheelPartBehavior.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/JointSuspension2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/WheelJoint2D.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/SnapPoint.h"

namespace Kelvane {

void WheelPartBehavior::Connect(const RoverPart& partData, RoverBehavior& rover, Kelvane::SnapPoint* point) {
    RoverPartBehavior::Connect(partData, rover, point);
    if (Engine::WheelJoint2D* joint = wheelJoint.Get()) {
        joint->SetAnchor(Engine::Vector2(0.0f));
        joint->SetConnectedBody(rover.RigidbodyRef());
        // Without a slot the joint keeps the connected anchor it already had.
        if (point) joint->SetConnectedAnchor(Engine::Vector2(point->GetTransform().LocalPosition()));
    }
    if (Engine::MeshRenderer* wheelRenderer = rendererRef.Get()) wheelRenderer->SetEnabled(true);
}

void WheelPartBehavior::Disconect(bool immediately) {
    RoverPartBehavior::Disconect(immediately);
    if (Engine::WheelJoint2D* joint = wheelJoint.Get()) joint->SetConnectedBody(nullptr);
}

void WheelPartBehavior::Explode() {
    RoverPartBehavior::Explode();
    if (Engine::MeshRenderer* wheelRenderer = rendererRef.Get()) wheelRenderer->SetEnabled(false);
    if (Engine::WheelJoint2D* joint = wheelJoint.Get()) joint->SetConnectedBody(nullptr);
}

void WheelPartBehavior::DriveUpdate() {
    RoverBehavior* rover = Master();
    if (!rover) return;
    const Engine::Collider2D* wheelCollider = colliderRef.Get();
    // A wheel in the air adds no force, but its suspension below is still updated.
    if (wheelCollider && wheelCollider->IsTouchingLayers(PhysicsHelper::GetLayerMask(PhysicsLayer::Ground)))
        rover->AddForce(Engine::Vector2(rover->GetTransform().Right()) * force, Engine::ForceMode2D::Force);

    Engine::WheelJoint2D* joint = wheelJoint.Get();
    const Engine::Rigidbody2D* roverBody = rover->RigidbodyRef();
    if (!joint || !roverBody) return;
    const Engine::Vector2 velocity = roverBody->Velocity();
    // A velocity of (10, 0) gives 100 / 200 = 0.5, so damping 0.85 and frequency 70. From a speed
    // of about 14.1 the cap holds them at 1.0 and 120.
    const float stiffness = std::min(glm::dot(velocity, velocity) / STIFF_SPEED_SQUARED, 1.0f);
    Engine::JointSuspension2D suspension = joint->Suspension();
    suspension.dampingRatio = RESTING_DAMPING_RATIO + EXTRA_DAMPING_RATIO * stiffness;
    suspension.frequency = RESTING_FREQUENCY + EXTRA_FREQUENCY * stiffness;
    // The values above were changed in a local copy, so they reach the joint only through this
    // call.
    joint->SetSuspension(suspension);
}

int32_t WheelPartBehavior::GetLayerMask(int32_t layer) { return PhysicsHelper::GetLayerMask(layer); }

}  // namespace Kelvane
