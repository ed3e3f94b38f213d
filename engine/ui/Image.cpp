/*
 * Turns a sprite, or a plain colour, into textured rectangles and triangles, and reports the sizes
 * it wants to the layout. PopulateMesh gathers the rectangle, texture coordinates and tinted
 * colour and hands them to the drawing method for the current type; the sliced one can fall back
 * to the simple one, and the filled one passes radial fills on. Changing the sprite or type,
 * enabling and disabling mark the layout dirty, since they can alter those sizes; fill settings
 * play no part in them.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Canvas units per sprite pixel: 100 pixels per unit is the neutral density.
float UnitsPerPixel(const Sprite& sprite) { return 100.0f / sprite.PixelsPerUnit(); }

// Shrinks one side to match the sprite's ratio and shares out the freed space by the pivot, which
// so stays in place. A square sprite in a 200 by 100 rectangle becomes 100 wide and, with a pivot
// of 0.5, moves right by 50. Empty sizes are returned as they are, which avoids dividing by zero.
Rect FitAspect(const Rect& rect, const Vector2& spriteSize, const Vector2& pivot) {
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    Rect r = rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    if (spriteRatio > r.width / r.height) {
        const float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        const float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

// With y pointing up, clockwise takes down (0, -1) to left (-1, 0).
Vector2 Rotate90(const Vector2& v, bool clockwise) { return clockwise ? Vector2(v.y, -v.x) : Vector2(-v.y, v.x); }

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> value) {
    if (value == sprite) return;
    sprite = std::move(value);
    LayoutRebuilder::MarkLayoutDirty();
}

void Image::SetType(Type value) {
    if (value == type) return;
    type = value;
    LayoutRebuilder::MarkLayoutDirty();
}

void Image::OnEnable() { LayoutRebuilder::MarkLayoutDirty(); }
void Image::OnDisable() { LayoutRebuilder::MarkLayoutDirty(); }

Vector2 Image::NativeSize() const {
    if (!sprite) return Vector2(0.0f);
    return sprite->GetRect().Size() * UnitsPerPixel(*sprite);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = GetRectTransform();
    // Joining the anchors makes the size delta the full size, independent of the parent's.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(NativeSize());
}

Vector4 Image::BorderUnits() const { return sprite ? sprite->Border() * UnitsPerPixel(*sprite) : Vector4(0.0f); }

float Image::MinWidth() const {
    if (type != Type::Sliced) return 0.0f;
    const Vector4 b = BorderUnits();
    // Room for the left and right borders, below which they would have to shrink.
    return b.x + b.z;
}

float Image::MinHeight() const {
    if (type != Type::Sliced) return 0.0f;
    const Vector4 b = BorderUnits();
    return b.y + b.w;
}

void Image::PopulateMesh(UIMeshBuilder& mesh) {
    const Rect rect = GetRectTransform().GetRect();
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    const Rect uv = sprite ? sprite->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const Color c = DrawColor();
    switch (type) {
        case Type::Simple:
            DrawSimple(mesh, rect, uv, texture, c);
            return;
        case Type::Sliced:
            DrawSliced(mesh, rect, texture, c);
            return;
        case Type::Filled:
            DrawFilled(mesh, rect, uv, texture, c);
            return;
    }
}

void Image::DrawSimple(UIMeshBuilder& mesh, const Rect& rect, const Rect& uv, const Texture* texture, const Color& c) {
    const Rect r =
        preserveAspect && sprite ? FitAspect(rect, sprite->GetRect().Size(), GetRectTransform().Pivot()) : rect;
    mesh.AddRect(texture, r, uv, c);
}

void Image::DrawSliced(UIMeshBuilder& mesh, const Rect& rect, const Texture* texture, const Color& c) {
    // Without a border there is nothing to slice, so the sprite is drawn as Simple, preserveAspect
    // included.
    if (!sprite || !texture || sprite->Border() == Vector4(0.0f)) {
        DrawSimple(mesh, rect, sprite ? sprite->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f}, texture, c);
        return;
    }
    // Borders larger than the rectangle shrink in proportion.
    Vector4 b = BorderUnits();
    // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, leaving the middle
    // column empty.
    const float sx = b.x + b.z > rect.width ? rect.width / (b.x + b.z) : 1.0f;
    const float sy = b.y + b.w > rect.height ? rect.height / (b.y + b.w) : 1.0f;
    b = Vector4(b.x * sx, b.y * sy, b.z * sx, b.w * sy);
    const float xs[4] = {rect.XMin(), rect.XMin() + b.x, rect.XMax() - b.z, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + b.y, rect.YMax() - b.w, rect.YMax()};
    const Rect px = sprite->GetRect();
    // Texture coordinates use the border in sprite pixels, not the shrunken one, so a squeezed
    // border still shows its whole picture.
    const Vector4 border = sprite->Border();
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    const float us[4] = {px.XMin() / tw, (px.XMin() + border.x) / tw, (px.XMax() - border.z) / tw, px.XMax() / tw};
    const float vs[4] = {px.YMin() / th, (px.YMin() + border.y) / th, (px.YMax() - border.w) / th, px.YMax() / th};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // Skips columns and rows left without size, such as those of a missing border.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.AddRect(texture, Rect::MinMax(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                         Rect::MinMax(us[x], vs[y], us[x + 1], vs[y + 1]), c);
        }
}

void Image::DrawFilled(UIMeshBuilder& mesh, const Rect& rect, const Rect& uv, const Texture* texture, const Color& c) {
    if (fillAmount <= 0.0f) return;
    const Rect r =
        preserveAspect && sprite ? FitAspect(rect, sprite->GetRect().Size(), GetRectTransform().Pivot()) : rect;
    if (fillMethod == FillMethod::Radial360) {
        DrawRadial(mesh, r, uv, texture, c);
        return;
    }
    Rect part = r, partUv = uv;
    if (fillMethod == FillMethod::Horizontal) {
        // Cutting the rectangle and the texture coordinates by the same fraction crops the picture
        // instead of squeezing it. At 0.25, a width of 200 draws 50; from the right, both start
        // 0.25 before their far edge.
        part.width = r.width * fillAmount;
        partUv.width = uv.width * fillAmount;
        if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
            part.x = r.XMax() - part.width;
            partUv.x = uv.XMax() - partUv.width;
        }
    } else {
        part.height = r.height * fillAmount;
        partUv.height = uv.height * fillAmount;
        if (fillOrigin == static_cast<int>(OriginVertical::Top)) {
            part.y = r.YMax() - part.height;
            partUv.y = uv.YMax() - partUv.height;
        }
    }
    mesh.AddRect(texture, part, partUv, c);
}

void Image::DrawRadial(UIMeshBuilder& mesh, const Rect& r, const Rect& uv, const Texture* texture, const Color& c) {
    const Vector2 center = r.Center();
    const Vector2 half = r.Size() * 0.5f;
    auto uvOf = [&](const Vector2& p) {
        return Vector2(uv.x + (p.x - r.x) / r.width * uv.width, uv.y + (p.y - r.y) / r.height * uv.height);
    };
    // Directions in the order of Origin360, so the origin serves as the index; the clamp below
    // keeps other integers inside the array.
    const Vector2 starts[4] = {{0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
    Vector2 s = starts[std::clamp(fillOrigin, 0, 3)];
    const float sweep = fillAmount * 360.0f;
    // Each quadrant from axis s towards the next axis t; a point there is center + a t + b s
    // with a, b in 0..1 (scaled by the half size), and the filled part of a quadrant swept by
    // phi is the set a <= b tan(phi): one right triangle, or a rectangle and one.
    for (int k = 0; k < 4; ++k) {
        const Vector2 t = Rotate90(s, fillClockwise);
        // The part of the sweep that falls in this quadrant. A fill of 0.6 is 216 degrees: 90, 90,
        // 36, and then a negative rest that ends the loop.
        const float phi = std::min(sweep - 90.0f * static_cast<float>(k), 90.0f);
        if (phi <= 0.0f) break;
        auto at = [&](float a, float b) { return center + t * half * a + s * half * b; };
        const bool sVertical = s.y != 0.0f;
        // AddRightTriangle is given the end of the vertical leg before that of the horizontal one;
        // which of s and t is vertical alternates between quadrants.
        auto triangle = [&](const Vector2& corner, const Vector2& alongS, const Vector2& alongT) {
            if (sVertical)
                mesh.AddRightTriangle(texture, corner, alongS, alongT, c, uvOf);
            else
                mesh.AddRightTriangle(texture, corner, alongT, alongS, c, uvOf);
        };
        // The two corners can lie in any direction from each other, so they are sorted into
        // minimum and maximum first.
        auto rect = [&](const Vector2& p, const Vector2& q) {
            const Rect box =
                Rect::MinMax(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y));
            mesh.AddRect(texture, box,
                         Rect::MinMax(uvOf(box.Min()).x, uvOf(box.Min()).y, uvOf(box.Max()).x, uvOf(box.Max()).y), c);
        };
        if (phi >= 90.0f) {
            rect(at(0.0f, 0.0f), at(1.0f, 1.0f));
        } else if (phi <= 45.0f) {
            // Where the sweep's edge crosses the outer side b = 1: at 30 degrees, a is about
            // 0.577.
            const float a = std::tan(phi * Mathf::Deg2Rad);
            triangle(at(0.0f, 1.0f), at(0.0f, 0.0f), at(a, 1.0f));
        } else {
            // Past 45 degrees the edge crosses the side a = 1 instead, at 60 degrees at b of about
            // 0.577. Everything beyond that b is filled, and the triangle covers the rest down to
            // the centre.
            const float b = 1.0f / std::tan(phi * Mathf::Deg2Rad);
            rect(at(0.0f, b), at(1.0f, 1.0f));
            triangle(at(0.0f, b), at(0.0f, 0.0f), at(1.0f, b));
        }
        // The next quadrant begins on the axis where this one ended.
        s = t;
    }
}

}  // namespace Engine
