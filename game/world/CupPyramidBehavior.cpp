/*
 * Scatters a group of rigid bodies when a collider that ObstacleReaction::Begin accepts enters the
 * trigger. Awake records the poses that Init later restores, so it has to run before the first
 * Init. A hit switches the trigger off, and the next Init switches it on again.
 */
#include "game/world/CupPyramidBehavior.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/world/ObstacleReaction.h"

namespace Kelvane {

void CupPyramidBehavior::Awake() { ObstacleReaction::RecordPoses(cups, savePositions, saveRotations); }

void CupPyramidBehavior::Init() {
    if (Engine::Collider2D* area = trigger.Get()) area->SetEnabled(true);
    ObstacleReaction::RestorePoses(cups, savePositions, saveRotations);
}

void CupPyramidBehavior::OnTriggerEnter2D(Engine::Collider2D& other) {
    ObstacleReaction::Impact impact;
    if (!ObstacleReaction::Begin(other, IMPACT_DEPTH, impact)) return;
    // Once per placement.
    if (Engine::Collider2D* area = trigger.Get()) area->SetEnabled(false);
    // The blast comes from the centre of mass itself, not from the lowered reference point.
    const Engine::Vector3 center(impact.rover->RigidbodyRef()->WorldCenterOfMass(), impact.roverDepth);
    // The cups share one blast centre, and an empty handle is skipped.
    for (const Engine::Handle<Engine::Rigidbody>& handle : cups)
        if (Engine::Rigidbody* cup = handle.Get()) ObstacleReaction::Blast(*cup, impact, center, RANDOM_SPREAD);
}

}  // namespace Kelvane
