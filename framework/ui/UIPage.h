#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/core/SimpleCallback.h"
#include "framework/ui/IUIPageElement.h"

namespace Kelvane {

// A screen of the game, on its own canvas under the main canvas. The UIController shows and
// hides it; the page animates itself and reports back: PlayShowAnimation must end, at once or
// when its animation finishes, with UIController::OnPageOpened(*this), and PlayHideAnimation
// with UIController::OnPageClosed(*this).
class UIPage : public Engine::Component {
public:
    // The page's child elements that follow its state (components implementing
    // IUIPageElement), set when the page is built.
    std::vector<Engine::Handle<Engine::Component>> registeredElements;

    // One-time set-up by the page, after the controller has prepared it.
    virtual void Init() = 0;
    virtual void PlayShowAnimation() = 0;
    virtual void PlayHideAnimation() = 0;
    // Hides at once: no animation, no callbacks.
    virtual void Unload();

    // Remembers the object's name, its canvas and its raycaster.
    void CacheComponents();
    // Hidden with its canvas off; each element set up with Init(page), in order.
    void PreparePage();
    // Displayed with its canvas on; each element told the page is shown.
    void EnableCanvas();
    // Not displayed, canvas off; each element told the page is hidden.
    void DisableCanvas();
    void MarkAsCached() { isCached = true; }

    bool IsPageDisplayed() const { return isPageDisplayed; }
    Engine::Canvas* Canvas() const { return canvas.Get(); }
    Engine::GraphicRaycaster* GraphicRaycaster() const { return graphicRaycaster.Get(); }
    const std::string& DefaultName() const { return defaultName; }
    bool IsCached() const { return isCached; }

private:
    friend class UIController;

    // An element as found by PreparePage; `element` is valid while `component` is alive.
    struct PageElement {
        Engine::Handle<Engine::Component> component;
        IUIPageElement* element;
    };

    void SetCanvasState(bool state);

    bool isPageDisplayed = false;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::GraphicRaycaster> graphicRaycaster;
    std::string defaultName;
    std::vector<PageElement> pageElements;
    bool isCached = false;
    // The completion callback of this page's hide in progress. One slot per page: hides of
    // different pages that overlap each keep their own callback.
    SimpleCallback localPageClosedCallback;
};

}  // namespace Kelvane
