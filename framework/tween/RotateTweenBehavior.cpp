/*
 * Reads, sets and animates the world Euler angles of the target component, leaving the animation
 * to TransformTweenCases.
 */
#include "framework/tween/RotateTweenBehavior.h"

#include "framework/tween/TransformTweenCases.h"

namespace Kelvane {

Engine::Vector3 RotateTweenBehavior::TargetValue() { return TargetComponent()->EulerAngles(); }

void RotateTweenBehavior::SetTargetValue(const Engine::Vector3& value) { TargetComponent()->SetEulerAngles(value); }

TweenCaseHandle RotateTweenBehavior::StartTweenCase(const Engine::Vector3& value, float time) {
    // A Vector3 selects the DORotate overload for Euler angles, not the quaternion one.
    return TransformTweenCases::DORotate(*TargetComponent(), value, time);
}

}  // namespace Kelvane
