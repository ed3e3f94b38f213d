#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "framework/tween/TweenHandle.h"
#include "framework/ui/BaseOverlayPanel.h"
#include "framework/ui/Gradient.h"

namespace Kelvane {

// An authored overlay that sweeps a tall band over the screen from top to bottom. The band is
// drawn from the gradient (bottom of the band = time 0) and is sized so that its opaque part
// (the alpha keys at 1) covers the screen exactly when the band sits at `center`.
class SwapOverlayPanel final : public BaseOverlayPanel {
public:
    // The band; its rectangle is sized and placed by Init.
    Engine::Handle<Engine::RawImage> image;
    Gradient gradient;
    // The main canvas scaler, whose reference resolution the band is fitted to (the UI
    // controller's when not set).
    Engine::Handle<Engine::CanvasScaler> scaler;

    void Init() override;
    void Clear() override;
    // Moves the band down from above the screen to `center`.
    void Show(float duration, SimpleCallback onCompleted) override;
    // Moves the band on down from `center` to below the screen.
    void Hide(float duration, SimpleCallback onCompleted) override;

    Engine::Vector2 Size() const { return size; }
    Engine::Vector2 Center() const { return center; }

private:
    static constexpr int TEXTURE_HEIGHT = 100;
    // Extra width so that the band's edges never show.
    static constexpr float WIDTH_MARGIN = 10.0f;

    void Move(Engine::Vector2 from, Engine::Vector2 to, float duration, SimpleCallback onCompleted);

    Engine::Vector2 size{0.0f};
    Engine::Vector2 center{0.0f};
    TweenCaseHandle tweenCase;
};

}  // namespace Kelvane
