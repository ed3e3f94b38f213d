/*
 * Registers the template of the rover's root object, which starts as an unsimulated rigid body
 * with a behaviour and a small round collider, and gets its parts later.
 */
#include "content/templates/RoverTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/vehicle/PhysicsLayer.h"
#include "game/vehicle/RoverBehavior.h"

namespace Kelvane {
namespace {

void BuildRover(Engine::GameObject& root) {
    root.SetLayer(static_cast<int>(PhysicsLayer::Rover));
    auto* body = root.AddComponent<Engine::Rigidbody2D>();
    body->SetMass(RoverTemplates::ROVER_MASS);
    // The force model applies the rover's gravity and damping itself.
    body->SetGravityScale(0.0f);
    body->SetDrag(0.0f);
    body->SetAngularDrag(0.0f);
    // A new rover stays put until simulation is switched on, so parts can be mounted without it
    // drifting or colliding.
    body->SetSimulated(false);
    root.AddComponent<RoverBehavior>();
    root.AddComponent<Engine::CircleCollider2D>()->SetRadius(RoverTemplates::CORE_RADIUS);
}

}  // namespace

void RoverTemplates::Register() { Engine::Template::Register(std::string(ROVER), BuildRover); }

}  // namespace Kelvane
