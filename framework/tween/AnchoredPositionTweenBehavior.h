#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenBehavior.h"

namespace Kelvane {

// Animates the anchored position of its UI object.
class AnchoredPositionTweenBehavior final : public TweenBehavior<Engine::RectTransform, Engine::Vector2> {
public:
    Engine::Vector2 TargetValue() override;
    void SetTargetValue(const Engine::Vector2& value) override;

protected:
    TweenCaseHandle StartTweenCase(const Engine::Vector2& value, float time) override;
};

}  // namespace Kelvane
