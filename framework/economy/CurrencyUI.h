#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/TweenHandle.h"

namespace Kelvane {

class Currency;

// One panel of the multi-currency stack: a currency's icon and balance, sized by the length
// of the text, fading in and out and collapsing its row when hidden.
class CurrencyUI final : public Engine::Component {
public:
    static constexpr float FADE_DURATION = 0.3f;

    Engine::Handle<Engine::Text> text;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Handle<Engine::LayoutElement> layoutElement;

    void Init(Currency& currency);
    // Writes the formatted balance and sizes the panel (and its layout row) to it.
    void Redraw();
    // Activates the panel and fades it in.
    void Show();
    void ShowImmediately();
    // Fades out, collapses the row, then deactivates the object.
    void Hide();
    // Hides after `seconds`, then calls `onDisable` (may be empty).
    void DisableAfter(float seconds, SimpleCallback onDisable);
    void KillDisable();

    Currency* GetCurrency() const { return currency; }

private:
    void KillFade();

    TweenCaseHandle fadeTweenCase;
    TweenCaseHandle disableTweenCase;
    Currency* currency = nullptr;
};

}  // namespace Kelvane
