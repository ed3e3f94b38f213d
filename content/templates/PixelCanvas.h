#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {
class Texture;
}

namespace Kelvane {

// A picture drawn from shapes with soft edges, for the generated art. A shape is a signed
// distance in pixels (negative inside); painting blends a colour over the picture by how much
// of each pixel the shape covers. Coordinates are pixels from the bottom-left corner, as in
// a texture.
class PixelCanvas {
public:
    using Shape = std::function<float(Engine::Vector2 point)>;

    PixelCanvas(int width, int height, Engine::Color32 fill = {0, 0, 0, 0});

    int Width() const { return width; }
    int Height() const { return height; }
    Engine::Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }

    void Paint(const Shape& shape, Engine::Color32 color);
    // A vertical blend from `bottom` to `top` wherever the shape covers.
    void PaintGradient(const Shape& shape, Engine::Color32 bottom, Engine::Color32 top);
    std::shared_ptr<Engine::Texture> ToTexture() const;

    static Shape Circle(Engine::Vector2 centre, float radius);
    // A box turned by `degrees` about its centre, its corners rounded by `cornerRadius`.
    static Shape Box(Engine::Vector2 centre, Engine::Vector2 halfSize, float degrees = 0.0f, float cornerRadius = 0.0f);
    // The segment from a to b thickened by `radius`.
    static Shape Capsule(Engine::Vector2 a, Engine::Vector2 b, float radius);
    // A convex polygon, its corners in either winding.
    static Shape Polygon(std::initializer_list<Engine::Vector2> corners);
    static Shape Ellipse(Engine::Vector2 centre, Engine::Vector2 radii, float degrees = 0.0f);
    static Shape Union(std::initializer_list<Shape> shapes);
    static Shape Subtract(Shape shape, Shape hole);
    // The band of `width` pixels around the shape's edge, half inside and half outside.
    static Shape Outline(Shape shape, float width);
    // The shape grown by `amount` pixels on every side.
    static Shape Grown(Shape shape, float amount);

private:
    void Blend(int x, int y, Engine::Color32 color, float coverage);

    int width;
    int height;
    std::vector<Engine::Color32> pixels;
};

}  // namespace Kelvane
