/*
 * Computes the angle from total time instead of adding up steps, so the orbit does not drift with
 * the frame rate; 120 degrees per second gives one turn in three seconds.
 */
#include "app/Orbiter.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Demo {

void Orbiter::Update() {
    const float a = Engine::Time::GetTime() * degreesPerSecond * Engine::Mathf::Deg2Rad;
    GetTransform().SetPosition(center + Engine::Vector3(std::cos(a), std::sin(a), 0.0f) * radius);
}

}  // namespace Demo
