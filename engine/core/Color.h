#pragma once

#include <cstdint>

namespace Engine {

// Linear RGBA colour with float channels, as materials, UI graphics and tweens use it.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// 8-bit-per-channel colour.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace Engine
