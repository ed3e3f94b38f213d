/*
 * Declares four tweens of a single float property, each made by pairing a component's getter and
 * setter as the accessor of PropertyTweenCase. A builder per case type starts it and returns a
 * weak handle. Supporting another property takes a new alias with its accessor pair and a matching
 * builder.
 */
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "framework/tween/PropertyAccess.h"
#include "framework/tween/PropertyTweenCase.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// Cases and builders for UI components without a graphic of their own: canvas groups,
// layout elements and scroll views.
class UITweenCases {
    using CanvasGroup = Engine::CanvasGroup;
    using LayoutElement = Engine::LayoutElement;
    using ScrollRect = Engine::ScrollRect;

public:
    using CanvasGroupFade =
        PropertyTweenCase<CanvasGroup,
                          PropertyAccess::Member<CanvasGroup, float, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>>;
    using LayoutElementPrefferedHeight =
        PropertyTweenCase<LayoutElement, PropertyAccess::Member<LayoutElement, float, &LayoutElement::PreferredHeight,
                                                                &LayoutElement::SetPreferredHeight>>;
    using ScrollRectNormPosHorizontal =
        PropertyTweenCase<ScrollRect,
                          PropertyAccess::Member<ScrollRect, float, &ScrollRect::HorizontalNormalizedPosition,
                                                 &ScrollRect::SetHorizontalNormalizedPosition>>;
    using ScrollRectNormPosVertical =
        PropertyTweenCase<ScrollRect, PropertyAccess::Member<ScrollRect, float, &ScrollRect::VerticalNormalizedPosition,
                                                             &ScrollRect::SetVerticalNormalizedPosition>>;

    // By default the tween runs on scaled time and stands still while the time scale is 0; pass
    // unscaledTime for a fade that must run while the game is paused. The delay is counted on the
    // same clock as the tween itself.
    static TweenCaseHandle DOFade(CanvasGroup& tweenObject, float resultValue, float time, float delay = 0.0f,
                                  bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    // Writes through SetPreferredHeight, so it changes what the element asks of its layout and not
    // its rectangle directly.
    static TweenCaseHandle DOPreferredHeight(LayoutElement& tweenObject, float resultValue, float time,
                                             float delay = 0.0f, bool unscaledTime = false,
                                             UpdateMethod updateMethod = UpdateMethod::Update);
    // The value is a normalized position, not a distance, so the same resultValue can stand for
    // different distances in views with different content sizes.
    static TweenCaseHandle DOHorizontalNormalizedPos(ScrollRect& tweenObject, float resultValue, float time,
                                                     float delay = 0.0f, bool unscaledTime = false,
                                                     UpdateMethod updateMethod = UpdateMethod::Update);
    // Uses a different property from the horizontal builder, so one view can run a tween on each
    // axis at the same time.
    static TweenCaseHandle DOVerticalNormalizedPos(ScrollRect& tweenObject, float resultValue, float time,
                                                   float delay = 0.0f, bool unscaledTime = false,
                                                   UpdateMethod updateMethod = UpdateMethod::Update);
};

}  // namespace Kelvane
