#pragma once

#include "engine/ui/CanvasGroup.h"
#include "framework/tween/TweenBehavior.h"

namespace Kelvane {

// Animates the alpha of the canvas group of its object.
class FadeTweenBehavior final : public TweenBehavior<Engine::CanvasGroup, float> {
public:
    float TargetValue() override;
    void SetTargetValue(const float& value) override;

protected:
    TweenCaseHandle StartTweenCase(const float& value, float time) override;
};

}  // namespace Kelvane
