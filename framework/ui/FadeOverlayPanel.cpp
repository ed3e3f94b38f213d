/*
 * Fades a whole authored overlay through the alpha of one canvas group. Show and Hide differ only
 * in target alpha and easing; Fade does the work and keeps the running tween in tweenCase, so that
 * Clear or the next fade can stop it.
 */
#include "framework/ui/FadeOverlayPanel.h"

#include <utility>

#include "framework/core/CoreExtensions.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/tween/UITweenCases.h"

namespace Kelvane {

void FadeOverlayPanel::Init() {
    // An authored group is reused, and its alpha is overwritten with 0 so that the first Show
    // starts from transparent.
    Engine::CanvasGroup* group = CoreExtensions::GetOrSetComponent<Engine::CanvasGroup>(GetGameObject());
    group->SetAlpha(0.0f);
    canvasGroup = group;
}

void FadeOverlayPanel::Clear() { TweenExtensions::KillActive(tweenCase); }

void FadeOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Fade(1.0f, duration, showEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Fade(0.0f, duration, hideEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Fade(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted) {
    Engine::CanvasGroup* group = canvasGroup.Get();
    // Before Init, or once the group is gone, the callback runs at once without a fade.
    if (!group) {
        if (onCompleted) onCompleted();
        return;
    }
    TweenExtensions::KillActive(tweenCase);
    tweenCase = UITweenCases::DOFade(*group, alpha, duration, 0.0f, true);
    tweenCase->SetEasing(easing);
    if (onCompleted) tweenCase->OnComplete(std::move(onCompleted));
}

}  // namespace Kelvane
