#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

// A rectangle of a texture drawn as a picture: by SpriteRenderer in the world and by the UI
// on screen. `rect` is in texture pixels, `pivot` in 0..1 of the rect (0.5, 0.5 = centre),
// `border` the nine-slice margins in pixels (left, bottom, right, top).
class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivot = Vector2(0.5f),
           float pixelsPerUnit = 100.0f, const Vector4& border = Vector4(0.0f));
    // The whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    const Rect& GetRect() const { return rect; }
    const Vector2& Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const Vector4& Border() const { return border; }
    // The rect in texture coordinates (0..1).
    Rect UvRect() const;
    // Size in world units: rect size / pixels per unit.
    Vector2 WorldSize() const { return rect.Size() / pixelsPerUnit; }

private:
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot;
    float pixelsPerUnit;
    Vector4 border;
};

}  // namespace Engine
