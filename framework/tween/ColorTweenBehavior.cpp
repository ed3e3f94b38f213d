/*
 * Connects the generic tween behaviour to a graphic's colour: reads, writes and new tweens all go
 * through TargetComponent(), which is dereferenced without a null check.
 */
#include "framework/tween/ColorTweenBehavior.h"

#include "framework/tween/GraphicTweenCases.h"

namespace Kelvane {

Engine::Color ColorTweenBehavior::TargetValue() { return TargetComponent()->GetColor(); }

void ColorTweenBehavior::SetTargetValue(const Engine::Color& value) { TargetComponent()->SetColor(value); }

TweenCaseHandle ColorTweenBehavior::StartTweenCase(const Engine::Color& value, float time) {
    return GraphicTweenCases::DOColor(*TargetComponent(), value, time);
}

}  // namespace Kelvane
