/*
 * Draws one currency's balance and animates its panel through two tween handles: one for the
 * running fade or collapse, one for a pending delayed hide. Init must come first, since Redraw
 * does nothing without a currency. Show, ShowImmediately and Hide stop the running fade before
 * they act but leave a pending delayed hide alone; KillDisable cancels that one.
 */
#include "framework/economy/CurrencyUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "framework/economy/Currency.h"
#include "framework/economy/CurrencyUIHelper.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/UITweenCases.h"

namespace Kelvane {

void CurrencyUI::Init(Currency& value) {
    currency = &value;
    if (icon) icon->SetSprite(currency->Icon());
    Redraw();
}

void CurrencyUI::Redraw() {
    if (!currency) return;
    text->SetText(currency->AmountFormatted());
    // The size table starts at one character, hence the minus 1: "1.5K" has 4 characters, so index
    // 3 and a width of 268. An empty text gives -1, which the helper answers with its last entry.
    const Engine::Vector2 size = CurrencyUIHelper::GetPanelSize(static_cast<int>(text->GetText().size()) - 1);
    if (rectTransform) rectTransform->SetSizeDelta(size);
    if (layoutElement) {
        layoutElement->SetPreferredWidth(size.x);
        layoutElement->SetPreferredHeight(size.y);
    }
}

void CurrencyUI::Show() {
    KillFade();
    GetGameObject().SetActive(true);
    fadeTweenCase = UITweenCases::DOFade(*canvasGroup, 1.0f, FADE_DURATION);
    if (fadeTweenCase) fadeTweenCase->BindTo(*this);
}

void CurrencyUI::ShowImmediately() {
    KillFade();
    canvasGroup->SetAlpha(1.0f);
}

void CurrencyUI::Hide() {
    KillFade();
    fadeTweenCase = UITweenCases::DOFade(*canvasGroup, 0.0f, FADE_DURATION);
    if (!fadeTweenCase) return;
    fadeTweenCase->BindTo(*this)->OnComplete([this] {
        // The collapse takes over the fade's handle, so KillFade stops whichever of the two steps
        // is running.
        fadeTweenCase = UITweenCases::DOPreferredHeight(*layoutElement, 0.0f, FADE_DURATION);
        if (!fadeTweenCase) return;
        fadeTweenCase->BindTo(*this)->SetEasing(Ease::Type::QuadOut)->OnComplete([this] {
            GetGameObject().SetActive(false);
        });
    });
}

void CurrencyUI::DisableAfter(float seconds, SimpleCallback onDisable) {
    KillDisable();
    disableTweenCase = Tween::DelayedCall(*this, seconds, [this, onDisable = std::move(onDisable)] {
        Hide();
        // Runs as the fade begins, not when the panel is finally deactivated.
        if (onDisable) onDisable();
    });
}

void CurrencyUI::KillDisable() {
    if (TweenCase* pending = disableTweenCase.Get()) pending->Kill();
    disableTweenCase.Reset();
}

void CurrencyUI::KillFade() {
    if (TweenCase* running = fadeTweenCase.Get()) running->Kill();
    fadeTweenCase.Reset();
}

}  // namespace Kelvane
