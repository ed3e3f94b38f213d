#pragma once

#include "engine/core/Color.h"

namespace Kelvane {

// Two 8-bit colours used as a range of colours, channel by channel.
class DuoColor {
public:
    Engine::Color32 firstValue;
    Engine::Color32 secondValue;

    constexpr DuoColor() = default;
    constexpr DuoColor(Engine::Color32 firstValue, Engine::Color32 secondValue)
        : firstValue(firstValue), secondValue(secondValue) {}
    constexpr explicit DuoColor(Engine::Color32 value) : firstValue(value), secondValue(value) {}

    // "1" and "0" are the full and the empty channel: opaque white and transparent black.
    static constexpr DuoColor One() { return DuoColor(Engine::Color32{255, 255, 255, 255}); }
    static constexpr DuoColor Zero() { return DuoColor(Engine::Color32{0, 0, 0, 0}); }

    // Per channel first + (second - first) * clamp(state, 0, 1), truncated toward zero.
    Engine::Color32 Lerp(float state) const;
    // Lerp at a uniform random state in [0, 1].
    Engine::Color32 RandomBetween() const;

    friend constexpr bool operator==(const DuoColor&, const DuoColor&) = default;
};

}  // namespace Kelvane
