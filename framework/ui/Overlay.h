#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/core/SimpleCallback.h"
#include "framework/ui/IOverlayPanel.h"

namespace Kelvane {

// The global full-screen transition layer (scene changes, waits). Start-up builds one on the
// initializer's object and binds it; the static operations act on the bound one.
//
// Show and Hide always end with their completion callback: when the overlay is already in
// the asked state, or there is no overlay, it runs at once, so flows waiting on a transition
// go on.
class Overlay {
public:
    static constexpr const char* TEMP_OVERLAY_NAME = "[TEMP OVERLAY]";
    // The layer UI objects live on ("UI").
    static constexpr int UI_LAYER = 5;
    static constexpr int TEMP_OVERLAY_SORTING_ORDER = 999;

    // Takes the first child of parentObject that carries a panel, or makes a dummy panel on
    // a new full-screen canvas child; then sets the panel up hidden.
    explicit Overlay(Engine::GameObject& parentObject);
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    static void Show(float duration, SimpleCallback onCompleted = {}, bool showLoadingAnimation = false);
    static void Hide(float duration, SimpleCallback onCompleted = {});
    // Stops the panel's running animation.
    static void Clear();

    static void Bind(std::unique_ptr<Overlay> overlay);
    static void Unbind();
    static void UnloadStatic();
    static Overlay* Instance() { return overlay.get(); }

    // The panel, or nullptr once its object is gone.
    IOverlayPanel* Panel() const { return panelComponent.Get() ? panel : nullptr; }
    Engine::GameObject* TempCanvasObject() const { return tempCanvasObject.Get(); }
    Engine::GameObject* ParentObject() const { return parentObject.Get(); }

private:
    static IOverlayPanel* BoundPanel();

    IOverlayPanel* panel = nullptr;
    Engine::Handle<Engine::Component> panelComponent;
    Engine::Handle<Engine::GameObject> tempCanvasObject;
    Engine::Handle<Engine::GameObject> parentObject;

    static std::unique_ptr<Overlay> overlay;
};

}  // namespace Kelvane
