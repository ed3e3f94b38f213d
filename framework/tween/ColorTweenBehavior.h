#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include "framework/tween/TweenBehavior.h"

namespace Kelvane {

// Animates the colour of the UI graphic of its object.
class ColorTweenBehavior final : public TweenBehavior<Engine::Graphic, Engine::Color> {
public:
    Engine::Color TargetValue() override;
    void SetTargetValue(const Engine::Color& value) override;

protected:
    TweenCaseHandle StartTweenCase(const Engine::Color& value, float time) override;
};

}  // namespace Kelvane
