/*
 * Describes a pixel rectangle of a texture and converts it to texture coordinates.
 */
#include "engine/render/Sprite.h"

namespace Engine {

// A pixelsPerUnit that is zero, negative or NaN becomes 100, which keeps WorldSize from dividing
// by zero.
Sprite::Sprite(std::shared_ptr<Texture> tex, const Rect& r, const Vector2& p, float ppu, const Vector4& b)
    : texture(std::move(tex)), rect(r), pivot(p), pixelsPerUnit(ppu > 0.0f ? ppu : 100.0f), border(b) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // Measured before the texture is moved away below; without a texture the sprite is 1 x 1
    // pixel.
    const Rect whole{0.0f, 0.0f, static_cast<float>(texture ? texture->Width() : 1),
                     static_cast<float>(texture ? texture->Height() : 1)};
    return std::make_shared<Sprite>(std::move(texture), whole, Vector2(0.5f), pixelsPerUnit);
}

Rect Sprite::UvRect() const {
    if (!texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // On a 64 x 64 texture, the rect {32, 0, 16, 16} becomes {0.5, 0, 0.25, 0.25}.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace Engine
