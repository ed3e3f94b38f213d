/*
 * Defines the colour tweens of a sprite renderer as two aliases of PropertyTweenCase that differ
 * only in their accessor. One uses GetColor and SetColor for the whole colour, the other wraps the
 * same pair in ColorAlpha. The builders start a case and return its handle.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/tween/PropertyAccess.h"
#include "framework/tween/PropertyTweenCase.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// Cases and builders for the colour of sprites in the world.
class SpriteRendererTweenCases {
    using SpriteRenderer = Engine::SpriteRenderer;

public:
    using ColorChange =
        PropertyTweenCase<SpriteRenderer, PropertyAccess::Member<SpriteRenderer, Engine::Color,
                                                                 &SpriteRenderer::GetColor, &SpriteRenderer::SetColor>>;
    using Fade = PropertyTweenCase<SpriteRenderer, PropertyAccess::ColorAlpha<SpriteRenderer, &SpriteRenderer::GetColor,
                                                                              &SpriteRenderer::SetColor>>;

    // With the defaults the tween has no delay, uses scaled time and is stepped in the Update
    // pass.
    static TweenCaseHandle DOColor(SpriteRenderer& tweenObject, Engine::Color resultValue, float time,
                                   float delay = 0.0f, bool unscaledTime = false,
                                   UpdateMethod updateMethod = UpdateMethod::Update);
    // The single float is the target for the alpha alone.
    static TweenCaseHandle DOFade(SpriteRenderer& tweenObject, float resultValue, float time, float delay = 0.0f,
                                  bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
};

}  // namespace Kelvane
