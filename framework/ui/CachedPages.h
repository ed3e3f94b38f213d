#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace Kelvane {

class UIController;
class UIPage;

// The authored list of pages that are not placed in the scene: each is built from its
// template on first use and registered with the controller.
class CachedPages {
public:
    struct PageData {
        // The page type the template builds (the type of the UIPage on its root object).
        PageData(const std::type_info& pageType, Engine::Template pageProtoform, bool autoDestroy = true)
            : pageType(pageType), pageProtoform(std::move(pageProtoform)), autoDestroy(autoDestroy) {}

        std::type_index pageType;
        Engine::Template pageProtoform;
        // Destroy the page when it has closed; the next request builds a new one.
        bool autoDestroy;

        const Engine::Template& PageProtoform() const { return pageProtoform; }
        bool AutoDestroy() const { return autoDestroy; }
    };

    std::vector<PageData> pages;

    void Init(UIController& owner) { controller = &owner; }
    const std::vector<PageData>& Pages() const { return pages; }
    bool HasPage(const std::type_info& pageType) const { return GetPageData(pageType) != nullptr; }
    // The entry for that page type, or nullptr.
    const PageData* GetPageData(const std::type_info& pageType) const;
    // Builds the page under the controller, prepares, initialises and registers it; nullptr
    // (logged) when there is no entry, no template, or the template builds no such page.
    UIPage* InstantiateCachedPage(const std::type_info& pageType);

private:
    Engine::Handle<UIController> controller;
};

}  // namespace Kelvane
