/*
 * Keeps a page's displayed flag, canvas and child elements in step, with SetCanvasState as the
 * common path for EnableCanvas and DisableCanvas.
 */
#include "framework/ui/UIPage.h"

#include "engine/core/GameObject.h"

namespace Kelvane {

void UIPage::Unload() {
    isPageDisplayed = false;
    localPageClosedCallback = nullptr;
    if (Engine::Canvas* pageCanvas = canvas.Get()) pageCanvas->SetEnabled(false);
}

// Must run before PreparePage, which can only switch off a canvas already found here.
void UIPage::CacheComponents() {
    defaultName = GetGameObject().Name();
    canvas = GetComponent<Engine::Canvas>();
    graphicRaycaster = GetComponent<Engine::GraphicRaycaster>();
}

void UIPage::PreparePage() {
    isPageDisplayed = false;
    if (Engine::Canvas* pageCanvas = canvas.Get()) pageCanvas->SetEnabled(false);
    pageElements.clear();
    // A destroyed component, or one without the interface, casts to null and is left out.
    for (const Engine::Handle<Engine::Component>& handle : registeredElements)
        if (auto* element = dynamic_cast<IUIPageElement*>(handle.Get())) pageElements.push_back({handle, element});
    for (const PageElement& entry : pageElements) entry.element->Init(*this);
}

void UIPage::EnableCanvas() { SetCanvasState(true); }

void UIPage::DisableCanvas() { SetCanvasState(false); }

void UIPage::SetCanvasState(bool state) {
    // The flag changes before the elements are told, so one that asks the page sees the new state.
    isPageDisplayed = state;
    if (Engine::Canvas* pageCanvas = canvas.Get()) pageCanvas->SetEnabled(state);
    for (const PageElement& entry : pageElements)
        if (entry.component.Get()) entry.element->OnPageStateChanged(state);
}

}  // namespace Kelvane
