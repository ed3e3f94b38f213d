#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

// What a graphic draws: textured quads in its own local space, which the builder takes to
// screen pixels with the graphic's world matrix and its canvas group alpha.
class UIMeshBuilder {
public:
    struct Quad {
        std::array<Vector2, 4> corners;  // screen pixels: bottom-left, top-left, top-right, bottom-right
        Rect uv;                         // mapped onto the corners in the same order
        Color color;
        const Texture* texture;  // null: plain white
    };

    UIMeshBuilder(std::vector<Quad>& output, const Matrix4x4& localToScreen, float alpha);

    // Corners in local space (bottom-left, top-left, top-right, bottom-right); the uv
    // rectangle's corners land on them in that order. A quad is drawn as the triangles
    // (0, 1, 2) and (2, 3, 0).
    void AddQuad(const Texture* texture, const std::array<Vector2, 4>& corners, const Rect& uv, const Color& color);
    void AddRect(const Texture* texture, const Rect& local, const Rect& uv, const Color& color);
    // A triangle with its right angle at `corner` and legs along the local axes, `verticalEnd`
    // straight above or below it and `horizontalEnd` beside it; `uvOf` maps local points to
    // texture coordinates (affine on each axis). Drawn as one quad whose fourth corner
    // repeats the first, so the second triangle is empty.
    template <class UvOf>
    void AddRightTriangle(const Texture* texture, const Vector2& corner, const Vector2& verticalEnd,
                          const Vector2& horizontalEnd, const Color& color, UvOf&& uvOf) {
        const Vector2 uvCorner = uvOf(corner), uvVertical = uvOf(verticalEnd), uvHorizontal = uvOf(horizontalEnd);
        AddQuad(texture, {verticalEnd, corner, horizontalEnd, verticalEnd},
                Rect{uvCorner.x, uvVertical.y, uvHorizontal.x - uvCorner.x, uvCorner.y - uvVertical.y}, color);
    }

private:
    std::vector<Quad>& output;
    Matrix4x4 matrix;
    float alpha;
};

}  // namespace Engine
