#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Demo {

// Moves its object on a circle around `center` in the x-y plane (the demo's trail carrier).
class Orbiter : public Engine::Component {
public:
    Engine::Vector3 center{0.0f};
    float radius = 2.0f;
    float degreesPerSecond = 120.0f;

protected:
    void Update() override;
};

}  // namespace Demo
