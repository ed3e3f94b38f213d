#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace Kelvane {

// An authored colour ramp over 0..1: colour keys give red, green and blue, alpha keys give
// alpha, each blended linearly between neighbouring keys and held beyond the first and last.
class Gradient {
public:
    struct ColorKey {
        Engine::Color color;
        float time;
    };
    struct AlphaKey {
        float alpha;
        float time;
    };

    // Each list in increasing time; an empty list reads as white, or as opaque.
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    Engine::Color Evaluate(float time) const;
};

}  // namespace Kelvane
