/*
 * Paints soft-edged shapes into an array of pixels and turns the result into a texture. A Shape is
 * a function from a point to a signed distance in pixels, negative inside, so shapes combine by
 * plain arithmetic on their distances. PaintGradient asks the shape for the distance at each pixel
 * centre, turns it into coverage and lets Blend lay the colour over what is there; later paints
 * therefore cover earlier ones. Row 0 is the bottom of the picture.
 */
#include "content/templates/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/Texture.h"

namespace Kelvane {

using Engine::Color32;
using Engine::Vector2;

namespace {

// Box and Ellipse pass the negated angle, which brings the point into the shape's own unturned
// frame.
Vector2 Turned(Vector2 p, float degrees) {
    const float radians = degrees * Engine::Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Clamped before the cast, since converting a float outside the range of uint8_t is undefined.
uint8_t Channel(float value) { return static_cast<uint8_t>(std::lround(Engine::Mathf::Clamp(value, 0.0f, 255.0f))); }

Color32 Mix(Color32 a, Color32 b, float t) {
    const auto mix = [t](uint8_t x, uint8_t y) {
        return Channel(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

PixelCanvas::PixelCanvas(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<size_t>(width * height), fill) {}

// The caller keeps x and y inside the canvas. Half-covered opaque red over a clear pixel gives sa
// = outA = 0.5, so red stays 255 and alpha becomes 128.
void PixelCanvas::Blend(int x, int y, Color32 color, float coverage) {
    const float sa = coverage * static_cast<float>(color.a) / 255.0f;
    // Also keeps outA above zero for the division below, when source and destination are both
    // clear.
    if (sa <= 0.0f) return;
    Color32& dst = pixels[static_cast<size_t>(y * width + x)];
    const float da = static_cast<float>(dst.a) / 255.0f;
    const float outA = sa + da * (1.0f - sa);
    // Straight alpha: the colour of a pixel does not darken where it is only partly covered.
    const auto channel = [&](uint8_t s, uint8_t d) {
        return Channel((static_cast<float>(s) * sa + static_cast<float>(d) * da * (1.0f - sa)) / outA);
    };
    dst = {channel(color.r, dst.r), channel(color.g, dst.g), channel(color.b, dst.b), Channel(outA * 255.0f)};
}

void PixelCanvas::Paint(const Shape& shape, Color32 color) { PaintGradient(shape, color, color); }

void PixelCanvas::PaintGradient(const Shape& shape, Color32 bottom, Color32 top) {
    for (int y = 0; y < height; ++y) {
        // The gradient spans the canvas, not the shape. Sampled at row centres, a height of 4
        // gives 0.125 to 0.875.
        const Color32 color = Mix(bottom, top, (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
        for (int x = 0; x < width; ++x) {
            const float distance = shape(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // The edge fades over one pixel: distance -0.5 gives full coverage, 0 gives half and
            // 0.5 gives none.
            Blend(x, y, color, Engine::Mathf::Clamp01(0.5f - distance));
        }
    }
}

std::shared_ptr<Engine::Texture> PixelCanvas::ToTexture() const {
    auto texture = std::make_shared<Engine::Texture>(width, height);
    texture->SetPixels(pixels);
    return texture;
}

PixelCanvas::Shape PixelCanvas::Circle(Vector2 centre, float radius) {
    return [=](Vector2 p) { return glm::length(p - centre) - radius; };
}

PixelCanvas::Shape PixelCanvas::Box(Vector2 centre, Vector2 halfSize, float degrees, float cornerRadius) {
    return [=](Vector2 p) {
        const Vector2 local = Turned(p - centre, -degrees);
        // The corner radius is taken off the half size here and added back by the last
        // subtraction, so rounding keeps the outer size. With half size (10, 5) and radius 2, the
        // point (10, 0) gives q = (2, -3) and distance 0. The radius should not exceed the smaller
        // half side.
        const Vector2 q = glm::abs(local) - halfSize + Vector2(cornerRadius);
        return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
    };
}

PixelCanvas::Shape PixelCanvas::Capsule(Vector2 a, Vector2 b, float radius) {
    return [=](Vector2 p) {
        const Vector2 ab = b - a;
        const float lengthSquared = glm::dot(ab, ab);
        // When both ends coincide, t = 0 leaves a circle around a.
        const float t = lengthSquared > 0.0f ? Engine::Mathf::Clamp01(glm::dot(p - a, ab) / lengthSquared) : 0.0f;
        return glm::length(p - (a + ab * t)) - radius;
    };
}

PixelCanvas::Shape PixelCanvas::Polygon(std::initializer_list<Vector2> corners) {
    // Copied, because the list's array does not outlive the call while the shape does.
    std::vector<Vector2> points(corners);
    return [points = std::move(points)](Vector2 p) {
        // Distance to the nearest edge, negative where a ray to the right crosses an odd count.
        float nearest = std::numeric_limits<float>::max();
        bool inside = false;
        // j starts at the last corner, which closes the outline. Neighbouring corners must differ,
        // as the edge's squared length is a divisor. Without corners the distance stays at its
        // maximum and nothing is painted.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[j], b = points[i];
            const Vector2 ab = b - a;
            const float t = Engine::Mathf::Clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab));
            nearest = std::min(nearest, glm::length(p - (a + ab * t)));
            // The strict comparison on both ends counts a corner at the ray's height once and
            // skips level edges, so b.y - a.y is not zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ab.x) inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

PixelCanvas::Shape PixelCanvas::Ellipse(Vector2 centre, Vector2 radii, float degrees) {
    return [=](Vector2 p) {
        // Scaled to a unit circle; the distance there, brought back by the smaller radius, is
        // close enough near the edge, which is all the soft edge needs.
        const Vector2 local = Turned(p - centre, -degrees) / radii;
        return (glm::length(local) - 1.0f) * std::min(radii.x, radii.y);
    };
}

// Overlapping parts are blended once, whereas painting them one by one would lay a translucent
// colour twice.
PixelCanvas::Shape PixelCanvas::Union(std::initializer_list<Shape> shapes) {
    std::vector<Shape> parts(shapes);
    return [parts = std::move(parts)](Vector2 p) {
        float distance = std::numeric_limits<float>::max();
        for (const Shape& part : parts) distance = std::min(distance, part(p));
        return distance;
    };
}

// Negating the hole turns its inside positive: 3 pixels within it, the result is at least 3, so
// nothing is painted.
PixelCanvas::Shape PixelCanvas::Subtract(Shape shape, Shape hole) {
    return [shape = std::move(shape), hole = std::move(hole)](Vector2 p) { return std::max(shape(p), -hole(p)); };
}

// The line straddles the edge: width 4 on a circle of radius 10 covers radii 8 to 12.
PixelCanvas::Shape PixelCanvas::Outline(Shape shape, float width) {
    return [shape = std::move(shape), width](Vector2 p) { return std::abs(shape(p)) - width * 0.5f; };
}

// A negative amount shrinks the shape.
PixelCanvas::Shape PixelCanvas::Grown(Shape shape, float amount) {
    return [shape = std::move(shape), amount](Vector2 p) { return shape(p) - amount; };
}

}  // namespace Kelvane
