/*
 * Builds pages on demand from the authored list. A request finds the entry for the type, copies
 * its template under the controller, checks what was built, sets the page up and passes it to the
 * controller. Each failed check logs and returns nullptr before anything is registered.
 */
#include "framework/ui/CachedPages.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/core/TypeName.h"
#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIPage.h"

namespace Kelvane {

// Linear search, so the first entry wins when a type is listed twice. The result points into
// `pages` and can dangle once that vector changes.
const CachedPages::PageData* CachedPages::GetPageData(const std::type_info& pageType) const {
    for (const PageData& entry : pages)
        if (entry.pageType == pageType) return &entry;
    return nullptr;
}

UIPage* CachedPages::InstantiateCachedPage(const std::type_info& pageType) {
    const PageData* entry = GetPageData(pageType);
    UIController* owner = controller.Get();
    if (!entry || !owner) {
        Engine::Log::Warning("[UIController]: Cached page " + TypeName::Of(pageType) +
                             " was not found. Make sure the UIController is initialized and the page protoform is "
                             "properly linked!");
        return nullptr;
    }
    if (!entry->pageProtoform.IsValid()) {
        Engine::Log::Warning("[UIController]: Cached page " + TypeName::Of(pageType) +
                             " has been registered, but the linked protoform reference is missing!");
        return nullptr;
    }
    Engine::GameObject* copy = entry->pageProtoform.Instantiate(&owner->GetTransform());
    UIPage* page = copy ? copy->GetComponent<UIPage>() : nullptr;
    // The page's dynamic type must equal the entry's, so a class derived from the requested page
    // is rejected too. The null test comes first because typeid on a dereferenced null pointer
    // throws.
    if (!page || std::type_index(typeid(*page)) != entry->pageType) {
        Engine::Log::Error("[UIController]: Cached page " + TypeName::Of(pageType) + " protoform " +
                           entry->pageProtoform.Name() + " doesn't build that page!");
        // The rejected copy already sits under the controller, so it is removed here.
        if (copy) Engine::Object::Destroy(copy);
        return nullptr;
    }
    page->CacheComponents();

    // The copy sits under the main canvas, which would draw it inline: from the next frame on
    // it sorts by its own order again.
    if (Engine::Canvas* canvas = page->Canvas(); canvas && canvas->SortingOrder() != 0) {
        // The page may be gone by the next frame, hence a handle and not the raw pointer.
        const Engine::Handle<Engine::Canvas> target(canvas);
        const int order = canvas->SortingOrder();
        Tween::NextFrame(
            [target, order] {
                if (Engine::Canvas* copyCanvas = target.Get()) {
                    copyCanvas->SetOverrideSorting(true);
                    copyCanvas->SetSortingOrder(order);
                }
            },
            1, true);
    }

    page->PreparePage();
    page->Init();
    page->MarkAsCached();
    // Registration comes last, so the controller receives a page that is already prepared,
    // initialised and marked as cached.
    owner->Register(*page);
    return page;
}

}  // namespace Kelvane
