/*
 * Keeps pages in a map by exact type and in a list, and sends show and hide requests through Show
 * and Hide. Those two only start a transition; the page later calls OnPageOpened or OnPageClosed,
 * where events are raised, pop-ups tracked, the clock stopped or restarted and the close callback
 * run. Init must precede InitPages, which works on the pages and scaler that Init found. The
 * controller handle and the events are static, so UnloadStatic has to clear them, while the page
 * lists belong to the instance.
 */
#include "framework/ui/UIController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Screen.h"
#include "framework/core/TypeName.h"
#include "framework/ui/IPausePopup.h"
#include "framework/ui/UIUtils.h"

namespace Kelvane {

Engine::Handle<UIController> UIController::uiController;
Engine::Handle<Engine::Canvas> UIController::mainCanvas;
Engine::Handle<Engine::CanvasScaler> UIController::canvasScaler;
float UIController::scaleFactor = 1.0f;
Engine::Handle<Engine::Camera> UIController::mainCamera;
Engine::Event<UIPage*, std::type_index> UIController::PageOpened;
Engine::Event<UIPage*, std::type_index> UIController::PageClosed;
Engine::Event<IPopupWindow*, bool> UIController::PopupOpened;
Engine::Event<IPopupWindow*, bool> UIController::PopupClosed;

namespace {

// Callbacks are optional, so an empty one is skipped.
void RunCallback(const SimpleCallback& callback) {
    if (callback) callback();
}

void LogNullPage() { Engine::Log::Error("[UIController]: Provided page reference cannot be null!"); }

}  // namespace

void UIController::Init() {
    uiController = this;
    mainCanvas = GetComponent<Engine::Canvas>();
    canvasScaler = GetComponent<Engine::CanvasScaler>();
    mainCamera = Engine::Camera::Main();

    isTablet = UIUtils::IsWideScreen();
    if (Engine::CanvasScaler* scaler = canvasScaler.Get()) scaler->SetMatchWidthOrHeight(isTablet ? 1.0f : 0.0f);

    // Leftover entries would make the pages found below look like duplicates.
    popupWindows.clear();
    pausePopups.clear();
    pages.clear();
    pagesLink.clear();

    const Engine::Transform& node = GetTransform();
    // Only direct children are examined; a page nested deeper is not registered here.
    for (int i = 0; i < node.ChildCount(); ++i) {
        UIPage* page = node.GetChild(i)->GetGameObject().GetComponent<UIPage>();
        if (!page) continue;
        page->CacheComponents();
        // typeid of the object gives its most derived type. The first page of a type in child
        // order wins; a later one is logged and left out of the lists, so InitPages does not set
        // it up.
        if (pagesLink.contains(typeid(*page))) {
            Engine::Log::Error("[UI Controller] Page " + TypeName::Of(typeid(*page)) +
                               " is already added to the UIController. Please remove the duplicate object to resolve "
                               "this issue.");
            continue;
        }
        Register(*page);
    }
    cachedPages.Init(*this);
}

void UIController::InitPages() {
    const Engine::CanvasScaler* scaler = canvasScaler.Get();
    const Engine::Vector2 reference =
        scaler ? scaler->ReferenceResolution()
               : Engine::Vector2(Engine::CanvasScaler::kReferenceWidth, Engine::CanvasScaler::kReferenceHeight);
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // Picks the smaller of the two ratios. With a 1000x2000 reference, a 1500x2000 screen is wider
    // (0.75 > 0.5) and gives 2000/2000 = 1; a 500x2000 screen is narrower and gives 500/1000 =
    // 0.5.
    scaleFactor = width / height > reference.x / reference.y ? height / reference.y : width / reference.x;

    // The division turns pixels into scaled units: the 500x2000 screen at factor 0.5 is passed on
    // as 1000x4000.
    notchSaveArea.Init(Engine::Vector2(width / scaleFactor, height / scaleFactor));
    if (currencyCloud) currencyCloud->Init();

    for (const Engine::Handle<UIPage>& handle : pages) {
        if (UIPage* page = handle.Get()) {
            // Preparing comes first, so that the page's own Init finds the canvas off and the
            // elements already set up.
            page->PreparePage();
            page->Init();
        }
    }
}

void UIController::ShowPage(const std::type_info& pageType) {
    UIController* controller = RequireInstance();
    if (!controller) return;
    UIPage* page = controller->FindPage(pageType);
    // A miss means that the type is not registered or that its page has been destroyed; only then
    // is a cached page tried.
    if (!page) {
        if (!controller->cachedPages.HasPage(pageType)) {
            Engine::Log::Error("[UIController]: Page " + TypeName::Of(pageType) +
                               " not found in the scene and not linked as a cached page. Ensure it\xEF\xBF\xBDs "
                               "instantiated or registered before showing.");
            return;
        }
        page = controller->cachedPages.InstantiateCachedPage(pageType);
        if (!page) return;
    }
    Show(*page);
}

void UIController::ShowPage(UIPage* page) {
    if (!RequireInstance()) return;
    if (!page) {
        LogNullPage();
        return;
    }
    Show(*page);
}

void UIController::HidePage(const std::type_info& pageType, SimpleCallback onPageClosed) {
    UIController* controller = RequireInstance();
    if (!controller) {
        // A failed request still runs the callback, so a caller that continues from it is not left
        // waiting.
        RunCallback(onPageClosed);
        return;
    }
    UIPage* page = controller->FindPage(pageType);
    if (!page) {
        Engine::Log::Error("[UIController]: Page type " + TypeName::Of(pageType) +
                           " was not found in the registered pages!");
        RunCallback(onPageClosed);
        return;
    }
    Hide(*page, std::move(onPageClosed));
}

void UIController::HidePage(UIPage* page, SimpleCallback onPageClosed) {
    if (!RequireInstance()) {
        RunCallback(onPageClosed);
        return;
    }
    if (!page) {
        LogNullPage();
        RunCallback(onPageClosed);
        return;
    }
    Hide(*page, std::move(onPageClosed));
}

UIPage* UIController::GetPage(const std::type_info& pageType) {
    UIController* controller = RequireInstance();
    if (!controller) return nullptr;
    if (UIPage* page = controller->FindPage(pageType)) return page;
    return controller->cachedPages.InstantiateCachedPage(pageType);
}

// Looks at registered pages only and builds nothing: a type known only to cachedPages gives false.
// A missing controller also gives false, without a log entry.
bool UIController::HasPage(const std::type_info& pageType) {
    const UIController* controller = Instance();
    return controller && controller->FindPage(pageType);
}

void UIController::Show(UIPage& page) {
    // The flag stays true until OnPageClosed, so a show requested during the hide animation is
    // ignored.
    if (page.isPageDisplayed) return;
    // Hide switches the raycaster off, so it has to come back on for the page to take pointer
    // input again.
    if (Engine::GraphicRaycaster* raycaster = page.GraphicRaycaster()) raycaster->SetEnabled(true);
    // A page that opens at once calls OnPageOpened inside this call, before EnableCanvas has
    // marked it as displayed.
    page.PlayShowAnimation();
    page.EnableCanvas();
}

void UIController::Hide(UIPage& page, SimpleCallback onPageClosed) {
    if (!page.isPageDisplayed) {
        RunCallback(onPageClosed);
        return;
    }
    // Stored before the animation starts, because a page that hides at once calls OnPageClosed
    // from within PlayHideAnimation.
    page.localPageClosedCallback = std::move(onPageClosed);
    // Stops pointer input during the hide animation, while the canvas is still on.
    if (Engine::GraphicRaycaster* raycaster = page.GraphicRaycaster()) raycaster->SetEnabled(false);
    page.PlayHideAnimation();
}

void UIController::OnPageOpened(UIPage& page) {
    // Raised for pop-ups and ordinary pages alike, before the pop-up lists change, so
    // IsPopupOpened does not yet count this page when listeners run.
    PageOpened.Invoke(&page, typeid(page));
    UIController* controller = Instance();
    auto* popup = dynamic_cast<IPopupWindow*>(&page);
    // The Contains check keeps a repeated report from adding the pop-up twice or raising
    // PopupOpened again.
    if (!controller || !popup || Contains(controller->popupWindows, page)) return;
    controller->popupWindows.emplace_back(&page);
    if (dynamic_cast<IPausePopup*>(&page)) {
        controller->pausePopups.emplace_back(&page);
        if (controller->usePausePopups) Engine::Time::SetTimeScale(0.0f);
    }
    PopupOpened.Invoke(popup, true);
}

void UIController::OnPageClosed(UIPage& page) {
    // Comes first so that the listeners and the callback below find the page already marked as
    // hidden.
    page.DisableCanvas();
    PageClosed.Invoke(&page, typeid(page));
    UIController* controller = Instance();
    if (auto* popup = dynamic_cast<IPopupWindow*>(&page);
        controller && popup && Contains(controller->popupWindows, page)) {
        std::erase(controller->popupWindows, Engine::Handle<UIPage>(&page));
        if (dynamic_cast<IPausePopup*>(&page)) {
            std::erase(controller->pausePopups, Engine::Handle<UIPage>(&page));
            // The clock restarts with the last pausing pop-up: with two open, closing one leaves
            // an entry and the scale stays 0; closing the other sets it to 1. The erase must come
            // first, or the closing page would still count.
            if (!AnyAlive(controller->pausePopups) && controller->usePausePopups) Engine::Time::SetTimeScale(1.0f);
        }
        PopupClosed.Invoke(popup, false);
    }
    // Taken out first: the callback may start another hide of this page.
    const SimpleCallback callback = std::exchange(page.localPageClosedCallback, nullptr);
    RunCallback(callback);

    if (!controller || !page.isCached) return;
    const CachedPages::PageData* entry = controller->cachedPages.GetPageData(typeid(page));
    if (entry && entry->autoDestroy) {
        // Removed from the map and the list before it is destroyed, so that a later request for
        // this type goes to cachedPages instead of finding the old page.
        controller->Unregister(page);
        Engine::Object::Destroy(&page.GetGameObject());
    }
}

void UIController::ResetPages() {
    const UIController* controller = Instance();
    if (!controller) return;
    for (const Engine::Handle<UIPage>& handle : controller->pages) {
        UIPage* page = handle.Get();
        if (page && page->isPageDisplayed) page->Unload();
    }
}

bool UIController::IsPopupOpened() {
    const UIController* controller = RequireInstance();
    return controller && AnyAlive(controller->popupWindows);
}

bool UIController::IsPausePopupOpened() {
    const UIController* controller = Instance();
    return controller && AnyAlive(controller->pausePopups);
}

bool UIController::IsTablet() {
    const UIController* controller = Instance();
    // With no controller the screen is measured on the spot instead of using the value stored by
    // Init.
    return controller ? controller->isTablet : UIUtils::IsWideScreen();
}

void UIController::UnloadStatic() {
    uiController.Reset();
    mainCanvas.Reset();
    canvasScaler.Reset();
    scaleFactor = 1.0f;
    mainCamera.Reset();
    PageOpened.Clear();
    PageClosed.Clear();
    PopupOpened.Clear();
    PopupClosed.Clear();
}

void UIController::OnDestroy() {
    if (currencyCloud) currencyCloud->Clear();
    // A pausing pop-up still open at this point would otherwise leave the game clock at 0.
    if (usePausePopups) Engine::Time::SetTimeScale(1.0f);
}

UIController* UIController::Instance() { return uiController.Get(); }

UIController* UIController::RequireInstance() {
    UIController* controller = Instance();
    if (!controller)
        Engine::Log::Error(
            "[UIController]: Controller is not initialized. Make sure the component exists in the scene "
            "and that the Init and InitPages methods have been called!");
    return controller;
}

UIPage* UIController::FindPage(const std::type_info& pageType) const {
    const auto found = pagesLink.find(pageType);
    // A registered page that has been destroyed gives nullptr too, so callers treat it like an
    // unknown type.
    return found == pagesLink.end() ? nullptr : found->second.Get();
}

void UIController::Register(UIPage& page) {
    pagesLink[typeid(page)] = &page;
    pages.emplace_back(&page);
}

void UIController::Unregister(UIPage& page) {
    pagesLink.erase(typeid(page));
    std::erase(pages, Engine::Handle<UIPage>(&page));
}

bool UIController::Contains(const std::vector<Engine::Handle<UIPage>>& list, const UIPage& page) {
    return std::any_of(list.begin(), list.end(),
                       [&page](const Engine::Handle<UIPage>& entry) { return entry.Get() == &page; });
}

bool UIController::AnyAlive(const std::vector<Engine::Handle<UIPage>>& list) {
    // Entries of destroyed pages can remain in a list, so a test for an empty list would not be
    // enough.
    return std::any_of(list.begin(), list.end(), [](const Engine::Handle<UIPage>& entry) { return entry.Get(); });
}

}  // namespace Kelvane
