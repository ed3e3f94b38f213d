/*
 * Turns the screen's safe area into anchors and sets them on every registered element that still
 * exists. Init and RegisterRectTransform add elements and force a refresh; a plain Refresh
 * compares the screen values with the stored ones and calls Apply only on a change. The registry
 * and the last screen values are static, while the conform flags come from the current instance.
 */
#include "framework/ui/NotchSaveArea.h"

#include <algorithm>
#include <utility>

namespace Kelvane {

const NotchSaveArea* NotchSaveArea::notchSaveArea = nullptr;
std::vector<Engine::Handle<Engine::RectTransform>> NotchSaveArea::registeredTransforms;
Engine::Rect NotchSaveArea::lastSafeArea;
glm::ivec2 NotchSaveArea::lastScreenSize{0, 0};
Engine::Vector2 NotchSaveArea::virtualResolution{0.0f, 0.0f};
Engine::ScreenOrientation NotchSaveArea::lastOrientation = Engine::ScreenOrientation::Portrait;
float NotchSaveArea::topOffset = 0.0f;
NotchSaveArea::BannerHeightProvider NotchSaveArea::bannerHeightProvider;

NotchSaveArea::~NotchSaveArea() {
    // A later Init may have made another instance current, and that one must stay.
    if (notchSaveArea == this) notchSaveArea = nullptr;
}

// The instance and the resolution are stored before the refresh because Apply reads both. Panels
// already registered are skipped, so a repeated Init adds no duplicates.
void NotchSaveArea::Init(Engine::Vector2 resolution) {
    notchSaveArea = this;
    virtualResolution = resolution;
    for (const Engine::Handle<Engine::RectTransform>& panel : safePanels)
        if (panel.Get() &&
            std::find(registeredTransforms.begin(), registeredTransforms.end(), panel) == registeredTransforms.end())
            registeredTransforms.push_back(panel);
    Refresh(true);
}

void NotchSaveArea::RegisterRectTransform(Engine::RectTransform& rectTransform) {
    const Engine::Handle<Engine::RectTransform> handle(&rectTransform);
    if (std::find(registeredTransforms.begin(), registeredTransforms.end(), handle) == registeredTransforms.end())
        registeredTransforms.push_back(handle);
    // Forced, because a new element needs its anchors even when the screen has not changed.
    Refresh(true);
}

void NotchSaveArea::Refresh(bool forceRefresh) {
    const Engine::Rect safeArea = Engine::Screen::SafeArea();
    const glm::ivec2 screenSize(Engine::Screen::Width(), Engine::Screen::Height());
    const Engine::ScreenOrientation orientation = Engine::Screen::Orientation();
    if (!forceRefresh && safeArea == lastSafeArea && screenSize == lastScreenSize && orientation == lastOrientation)
        return;
    // Stored before the call, since Apply works from these fields and takes no arguments.
    lastSafeArea = safeArea;
    lastScreenSize = screenSize;
    lastOrientation = orientation;
    Apply();
}

void NotchSaveArea::Apply() {
    // Elements can be registered before there is an instance; both insets are then kept.
    const bool keepX = notchSaveArea ? notchSaveArea->conformX : true;
    const bool keepY = notchSaveArea ? notchSaveArea->conformY : true;
    const float screenWidth = static_cast<float>(lastScreenSize.x);
    const float screenHeight = static_cast<float>(lastScreenSize.y);

    Engine::Rect area = lastSafeArea;
    if (!keepX) {
        area.x = 0.0f;
        area.width = screenWidth;
    }
    if (!keepY) {
        area.y = 0.0f;
        area.height = screenHeight;
    }
    const float bannerHeight = bannerHeightProvider ? bannerHeightProvider() : 0.0f;
    // Raising the bottom edge and shrinking the height by the same amount leaves the top edge in
    // place. A 90 pixel banner takes 100 with the margin: an area from 0 to 1900 becomes 100 to
    // 1900.
    if (bannerHeight > 0.0f) {
        const float banner = bannerHeight + BANNER_MARGIN;
        area.y += banner;
        area.height -= banner;
    }
    // A screen without size would divide by zero below; anchors and topOffset keep their old
    // values.
    if (screenWidth < 1.0f || screenHeight < 1.0f) return;

    const Engine::Vector2 anchorMin(area.XMin() / screenWidth, area.YMin() / screenHeight);
    const Engine::Vector2 anchorMax(area.XMax() / screenWidth, area.YMax() / screenHeight);
    // With a top edge at 1900 of 2000 pixels, anchorMax.y is 0.95, and a virtual height of 1920
    // gives an offset of 96.
    topOffset = (1.0f - anchorMax.y) * virtualResolution.y;
    if (anchorMin.x < 0.0f || anchorMin.y < 0.0f || anchorMax.x < 0.0f || anchorMax.y < 0.0f) return;

    // Handles of destroyed elements go first, because the loop below uses each one unchecked.
    std::erase_if(registeredTransforms, [](const Engine::Handle<Engine::RectTransform>& h) { return !h.Get(); });
    for (const Engine::Handle<Engine::RectTransform>& handle : registeredTransforms)
        handle->SetAnchors(anchorMin, anchorMax);
}

// Only stores the provider; its height counts from the next Apply, and a banner change alone does
// not make an unforced Refresh apply.
void NotchSaveArea::SetBannerHeightProvider(BannerHeightProvider provider) {
    bannerHeightProvider = std::move(provider);
}

void NotchSaveArea::UnloadStatic() {
    notchSaveArea = nullptr;
    registeredTransforms.clear();
    lastSafeArea = {};
    lastScreenSize = {0, 0};
    virtualResolution = {0.0f, 0.0f};
    lastOrientation = Engine::ScreenOrientation::Portrait;
    topOffset = 0.0f;
    bannerHeightProvider = nullptr;
}

}  // namespace Kelvane
