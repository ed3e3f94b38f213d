#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/PropertyAccess.h"
#include "framework/tween/PropertyTweenCase.h"
#include "framework/tween/TweenCaseFunction.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// Cases and builders for UI rectangles: anchored position and size.
class RectTransformTweenCases {
    using Rect = Engine::RectTransform;
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

public:
    using AnchoredPosition =
        PropertyTweenCase<Rect,
                          PropertyAccess::Member<Rect, Vector2, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition>>;
    using AnchoredPosition3D = PropertyTweenCase<
        Rect, PropertyAccess::Member<Rect, Vector3, &Rect::AnchoredPosition3D, &Rect::SetAnchoredPosition3D>>;
    // The size as the rectangle's size delta (its size beyond the anchors' span).
    using SizeScale =
        PropertyTweenCase<Rect, PropertyAccess::Member<Rect, Vector2, &Rect::SizeDelta, &Rect::SetSizeDelta>>;

    // The anchored position jumps around its start by up to magnitude times the eased
    // progress, in a fresh direction each step; it ends at the start.
    class AnchoredPositionShake final : public TweenCaseFunction<Rect, Vector2> {
    public:
        AnchoredPositionShake(Rect& tweenObject, float magnitude);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        float magnitude;
    };

    // The anchored position toward resultValue with verticalOffset(eased progress) added to y:
    // an arc when the curve rises and falls back to 0.
    class AnchoredPositionWithVerticalOffset final : public TweenCaseFunction<Rect, Vector2> {
    public:
        AnchoredPositionWithVerticalOffset(Rect& tweenObject, Vector2 resultValue,
                                           Engine::AnimationCurve verticalOffset);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        void Apply(float t);

        Engine::AnimationCurve verticalOffset;
    };

    static TweenCaseHandle DOAnchoredPosition(Rect& tweenObject, Vector2 resultValue, float time, float delay = 0.0f,
                                              bool unscaledTime = false,
                                              UpdateMethod updateMethod = UpdateMethod::Update);
    // With the depth (z) as well.
    static TweenCaseHandle DOAnchoredPosition(Rect& tweenObject, Vector3 resultValue, float time, float delay = 0.0f,
                                              bool unscaledTime = false,
                                              UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOSize(Rect& tweenObject, Vector2 resultValue, float time, float delay = 0.0f,
                                  bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    // The size toward its current value times resultValue.
    static TweenCaseHandle DOSizeScale(Rect& tweenObject, float resultValue, float time, float delay = 0.0f,
                                       bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOAnchoredPositionShake(Rect& tweenObject, float magnitude, float time, float delay = 0.0f,
                                                   bool unscaledTime = false,
                                                   UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOAnchoredPositionWithVerticalOffset(Rect& tweenObject, Vector2 resultValue,
                                                                Engine::AnimationCurve verticalOffset, float time,
                                                                float delay = 0.0f, bool unscaledTime = false,
                                                                UpdateMethod updateMethod = UpdateMethod::Update);
};

}  // namespace Kelvane
