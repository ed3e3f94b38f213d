#pragma once

#include <string_view>

#include "engine/render/Animator.h"
#include "framework/tween/TweenCaseFunction.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/UpdateMethod.h"
#include "framework/tween/WaitTweenCase.h"

namespace Kelvane {

// Cases and builders for animators: a layer's weight, and waiting for an animation to end.
class AnimationTweenCases {
    using Animator = Engine::Animator;

    // Nothing left to play: no layers, or a base-layer state that does not loop and has
    // played once through.
    static bool HasEnded(const Animator& animator);

public:
    class AnimatorWeight final : public TweenCaseFunction<Animator, float> {
    public:
        AnimatorWeight(Animator& tweenObject, int layerID, float resultValue);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        int layerID;
    };

    using WaitForEndCase = WaitTweenCase<Animator, &AnimationTweenCases::HasEnded>;

    // The base layer always weighs 1; an unknown layer name animates nothing.
    static TweenCaseHandle DOLayerWeight(Animator& tweenObject, std::string_view layerName, float resultValue,
                                         float time, float delay = 0.0f, bool unscaledTime = false,
                                         UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOLayerWeight(Animator& tweenObject, int layerID, float resultValue, float time,
                                         float delay = 0.0f, bool unscaledTime = false,
                                         UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle WaitForEnd(Animator& tweenObject, float delay = 0.0f, bool unscaledTime = false,
                                      UpdateMethod updateMethod = UpdateMethod::Update);
};

}  // namespace Kelvane
