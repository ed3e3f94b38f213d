/*
 * Sets or tweens a canvas group's alpha between 0 and 1. Show and Hide differ only in direction
 * and both go through Fade, which keeps its tween in fadeTweenCase so that the next call can stop
 * it.
 */
#include "framework/ui/UIFadeAnimation.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/CoreExtensions.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/tween/UITweenCases.h"

namespace Kelvane {

UIFadeAnimation::UIFadeAnimation(Engine::GameObject& element)
    : fadeCanvasGroup(CoreExtensions::GetOrSetComponent<Engine::CanvasGroup>(element)) {}

UIFadeAnimation::UIFadeAnimation(const Engine::Component& element) : UIFadeAnimation(element.GetGameObject()) {}

void UIFadeAnimation::Show(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    Fade(0.0f, 1.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Hide(float duration, float delay, bool immediately, SimpleCallback onCompleted) {
    Fade(1.0f, 0.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Fade(float from, float to, float duration, float delay, bool immediately,
                           SimpleCallback onCompleted) {
    Engine::CanvasGroup* group = fadeCanvasGroup.Get();
    // The callback runs even when the element is gone, so that a waiting caller can go on.
    if (!group) {
        Engine::Log::Error("[UIController]: The fade animation has no target: its element is gone.");
        if (onCompleted) onCompleted();
        return;
    }
    // Needed before the immediate branch too, or a running fade would overwrite the alpha set
    // there.
    TweenExtensions::KillActive(fadeTweenCase);
    if (immediately) {
        group->SetAlpha(to);
        if (onCompleted) onCompleted();
        return;
    }
    // The start value applies at once, even when a delay follows: a Hide called at alpha 0.4 jumps
    // to 1 and fades from there.
    group->SetAlpha(from);
    fadeTweenCase = UITweenCases::DOFade(*group, to, duration, delay, true, UpdateMethod::Update);
    if (onCompleted) fadeTweenCase->OnComplete(std::move(onCompleted));
}

}  // namespace Kelvane
