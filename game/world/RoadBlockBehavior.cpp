/*
 * Records the poses of the parts on waking, bursts them when the rover enters the trigger, and
 * puts them back in Init for the next placement. Awake has to come before the first Init, because
 * RestorePoses moves only pieces with a recorded pose.
 */
#include "game/world/RoadBlockBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/world/ObstacleReaction.h"

namespace Kelvane {

void RoadBlockBehavior::Awake() {
    ObstacleReaction::RecordPoses(parts, savePositions, saveRotations);
    HidePartsToHide();
}

void RoadBlockBehavior::HidePartsToHide() {
    for (const Engine::Handle<Engine::Rigidbody>& handle : partsToHide)
        if (Engine::Rigidbody* piece = handle.Get()) piece->GetGameObject().SetActive(false);
}

void RoadBlockBehavior::Init() {
    if (Engine::Collider2D* area = trigger.Get()) area->SetEnabled(true);
    for (const Engine::Handle<Engine::GameObject>& handle : visuals)
        if (Engine::GameObject* visual = handle.Get()) visual->SetActive(true);
    ObstacleReaction::RestorePoses(parts, savePositions, saveRotations);
    // The last burst showed them.
    HidePartsToHide();
}

void RoadBlockBehavior::OnTriggerEnter2D(Engine::Collider2D& other) {
    ObstacleReaction::Impact impact;
    if (!ObstacleReaction::Begin(other, IMPACT_DEPTH, impact)) return;
    for (const Engine::Handle<Engine::GameObject>& handle : visuals)
        if (Engine::GameObject* visual = handle.Get()) visual->SetActive(false);
    // The centre sits at the rover's depth, so pieces on either side of it in z are thrown apart.
    const Engine::Vector3 center(impact.reference, impact.roverDepth);
    for (const Engine::Handle<Engine::Rigidbody>& handle : parts) {
        Engine::Rigidbody* piece = handle.Get();
        if (!piece) continue;
        // A part that is also in partsToHide is still inactive here, so it is shown before the
        // push.
        piece->GetGameObject().SetActive(true);
        ObstacleReaction::Blast(*piece, impact, center, RANDOM_SPREAD);
    }
}

}  // namespace Kelvane
