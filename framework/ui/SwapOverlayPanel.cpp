/*
 * Covers the screen by sliding a gradient-textured band. Init works out the band's size and its
 * covering position and paints the texture; Show and Hide then move the band between positions
 * derived from these two values, through Move. The measurements are taken once, so a later change
 * of screen size does not alter the band until Init runs again.
 */
#include "framework/ui/SwapOverlayPanel.h"

#include <memory>
#include <utility>

#include "engine/render/ColorMath.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/tween/RectTransformTweenCases.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"

namespace Kelvane {

void SwapOverlayPanel::Init() {
    Engine::RawImage* band = image.Get();
    // Without a band there is nothing to size, and Move likewise just runs the callback.
    if (!band) return;
    // The panel's own scaler comes first, then the controller's; the built-in reference size
    // serves when neither exists.
    const Engine::CanvasScaler* reference = scaler.Get() ? scaler.Get() : UIController::CanvasScaler();
    const Engine::Vector2 resolution =
        reference ? reference->ReferenceResolution()
                  : Engine::Vector2(Engine::CanvasScaler::kReferenceWidth, Engine::CanvasScaler::kReferenceHeight);
    const float pixelWidth = static_cast<float>(Engine::Screen::Width());
    const float pixelHeight = static_cast<float>(Engine::Screen::Height());
    float width = resolution.x;
    float height = resolution.y;
    // Tablets keep the reference height and derive the width; other screens keep the width. A 1080
    // wide reference on a 1080 by 2400 phone screen gives a height of 2400.
    if (UIController::IsTablet())
        width = height * pixelWidth / pixelHeight;
    else
        height = width * pixelHeight / pixelWidth;

    // The opaque part of the gradient: from its first alpha key at 1 to its last.
    float opaqueStart = 0.0f;
    // With no alpha key at exactly 1, the range stays 0 to 1 and the band is as high as the
    // screen.
    float opaqueEnd = 1.0f;
    bool found = false;
    for (const Gradient::AlphaKey& key : gradient.alphaKeys) {
        if (key.alpha != 1.0f) continue;
        if (!found) opaqueStart = key.time;
        opaqueEnd = key.time;
        found = true;
    }
    // The opaque share must be as high as the screen: keys at 0.2 and 0.8 with a height of 2400
    // give a band of 2400 / 0.6 = 4000.
    size = Engine::Vector2(width + WIDTH_MARGIN, height / (opaqueEnd - opaqueStart));
    center = Engine::Vector2(0.0f, ((opaqueStart + opaqueEnd) * 0.5f - 0.5f) * size.y);

    Engine::RectTransform& rect = band->GetRectTransform();
    rect.SetSizeDelta(size);
    // Parks the band where Show starts.
    rect.SetAnchoredPosition(Engine::Vector2(0.0f, size.y));

    // One pixel of width is enough, as the colour varies only with height. Clamping keeps
    // filtering from mixing the top and bottom rows at the edges.
    auto texture = std::make_shared<Engine::Texture>(1, TEXTURE_HEIGHT);
    texture->SetWrap(Engine::TextureWrapMode::Clamp);
    // Dividing by 99, not 100, makes the last row sample time 1 exactly.
    for (int j = 0; j < TEXTURE_HEIGHT; ++j)
        texture->SetPixel(0, j, Engine::ToColor32(gradient.Evaluate(static_cast<float>(j) / (TEXTURE_HEIGHT - 1))));
    band->SetTexture(std::move(texture));
}

void SwapOverlayPanel::Clear() { TweenExtensions::KillActive(tweenCase); }

void SwapOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Move(Engine::Vector2(0.0f, size.y), center, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Move(center, Engine::Vector2(0.0f, -size.y), duration, std::move(onCompleted));
}

void SwapOverlayPanel::Move(Engine::Vector2 from, Engine::Vector2 to, float duration, SimpleCallback onCompleted) {
    Engine::RawImage* band = image.Get();
    if (!band) {
        if (onCompleted) onCompleted();
        return;
    }
    // The old move is stopped before the position is set, so it cannot go on pulling the band
    // elsewhere. The band always jumps to `from`, even when a move was cut short.
    TweenExtensions::KillActive(tweenCase);
    Engine::RectTransform& rect = band->GetRectTransform();
    rect.SetAnchoredPosition(from);
    tweenCase = RectTransformTweenCases::DOAnchoredPosition(rect, to, duration, 0.0f, true);
    if (onCompleted) tweenCase->OnComplete(std::move(onCompleted));
}

}  // namespace Kelvane
