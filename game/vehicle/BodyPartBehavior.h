#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/vehicle/RoverPartBehavior.h"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Kelvane {

// The rover's body: the snap points the other parts go on and the centre of mass.
class BodyPartBehavior : public RoverPartBehavior {
public:
    // Authored, in slot order.
    std::vector<Engine::Handle<Kelvane::SnapPoint>> snapPoints;
    // Its local position becomes the rover's centre of mass.
    Engine::Handle<Engine::Transform> centerOfMass;
    // May be absent.
    Engine::Handle<Engine::Collider2D> roverCollider;

    const std::vector<Engine::Handle<Kelvane::SnapPoint>>& SnapPoints() const { return snapPoints; }
    Engine::Transform* CenterOfMass() const;

    void Connect(const RoverPart& data, RoverBehavior& master, Kelvane::SnapPoint* point) override;
    void Explode() override;

    void HideSlots();
    void DisableSnapPoints();
};

}  // namespace Kelvane
