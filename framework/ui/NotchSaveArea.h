#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Kelvane {

// Keeps UI elements inside the screen's safe area, clear of display cut-outs and of the
// banner advert, by setting their anchors to the safe part of the screen. One instance (a
// field of the UI controller) holds the authored panels and settings; the registry of
// elements is process-wide.
class NotchSaveArea {
public:
    // Reports the height in pixels of the banner shown at the bottom of the screen (0: none).
    using BannerHeightProvider = std::function<float()>;

    std::vector<Engine::Handle<Engine::RectTransform>> safePanels;
    // Whether the safe area's horizontal (X) and vertical (Y) insets are kept; off, that axis
    // spans the whole screen.
    bool conformX = true;
    bool conformY = true;

    NotchSaveArea() = default;
    ~NotchSaveArea();
    NotchSaveArea(const NotchSaveArea&) = delete;
    NotchSaveArea& operator=(const NotchSaveArea&) = delete;

    // Makes this the instance, registers its safe panels, then applies the safe area.
    // virtualResolution: the UI's size in canvas units.
    void Init(Engine::Vector2 virtualResolution);

    // Keeps one more element inside the safe area and applies it at once.
    static void RegisterRectTransform(Engine::RectTransform& rectTransform);
    // Applies the safe area when forced or when it, the screen size or the orientation has
    // changed since the last time.
    static void Refresh(bool forceRefresh = false);
    // Canvas units hidden at the top of the screen.
    static float TopOffset() { return topOffset; }
    // Set by the ads system, which refreshes after every banner change.
    static void SetBannerHeightProvider(BannerHeightProvider provider);

    // Back to the state before Init (tests).
    static void UnloadStatic();

private:
    // Pixels kept free above a banner.
    static constexpr float BANNER_MARGIN = 10.0f;

    static void Apply();

    static const NotchSaveArea* notchSaveArea;
    static std::vector<Engine::Handle<Engine::RectTransform>> registeredTransforms;
    static Engine::Rect lastSafeArea;
    static glm::ivec2 lastScreenSize;
    static Engine::Vector2 virtualResolution;
    static Engine::ScreenOrientation lastOrientation;
    static float topOffset;
    static BannerHeightProvider bannerHeightProvider;
};

}  // namespace Kelvane
