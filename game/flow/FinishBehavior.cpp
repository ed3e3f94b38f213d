#include "game/flow/FinishBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "game/flow/GameController.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/RoverBehavior.h"

namespace Kelvane {

void FinishBehavior::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!PhysicsHelper::CompareLayer(other, PhysicsLayer::Rover)) return;
    RoverBehavior* rover = other.GetGameObject().GetComponent<RoverBehavior>();
    Engine::GameObject* point = finishPoint.Get();
    // Every rover collider that enters in the same step reports; only a run that the finish
    // actually ends completes the level, so it completes once.
    if (!rover || !point || !rover->IsRunning()) return;
    rover->Finish(point->GetTransform());
    if (rover->IsRunning()) return;
    GameController::OnLevelCompleted();
}

}  // namespace Kelvane
