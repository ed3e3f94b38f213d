/*
 * Rotation builds up frame by frame, while the bob is worked out from total time around the local
 * position stored in Start, so it cannot drift.
 */
#include "app/Spinner.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Demo {

void Spinner::Start() { home = GetTransform().LocalPosition(); }

void Spinner::Update() {
    Engine::Transform& t = GetTransform();
    t.Rotate(degreesPerSecond * Engine::Time::DeltaTime());
    // With no bob the position is left alone, and other code may move the object.
    if (bobHeight != 0.0f)
        t.SetLocalPosition(
            home + Engine::Vector3(0.0f, bobHeight * std::sin(Engine::Time::GetTime() * 2.0f + bobPhase), 0.0f));
}

}  // namespace Demo
