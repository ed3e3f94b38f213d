/*
 * Starts colour and alpha tweens on sprite renderers by handing the matching case type to
 * StartCase.
 */
#include "framework/tween/SpriteRendererTweenCases.h"

namespace Kelvane {

TweenCaseHandle SpriteRendererTweenCases::DOColor(SpriteRenderer& tweenObject, Engine::Color resultValue, float time,
                                                  float delay, bool unscaledTime, UpdateMethod updateMethod) {
    // ColorChange writes through SetColor just as Fade does, so the two overwrite each other when
    // they run together on one sprite.
    return StartCase<ColorChange>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

TweenCaseHandle SpriteRendererTweenCases::DOFade(SpriteRenderer& tweenObject, float resultValue, float time,
                                                 float delay, bool unscaledTime, UpdateMethod updateMethod) {
    return StartCase<Fade>(time, delay, unscaledTime, updateMethod, tweenObject, resultValue);
}

}  // namespace Kelvane
