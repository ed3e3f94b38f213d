/*
 * Binds the colour of a UI graphic to two property cases, one for alpha alone and one for the
 * whole colour. Fade rereads the colour at each write, so it can run beside code that changes red,
 * green or blue.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include "framework/tween/PropertyAccess.h"
#include "framework/tween/PropertyTweenCase.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// Cases and builders for the colour of any UI graphic (image, raw image, text).
class GraphicTweenCases {
    using Graphic = Engine::Graphic;

public:
    using Fade =
        PropertyTweenCase<Graphic, PropertyAccess::ColorAlpha<Graphic, &Graphic::GetColor, &Graphic::SetColor>>;
    using GraphicColor =
        PropertyTweenCase<Graphic,
                          PropertyAccess::Member<Graphic, Engine::Color, &Graphic::GetColor, &Graphic::SetColor>>;

    static TweenCaseHandle DOFade(Graphic& tweenObject, float resultValue, float time, float delay = 0.0f,
                                  bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    // Writes alpha as well, so when a fade runs on the same graphic the last write wins.
    static TweenCaseHandle DOColor(Graphic& tweenObject, Engine::Color resultValue, float time, float delay = 0.0f,
                                   bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
};

}  // namespace Kelvane
