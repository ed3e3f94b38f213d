#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/tween/TweenHandle.h"
#include "framework/ui/BaseOverlayPanel.h"

namespace Kelvane {

// The overlay made in code when none is authored: a black full-screen image that fades in
// and out and blocks input while shown.
class DummyOverlayPanel final : public BaseOverlayPanel {
public:
    static constexpr const char* IMAGE_NAME = "Overlay Image";

    // Creates the transparent image over the whole screen.
    void Init() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;

    Engine::Image* OverlayImage() const { return image.Get(); }

private:
    void Fade(float alpha, float duration, SimpleCallback onCompleted);

    Engine::Handle<Engine::Image> image;
    TweenCaseHandle fadeTweenCase;
};

}  // namespace Kelvane
