/*
 * Draws three white UI shapes on a PixelCanvas and hands them out as shared sprites. Each getter
 * keeps its sprite in a function-local static, so the first call draws it and later calls return
 * the same one. The disc and the ring go through Drawn, while the rounded rectangle builds its
 * sprite directly because it also needs a border and its own pixel scale.
 */
#include "content/templates/UIArt.h"

#include "content/templates/PixelCanvas.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"

namespace Kelvane {

namespace {

constexpr int ROUNDED_SIZE = 64;
constexpr float ROUNDED_RADIUS = 24.0f;
// Half a pixel per canvas unit: the 24-pixel corners become 48 units.
constexpr float ROUNDED_PIXELS_PER_UNIT = 50.0f;
constexpr int DISC_SIZE = 128;
// One pixel short of the half size, 63 of 64, to keep the edge off the texture border.
constexpr float DISC_RADIUS = DISC_SIZE * 0.5f - 1.0f;
constexpr float RING_WIDTH = DISC_RADIUS / 6.0f;
const Engine::Color32 WHITE{255, 255, 255, 255};

std::shared_ptr<const Engine::Sprite> Drawn(int size, const PixelCanvas::Shape& shape) {
    PixelCanvas canvas(size, size);
    canvas.Paint(shape, WHITE);
    return Engine::Sprite::Create(canvas.ToTexture());
}

const Engine::Vector2 DISC_CENTRE{DISC_SIZE * 0.5f};

}  // namespace

std::shared_ptr<const Engine::Sprite> UIArt::RoundedRect() {
    static const std::shared_ptr<const Engine::Sprite> sprite = [] {
        const float half = ROUNDED_SIZE * 0.5f;
        PixelCanvas canvas(ROUNDED_SIZE, ROUNDED_SIZE);
        canvas.Paint(PixelCanvas::Box(Engine::Vector2(half), Engine::Vector2(half), 0.0f, ROUNDED_RADIUS), WHITE);
        return std::make_shared<Engine::Sprite>(
            canvas.ToTexture(),
            Engine::Rect{0.0f, 0.0f, static_cast<float>(ROUNDED_SIZE), static_cast<float>(ROUNDED_SIZE)},
            Engine::Vector2(0.5f), ROUNDED_PIXELS_PER_UNIT, Engine::Vector4(ROUNDED_RADIUS));
    }();
    return sprite;
}

std::shared_ptr<const Engine::Sprite> UIArt::Circle() {
    static const std::shared_ptr<const Engine::Sprite> sprite =
        Drawn(DISC_SIZE, PixelCanvas::Circle(DISC_CENTRE, DISC_RADIUS));
    return sprite;
}

std::shared_ptr<const Engine::Sprite> UIArt::Ring() {
    // Pulling the path in by half the width, to 57.75, puts the outer side of a centred 10.5-pixel
    // stroke at 63, level with the disc.
    static const std::shared_ptr<const Engine::Sprite> sprite = Drawn(
        DISC_SIZE, PixelCanvas::Outline(PixelCanvas::Circle(DISC_CENTRE, DISC_RADIUS - RING_WIDTH * 0.5f), RING_WIDTH));
    return sprite;
}

}  // namespace Kelvane
