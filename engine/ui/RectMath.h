#pragma once

#include <algorithm>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace Engine {

// Screen-rectangle arithmetic shared by drawing and hit-testing.

// The overlap of two rectangles; empty (zero size, inside both edges) when they are apart.
inline Rect IntersectRects(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// Whether two rectangles share an area (touching edges do not count).
inline bool RectsOverlap(const Rect& a, const Rect& b) {
    return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
}

inline Rect UnionRects(const Rect& a, const Rect& b) {
    return Rect::MinMax(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()), std::max(a.XMax(), b.XMax()),
                        std::max(a.YMax(), b.YMax()));
}

// The axis-aligned bounds of points (empty input: an inverted rectangle that any union fixes).
inline Rect BoundsOf(std::span<const Vector2> points) {
    Vector2 lo(1e30f), hi(-1e30f);
    for (const Vector2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace Engine
