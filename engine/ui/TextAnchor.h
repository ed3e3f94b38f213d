#pragma once

#include <cstdint>

namespace Engine {

// Where content sits inside a rectangle: text alignment and layout child alignment.
enum class TextAnchor : uint8_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0 (left), 0.5 or 1 (right).
inline float HorizontalAlignment(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
// 0 (upper), 0.5 or 1 (lower): measured downwards, as layouts place rows from the top.
inline float VerticalAlignment(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace Engine
