#pragma once

namespace Engine {

// Size of the screen the cameras draw to, in pixels. The runtime sets it from the window's
// drawable size (and on every resize); headless runs keep the default portrait size so
// camera maths still has a screen to work with.
class Display {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int Width();
    static int Height();
    // Drawable pixels per window point (above 1 on high-density screens).
    static float PixelsPerPoint();
    static void SetSize(int width, int height, float pixelsPerPoint = 1.0f);
    // Back to the default size (tests).
    static void Reset();
};

}  // namespace Engine
