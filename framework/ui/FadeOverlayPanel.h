#pragma once

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TweenHandle.h"
#include "framework/ui/BaseOverlayPanel.h"

namespace Kelvane {

// An authored overlay that fades its whole canvas in and out.
class FadeOverlayPanel final : public BaseOverlayPanel {
public:
    Ease::Type showEasingType = Ease::Type::Linear;
    Ease::Type hideEasingType = Ease::Type::Linear;

    // Adds the canvas group that fades, at alpha 0.
    void Init() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;

private:
    void Fade(float alpha, float duration, Ease::Type easing, SimpleCallback onCompleted);

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    TweenCaseHandle tweenCase;
};

}  // namespace Kelvane
