#pragma once

#include <string_view>

#include "engine/render/Rect.h"

namespace Engine {

enum class ScreenOrientation { Portrait = 0, Landscape = 1 };

// The device screen as the UI sees it: its pixel size (the display the renderer draws to),
// density and safe area. The safe area is in pixels with the origin at the bottom-left; it is
// the whole screen unless a simulation is set: a notch of `top` pixels and a strip of
// `bottom` pixels (a banner, a gesture bar) that content must keep clear of.
class Screen {
public:
    static int Width();
    static int Height();
    static ScreenOrientation Orientation();
    // Dots per inch: 160 per display pixel per point unless set.
    static float Dpi();
    static void SetDpi(float dpi);

    static Rect SafeArea();
    static void SimulateSafeArea(float top, float bottom);
    static void ClearSafeAreaSimulation();
    // Reads the command line form "TOP,BOTTOM" (pixels, for example "80,150") and applies
    // it; false (and nothing changed) for anything else.
    static bool ParseSafeAreaOption(std::string_view value);

    // No simulation, default density (tests).
    static void Reset();
};

}  // namespace Engine
