#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Demo {

// Turns its object at a constant rate (degrees per second per axis), optionally bobbing it
// up and down: the demo scene's motion.
class Spinner : public Engine::Component {
public:
    Engine::Vector3 degreesPerSecond{0.0f, 90.0f, 0.0f};
    float bobHeight = 0.0f;
    float bobPhase = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 home{0.0f};
};

}  // namespace Demo
