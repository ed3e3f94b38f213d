/*
 * Finds or builds the panel that covers the screen and drives it through static calls on the one
 * bound overlay. Show turns the canvas on before the animation starts, and Hide turns it off only
 * when the animation has ended, so IsActive stays true throughout a hide.
 */
#include "framework/ui/Overlay.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/DummyOverlayPanel.h"

namespace Kelvane {

std::unique_ptr<Overlay> Overlay::overlay;

Overlay::Overlay(Engine::GameObject& parent) : parentObject(&parent) {
    const Engine::Transform& node = parent.GetTransform();
    // The loop stops at the first panel found, so child order decides between several.
    for (int i = 0; i < node.ChildCount() && !panel; ++i) {
        Engine::GameObject& child = node.GetChild(i)->GetGameObject();
        if (auto* found = child.GetComponent<IOverlayPanel>()) {
            panel = found;
            // The interface pointer cannot tell when its object is destroyed; the component handle
            // can, and Panel() checks it.
            panelComponent = dynamic_cast<Engine::Component*>(found);
        }
    }
    if (!panel) {
        Engine::GameObject* object =
            Engine::GameObject::Create<Engine::RectTransform>(TEMP_OVERLAY_NAME, &parent.GetTransform());
        object->SetLayer(UI_LAYER);
        static_cast<Engine::RectTransform&>(object->GetTransform()).FillParent();
        // The canvas goes on before the panel, whose Awake looks for it on the same object.
        auto* canvas = object->AddComponent<Engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(TEMP_OVERLAY_SORTING_ORDER);
        object->AddComponent<Engine::GraphicRaycaster>();
        auto* dummy = object->AddComponent<DummyOverlayPanel>();
        panel = dummy;
        panelComponent = dummy;
        tempCanvasObject = object;
    }
    panel->Init();
    // IsActive must read false here, or the first Show would complete at once without covering
    // anything.
    panel->SetState(false);
    panel->SetLoadingState(false);
}

IOverlayPanel* Overlay::BoundPanel() { return overlay ? overlay->Panel() : nullptr; }

void Overlay::Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation) {
    IOverlayPanel* shown = BoundPanel();
    if (!shown || shown->IsActive()) {
        if (onCompleted) onCompleted();
        return;
    }
    shown->SetState(true);
    shown->Show(duration, std::move(onCompleted));
    if (showLoadingAnimation) shown->SetLoadingState(true);
}

void Overlay::Hide(float duration, SimpleCallback onCompleted) {
    IOverlayPanel* shown = BoundPanel();
    if (!shown || !shown->IsActive()) {
        if (onCompleted) onCompleted();
        return;
    }
    // The overlay may be unbound or the panel destroyed before the animation ends, so the callback
    // keeps its own handle and touches the panel only while that is alive.
    const Engine::Handle<Engine::Component> owner = overlay->panelComponent;
    shown->Hide(duration, [owner, shown, onCompleted = std::move(onCompleted)] {
        if (owner.Get()) {
            shown->SetState(false);
            shown->SetLoadingState(false);
        }
        // Runs after the canvas is off, so a callback that calls Show finds the panel inactive.
        if (onCompleted) onCompleted();
    });
}

void Overlay::Clear() {
    if (IOverlayPanel* shown = BoundPanel()) shown->Clear();
}

// Replaces and deletes any overlay bound before.
void Overlay::Bind(std::unique_ptr<Overlay> instance) { overlay = std::move(instance); }

void Overlay::Unbind() { overlay.reset(); }

void Overlay::UnloadStatic() { overlay.reset(); }

}  // namespace Kelvane
