/*
 * Gives each shelf its own random local z between min and max, leaving x and y alone.
 */
#include "game/world/BedsideDrawerBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Kelvane {

void BedsideDrawerBehavior::Init() {
    PullOut(upperShelf.Get());
    PullOut(lowerShelf.Get());
}

void BedsideDrawerBehavior::PullOut(Engine::GameObject* shelf) const {
    // Drawn before the null check, so a missing shelf still uses up a random number.
    const float depth = Engine::Random::Range(min, max);
    if (!shelf) return;
    Engine::Transform& node = shelf->GetTransform();
    Engine::Vector3 position = node.LocalPosition();
    position.z = depth;
    node.SetLocalPosition(position);
}

}  // namespace Kelvane
