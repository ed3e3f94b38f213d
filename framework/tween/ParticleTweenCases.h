#pragma once

#include "engine/render/ParticleSystem.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/UpdateMethod.h"
#include "framework/tween/WaitTweenCase.h"

namespace Kelvane {

// Waiting for a particle effect to finish: callers chain OnComplete to act once its last
// particle has died and it no longer plays.
class ParticleTweenCases {
    using ParticleSystem = Engine::ParticleSystem;

    static bool HasEnded(const ParticleSystem& particleSystem) { return !particleSystem.IsAlive(); }

public:
    using WaitForEndCase = WaitTweenCase<ParticleSystem, &ParticleTweenCases::HasEnded>;

    static TweenCaseHandle WaitForEnd(ParticleSystem& tweenObject, float delay = 0.0f, bool unscaledTime = false,
                                      UpdateMethod tweenType = UpdateMethod::Update);
};

}  // namespace Kelvane
