/*
 * Starts tweens of one colour or float shader property on a renderer. Both builders choose the
 * case type and forward to StartCase, which takes the timing arguments first and then the
 * constructor arguments of the case.
 */
#include "framework/tween/RendererTweenCases.h"

#include "framework/tween/PropertyTweenCase.h"

namespace Kelvane {

TweenCaseHandle RendererTweenCases::DOPropertyBlockColor(Renderer& tweenObject, int32_t colorID,
                                                         const Block& materialPropertyBlock, Engine::Color resultValue,
                                                         float time, float delay, bool unscaledTime,
                                                         UpdateMethod updateMethod) {
    // The arguments after the timing follow the constructor of PropertyBlockCase: renderer,
    // property ID, block, end value.
    return StartCase<PropertyBlockColor>(time, delay, unscaledTime, updateMethod, tweenObject, colorID,
                                         materialPropertyBlock, resultValue);
}

TweenCaseHandle RendererTweenCases::DOPropertyBlockFloat(Renderer& tweenObject, int32_t floatID,
                                                         const Block& materialPropertyBlock, float resultValue,
                                                         float time, float delay, bool unscaledTime,
                                                         UpdateMethod updateMethod) {
    // No start value is passed, because the case reads it from the renderer in its constructor.
    return StartCase<PropertyBlockFloat>(time, delay, unscaledTime, updateMethod, tweenObject, floatID,
                                         materialPropertyBlock, resultValue);
}

}  // namespace Kelvane
