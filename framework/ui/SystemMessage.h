#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/tween/TweenHandle.h"

namespace Kelvane {

// The always-present layer for messages of the framework's services: a toast that shows a
// short text for a while and fades out, and a blocking loading panel with a spinning icon and
// a status text (an advert or a purchase in progress). The static operations act on the one
// initialised instance. A new toast replaces the old one; toasts are ignored while the
// loading panel is up. Everything runs on unscaled time, so it works while the game is paused.
class SystemMessage final : public Engine::Component {
public:
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float CLICK_FADE_DURATION = 0.3f;
    // Degrees per second, clockwise.
    static constexpr float LOADING_ICON_SPEED = 50.0f;

    Engine::Handle<Engine::RectTransform> messagePanelRectTransform;
    Engine::Handle<Engine::Text> messageText;
    Engine::Handle<Engine::GameObject> loadingPanelObject;
    Engine::Handle<Engine::Text> loadingStatusText;
    Engine::Handle<Engine::RectTransform> loadingIconRectTransform;

    // Registers this layer unless one is registered already; hides both panels.
    void Init();

    // Shows the toast for `duration` seconds, then fades it out.
    static void ShowMessage(std::string_view message, float duration);
    static void ShowLoadingPanel();
    // Sets the loading panel's status text, shown or not.
    static void ChangeLoadingMessage(std::string_view message);
    static void HideLoadingPanel();

    // A click on the toast's text fades it out early.
    void OnPanelClick();

    static SystemMessage* Instance() { return floatingMessage.Get(); }
    bool IsLoadingActive() const { return isLoadingActive; }
    // The group that fades the toast; it sits on the toast panel, so the fade never touches
    // the loading panel.
    Engine::CanvasGroup* MessagePanelCanvasGroup() const { return messagePanelCanvasGroup.Get(); }

    // Forgets the registered layer (tests).
    static void UnloadStatic();

protected:
    void Update() override;

private:
    void FadeOut(float duration);
    void SetToastActive(bool active);
    void SetLoadingPanelActive(bool active);

    TweenCaseHandle animationTweenCase;
    Engine::Handle<Engine::CanvasGroup> messagePanelCanvasGroup;
    bool isLoadingActive = false;

    static Engine::Handle<SystemMessage> floatingMessage;
};

}  // namespace Kelvane
