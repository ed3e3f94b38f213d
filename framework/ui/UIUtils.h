#pragma once

namespace Engine {
class CanvasScaler;
}

namespace Kelvane {

// Screen-shape helpers for canvases.
class UIUtils {
public:
    // Screens wider than 9:16 (width over height), tablets, match the reference height.
    static constexpr float WIDE_SCREEN_ASPECT = 0.5625f;

    // The scaler matches the height (1) on screens wider than 9:16, else the width (0).
    static void MatchSize(Engine::CanvasScaler& canvasScaler);
    // The main camera's aspect (the screen's when there is no main camera) is wider than 9:16.
    static bool IsWideScreen();
};

}  // namespace Kelvane
