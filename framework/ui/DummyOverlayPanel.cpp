/*
 * Builds a full-screen image in code and fades its alpha for Show and Hide. Both go through Fade,
 * which keeps a single tween in fadeTweenCase; Init has to run first, since it creates the image
 * they animate.
 */
#include "framework/ui/DummyOverlayPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/GraphicTweenCases.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Kelvane {

// Each call adds another image child, so this is meant to run once per panel.
void DummyOverlayPanel::Init() {
    Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>(IMAGE_NAME, &GetTransform());
    static_cast<Engine::RectTransform&>(object->GetTransform()).FillParent();
    Engine::Image* overlayImage = object->AddComponent<Engine::Image>();
    overlayImage->SetColor(Engine::Color::Clear());
    // The image takes raycasts even at alpha 0, so input is blocked from the start of a fade.
    overlayImage->SetRaycastTarget(true);
    image = overlayImage;
}

void DummyOverlayPanel::Clear() { TweenExtensions::KillActive(fadeTweenCase); }

void DummyOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Fade(1.0f, duration, std::move(onCompleted));
}

void DummyOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Fade(0.0f, duration, std::move(onCompleted));
}

void DummyOverlayPanel::Fade(float alpha, float duration, SimpleCallback onCompleted) {
    Engine::Image* overlayImage = image.Get();
    // With no image to fade, the callback still runs, so a waiting flow goes on.
    if (!overlayImage) {
        if (onCompleted) onCompleted();
        return;
    }
    // Two live fades would both write the image's alpha.
    TweenExtensions::KillActive(fadeTweenCase);
    fadeTweenCase = GraphicTweenCases::DOFade(*overlayImage, alpha, duration, 0.0f, true);
    if (onCompleted) fadeTweenCase->OnComplete(std::move(onCompleted));
}

}  // namespace Kelvane
