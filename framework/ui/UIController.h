#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/SimpleCallback.h"
#include "framework/ui/CachedPages.h"
#include "framework/ui/ICurrencyCloud.h"
#include "framework/ui/IPopupWindow.h"
#include "framework/ui/NotchSaveArea.h"
#include "framework/ui/UIPage.h"

namespace Kelvane {

// The page controller, a component on the main canvas. It registers the pages placed under
// it (and builds cached pages on demand), and shows, hides and finds them by page type. A
// show or hide is animated by the page, which reports its end (OnPageOpened, OnPageClosed);
// only then does the controller finish the transition. Pop-up pages are tracked while open,
// and pausing pop-ups stop the game clock.
class UIController final : public Engine::Component {
public:
    using PageCallback = std::function<void(UIPage* page, std::type_index pageType)>;
    using PopupWindowCallback = std::function<void(IPopupWindow* popupWindow, bool state)>;

    std::unique_ptr<ICurrencyCloud> currencyCloud;
    NotchSaveArea notchSaveArea;
    CachedPages cachedPages;
    bool usePausePopups = true;

    // Registers the pages placed under this object; called once, before InitPages.
    void Init();
    // Computes the scale factor, sets up the safe area and the currency effect, then prepares
    // and initialises every registered page.
    void InitPages();

    template <class T>
    static void ShowPage() {
        ShowPage(typeid(T));
    }
    static void ShowPage(const std::type_info& pageType);
    static void ShowPage(UIPage* page);
    // onPageClosed runs once the page has finished hiding, or at once when there is nothing
    // to hide.
    template <class T>
    static void HidePage(SimpleCallback onPageClosed = {}) {
        HidePage(typeid(T), std::move(onPageClosed));
    }
    static void HidePage(const std::type_info& pageType, SimpleCallback onPageClosed = {});
    static void HidePage(UIPage* page, SimpleCallback onPageClosed = {});
    // The page of that type, building a cached one if needed; nullptr when there is none.
    template <class T>
    static T* GetPage() {
        return static_cast<T*>(GetPage(typeid(T)));
    }
    static UIPage* GetPage(const std::type_info& pageType);
    template <class T>
    static bool HasPage() {
        return HasPage(typeid(T));
    }
    static bool HasPage(const std::type_info& pageType);

    static void OnPageOpened(UIPage& page);
    static void OnPageClosed(UIPage& page);
    // Hides every displayed page at once: no animation, no callbacks.
    static void ResetPages();

    static bool IsPopupOpened();
    static bool IsPausePopupOpened();
    static bool IsTablet();
    static Engine::Canvas* MainCanvas() { return mainCanvas.Get(); }
    static Engine::CanvasScaler* CanvasScaler() { return canvasScaler.Get(); }
    static float ScaleFactor() { return scaleFactor; }

    const std::vector<Engine::Handle<UIPage>>& Pages() const { return pages; }
    const std::unordered_map<std::type_index, Engine::Handle<UIPage>>& PagesLink() const { return pagesLink; }
    const std::vector<Engine::Handle<UIPage>>& PausePopups() const { return pausePopups; }

    static Engine::Event<UIPage*, std::type_index> PageOpened;
    static Engine::Event<UIPage*, std::type_index> PageClosed;
    static Engine::Event<IPopupWindow*, bool> PopupOpened;
    static Engine::Event<IPopupWindow*, bool> PopupClosed;

    // Back to the state before Init (tests): no controller, no listeners.
    static void UnloadStatic();

protected:
    void OnDestroy() override;

private:
    friend class CachedPages;

    static UIController* Instance();
    // The controller, or nullptr after logging that there is none.
    static UIController* RequireInstance();
    UIPage* FindPage(const std::type_info& pageType) const;
    void Register(UIPage& page);
    void Unregister(UIPage& page);
    static void Show(UIPage& page);
    static void Hide(UIPage& page, SimpleCallback onPageClosed);
    static bool Contains(const std::vector<Engine::Handle<UIPage>>& list, const UIPage& page);
    static bool AnyAlive(const std::vector<Engine::Handle<UIPage>>& list);

    std::vector<Engine::Handle<UIPage>> pages;
    std::unordered_map<std::type_index, Engine::Handle<UIPage>> pagesLink;
    std::vector<Engine::Handle<UIPage>> popupWindows;
    std::vector<Engine::Handle<UIPage>> pausePopups;
    bool isTablet = false;

    static Engine::Handle<UIController> uiController;
    static Engine::Handle<Engine::Canvas> mainCanvas;
    static Engine::Handle<Engine::CanvasScaler> canvasScaler;
    static float scaleFactor;
    static Engine::Handle<Engine::Camera> mainCamera;
};

}  // namespace Kelvane
