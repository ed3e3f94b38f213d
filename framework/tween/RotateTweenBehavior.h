#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/tween/TweenBehavior.h"

namespace Kelvane {

// Animates the world rotation of its object as three Euler angles in degrees.
class RotateTweenBehavior final : public TweenBehavior<Engine::Transform, Engine::Vector3> {
public:
    Engine::Vector3 TargetValue() override;
    void SetTargetValue(const Engine::Vector3& value) override;

protected:
    TweenCaseHandle StartTweenCase(const Engine::Vector3& value, float time) override;
};

}  // namespace Kelvane
