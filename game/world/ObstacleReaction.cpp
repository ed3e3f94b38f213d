/*
 * Static steps for obstacles that burst when the rover hits them, with no state of their own.
 * RecordPoses has to run before the pieces first move; on a hit Begin fills an Impact that Blast
 * then reads for each piece, and RestorePoses returns the pieces to the recorded poses.
 */
#include "game/world/ObstacleReaction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/RoverBehavior.h"

namespace Kelvane {

using Engine::Vector2;
using Engine::Vector3;

bool ObstacleReaction::Begin(Engine::Collider2D& other, float impactDepth, Impact& impact) {
    if (!PhysicsHelper::CompareLayer(other, PhysicsLayer::Rover)) return false;
    RoverBehavior* rover = other.GetGameObject().GetComponent<RoverBehavior>();
    const Engine::Rigidbody2D* body = rover ? rover->RigidbodyRef() : nullptr;
    if (!body) return false;

    impact.rover = rover;
    const Vector2 velocity = body->Velocity();
    impact.speed = glm::length(velocity);
    // Near rest there is no direction, so the brake impulse below comes out as zero although brake
    // is close to 1.
    impact.direction = impact.speed > 0.00001f ? velocity / impact.speed : Vector2(0.0f);
    impact.reference = body->WorldCenterOfMass() - Vector2(0.0f, impactDepth);
    impact.contact = other.ClosestPoint(impact.reference);
    impact.roverDepth = rover->GetTransform().Position().z;
    // Speed 4 gives brake 0.6 and an impulse of 5 * 0.6 = 3 against the motion; from speed 10 up
    // there is none.
    impact.brake = Engine::Mathf::Clamp01((BRAKE_SPEED - impact.speed) / BRAKE_SPEED);
    if (impact.brake > 0.0f)
        rover->AddForce(-impact.direction * BRAKE_IMPULSE * impact.brake, impact.contact, Engine::ForceMode2D::Impulse);
    return true;
}

void ObstacleReaction::Blast(Engine::Rigidbody& piece, const Impact& impact, Vector3 center, float spread) {
    // The piece turns dynamic before the push, since a kinematic body does not respond to forces.
    piece.SetIsKinematic(false);
    piece.SetUseGravity(true);
    const Vector3 offset = piece.GetTransform().Position() - center;
    const float distance = glm::length(offset);
    const Vector3 direction = distance > 0.00001f ? offset / distance : Vector3(0.0f);
    // At distance 2 the falloff is 0.6; with speed 4 and brake 0.6 the impulse is 4 * 1.4 * 0.6 =
    // 3.36.
    const float falloff = Engine::Mathf::Clamp01((BLAST_RADIUS - distance) / BLAST_RADIUS);
    // A push at a scattered point near the contact, off the piece's centre of mass, also makes it
    // spin.
    const Vector3 at = Vector3(impact.contact, impact.roverDepth) + Engine::Random::InsideUnitSphere() * spread;
    piece.AddForceAtPosition(direction * impact.speed * (2.0f - impact.brake) * falloff, at,
                             Engine::ForceMode::Impulse);
}

void ObstacleReaction::RecordPoses(const std::vector<Engine::Handle<Engine::Rigidbody>>& pieces,
                                   std::vector<Vector3>& positions, std::vector<Vector3>& rotations) {
    positions.clear();
    rotations.clear();
    for (const Engine::Handle<Engine::Rigidbody>& handle : pieces) {
        const Engine::Rigidbody* piece = handle.Get();
        // An empty handle still takes a slot, so index i means the same piece in all three lists.
        positions.push_back(piece ? piece->GetTransform().LocalPosition() : Vector3(0.0f));
        rotations.push_back(piece ? piece->GetTransform().LocalEulerAngles() : Vector3(0.0f));
    }
}

void ObstacleReaction::RestorePoses(const std::vector<Engine::Handle<Engine::Rigidbody>>& pieces,
                                    const std::vector<Vector3>& positions, const std::vector<Vector3>& rotations) {
    for (size_t i = 0; i < pieces.size() && i < positions.size(); ++i) {
        Engine::Rigidbody* piece = pieces[i].Get();
        if (!piece) continue;
        // Motion from the last burst is cleared while the body is still dynamic, before it turns
        // kinematic.
        if (!piece->IsKinematic()) {
            piece->SetVelocity(Vector3(0.0f));
            piece->SetAngularVelocity(Vector3(0.0f));
        }
        piece->SetIsKinematic(true);
        piece->SetUseGravity(false);
        Engine::Transform& node = piece->GetTransform();
        node.SetLocalPosition(positions[i]);
        node.SetLocalEulerAngles(rotations[i]);
    }
}

}  // namespace Kelvane
