/*
 * Scales a UI element between zero and full size through an overshoot, with Show and Hide both
 * reduced to one call of Pop. Pop stops the running tween, then either writes the end scale at
 * once or starts a two-phase push tween and keeps its handle for the next call or for Unload. The
 * target is held through a handle and looked up on each call, so an element that is gone is met
 * with a null check.
 */
#include "framework/ui/UIScaleAnimation.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TransformTweenCases.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Kelvane {
namespace {

// The share of the duration spent growing toward the overshoot when showing; hiding swaps
// the shares.
constexpr float SHOW_FIRST_SHARE = 0.64f;

}  // namespace

UIScaleAnimation::UIScaleAnimation(Engine::Transform& node) : transform(&node) {}

UIScaleAnimation::UIScaleAnimation(Engine::GameObject& element) : UIScaleAnimation(element.GetTransform()) {}

UIScaleAnimation::UIScaleAnimation(const Engine::Component& element) : UIScaleAnimation(element.GetTransform()) {}

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    // A delayed show needs the zero now, or the element would stay at its old size until the delay
    // has passed.
    if (Engine::Transform* node = transform.Get(); node && !immediately) node->SetLocalScale(Engine::Vector3(0.0f));
    Pop(scaleMultiplier, 1.0f, SHOW_FIRST_SHARE, duration, delay, immediately, std::move(onCompleted));
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            SimpleCallback onCompleted) {
    // The shares are 0.36 and 0.64 here: with a duration of 0.5, hiding grows for 0.18 and shrinks
    // for 0.32, while Show grows for 0.32 and settles for 0.18.
    Pop(scaleMultiplier, 0.0f, 1.0f - SHOW_FIRST_SHARE, duration, delay, immediately, std::move(onCompleted));
}

void UIScaleAnimation::Unload() { TweenExtensions::KillActive(scaleTweenCase); }

void UIScaleAnimation::Pop(float scaleMultiplier, float endScale, float firstShare, float duration, float delay,
                           bool immediately, SimpleCallback onCompleted) {
    Engine::Transform* node = transform.Get();
    if (!node) {
        Engine::Log::Error("[UIController]: The scale animation has no target: its element is gone.");
        // The callback still runs without a target, so a caller that waits for it is not left
        // hanging.
        if (onCompleted) onCompleted();
        return;
    }
    // This comes before the immediate branch too, since a tween left running would overwrite the
    // scale set there.
    TweenExtensions::KillActive(scaleTweenCase);
    if (immediately) {
        node->SetLocalScale(Engine::Vector3(endScale));
        if (onCompleted) onCompleted();
        return;
    }
    scaleTweenCase = TransformTweenCases::DOPushScale(
        *node, Engine::Vector3(scaleMultiplier), Engine::Vector3(endScale), firstShare * duration,
        (1.0f - firstShare) * duration, Ease::Type::CubicOut, Ease::Type::CubicIn, delay, false, UpdateMethod::Update);
    if (onCompleted) scaleTweenCase->OnComplete(std::move(onCompleted));
}

}  // namespace Kelvane
