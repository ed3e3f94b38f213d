/*
 * Runs a toast and a loading panel through one registered layer. Init must come first, since the
 * message and loading calls look the layer up in a static handle. A toast passes through a wait
 * tween and then a fade tween; both are kept in animationTweenCase, so killing that one case stops
 * whichever stage is running. isLoadingActive holds toasts back and drives the icon in Update.
 */
#include "framework/ui/SystemMessage.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/CoreExtensions.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/tween/UITweenCases.h"
#include "framework/ui/UIExtensions.h"
#include "framework/ui/UIUtils.h"

namespace Kelvane {

Engine::Handle<SystemMessage> SystemMessage::floatingMessage;

void SystemMessage::Init() {
    // A second layer leaves here before any set-up, so its panels and click handling stay as they
    // were.
    if (floatingMessage) return;
    floatingMessage = this;
    if (Engine::CanvasScaler* scaler = GetComponent<Engine::CanvasScaler>()) UIUtils::MatchSize(*scaler);
    if (Engine::RectTransform* panel = messagePanelRectTransform.Get())
        messagePanelCanvasGroup = CoreExtensions::GetOrSetComponent<Engine::CanvasGroup>(panel->GetGameObject());
    if (Engine::Text* text = messageText.Get())
        UIExtensions::AddEvent(*text, Engine::EventTriggerType::PointerClick,
                               [this](Engine::PointerEventData&) { OnPanelClick(); });
    SetLoadingPanelActive(false);
    SetToastActive(false);
}

void SystemMessage::ShowMessage(std::string_view message, float duration) {
    SystemMessage* layer = floatingMessage.Get();
    // Without a layer the text still reaches the log.
    if (!layer) {
        Engine::Log::Info("[System Message]: " + std::string(message));
        Engine::Log::Error("[System Message]: ShowMessage() method has called, but module isn't initialized!");
        return;
    }
    if (layer->isLoadingActive) return;
    // An older wait would cut the new toast short: with a 3 s toast shown at 0 s and another at 2
    // s, the first wait would start fading the second after only 1 s.
    TweenExtensions::KillActive(layer->animationTweenCase);

    if (Engine::Text* text = layer->messageText.Get()) text->SetText(message);
    layer->SetToastActive(true);
    // An earlier fade may have left the group at or near alpha 0, and activating the panel does
    // not restore it.
    if (Engine::CanvasGroup* group = layer->messagePanelCanvasGroup.Get()) group->SetAlpha(1.0f);

    // A zero wait starts the fade inside DelayedCall, which then returns no case: keep the fade.
    const TweenCaseHandle wait = Tween::DelayedCall(
        *layer, duration, [layer] { layer->FadeOut(FADE_DURATION); }, true, UpdateMethod::Update);
    if (wait) layer->animationTweenCase = wait;
}

void SystemMessage::ShowLoadingPanel() {
    SystemMessage* layer = floatingMessage.Get();
    if (!layer || layer->isLoadingActive) return;
    TweenExtensions::KillActive(layer->animationTweenCase);
    layer->SetToastActive(false);
    layer->isLoadingActive = true;
    layer->SetLoadingPanelActive(true);
}

void SystemMessage::ChangeLoadingMessage(std::string_view message) {
    const SystemMessage* layer = floatingMessage.Get();
    if (!layer) return;
    if (Engine::Text* text = layer->loadingStatusText.Get()) text->SetText(message);
}

void SystemMessage::HideLoadingPanel() {
    SystemMessage* layer = floatingMessage.Get();
    if (!layer) return;
    layer->isLoadingActive = false;
    layer->SetLoadingPanelActive(false);
}

void SystemMessage::OnPanelClick() {
    // The click may come during the wait or during a fade; either is replaced by the shorter fade.
    TweenExtensions::KillActive(animationTweenCase);
    FadeOut(CLICK_FADE_DURATION);
}

void SystemMessage::UnloadStatic() { floatingMessage.Reset(); }

void SystemMessage::Update() {
    if (!isLoadingActive) return;
    // A 0.02 s frame turns the icon by -1 degree, so a full turn takes 7.2 s at any frame rate.
    if (Engine::RectTransform* icon = loadingIconRectTransform.Get())
        icon->Rotate(Engine::Vector3(0.0f, 0.0f, -LOADING_ICON_SPEED * Engine::Time::UnscaledDeltaTime()));
}

void SystemMessage::FadeOut(float duration) {
    Engine::CanvasGroup* group = messagePanelCanvasGroup.Get();
    // With no group to fade, the toast disappears at once instead of staying up.
    if (!group) {
        SetToastActive(false);
        return;
    }
    animationTweenCase = UITweenCases::DOFade(*group, 0.0f, duration, 0.0f, true, UpdateMethod::Update);
    animationTweenCase->SetEasing(Ease::Type::CircOut);
    // The lambda holds a raw this, so the layer must still exist when it runs.
    animationTweenCase->OnComplete([this] { SetToastActive(false); });
    animationTweenCase->BindTo(*this);
}

void SystemMessage::SetToastActive(bool active) {
    if (Engine::RectTransform* panel = messagePanelRectTransform.Get()) panel->GetGameObject().SetActive(active);
}

void SystemMessage::SetLoadingPanelActive(bool active) {
    if (Engine::GameObject* panel = loadingPanelObject.Get()) panel->SetActive(active);
}

}  // namespace Kelvane
