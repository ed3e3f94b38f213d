/*
 * Blends, multiplies and packs colours one channel at a time, alpha included.
 */
#pragma once

#include "engine/core/Color.h"

namespace Engine {

// Per-channel colour arithmetic used by the renderers.
inline Color LerpColor(const Color& a, const Color& b, float t) {
    // t is not clamped, so values outside 0 to 1 extrapolate.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

inline Color MultiplyColor(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

inline Color32 ToColor32(const Color& c) {
    auto channel = [](float v) {
        const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        // Adding 0.5 rounds to nearest: 0.5 becomes 128.
        return static_cast<uint8_t>(clamped * 255.0f + 0.5f);
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace Engine
