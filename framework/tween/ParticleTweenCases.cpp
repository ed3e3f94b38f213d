/*
 * Starts a case that watches a particle system instead of animating it; its length is
 * WAIT_DURATION, so callers give no time.
 */
#include "framework/tween/ParticleTweenCases.h"

#include "framework/tween/PropertyTweenCase.h"

namespace Kelvane {

TweenCaseHandle ParticleTweenCases::WaitForEnd(ParticleSystem& tweenObject, float delay, bool unscaledTime,
                                               UpdateMethod tweenType) {
    return StartCase<WaitForEndCase>(WaitForEndCase::WAIT_DURATION, delay, unscaledTime, tweenType, tweenObject);
}

}  // namespace Kelvane
