#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine

namespace Kelvane {

// The finish tape's trigger: the running rover that reaches it glides onto the finish point and
// the level is complete.
class FinishBehavior : public Engine::Component {
public:
    // Authored: where the rover glides to.
    Engine::Handle<Engine::GameObject> finishPoint;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Kelvane
