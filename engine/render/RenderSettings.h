#pragma once

#include "engine/core/Color.h"

namespace Engine {

// Scene-wide lighting: the ambient colour added to every lit surface.
class RenderSettings {
public:
    static Color AmbientLight();
    static void SetAmbientLight(Color color);
    // Back to the default (tests).
    static void Reset();
};

}  // namespace Engine
