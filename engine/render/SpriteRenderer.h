#pragma once

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Draws a sprite as a quad in its object's x-y plane (facing -z), tinted by its colour.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value);
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value);
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value);
    // Drawn size in local units: the one set, else the sprite's own world size.
    Vector2 Size() const;
    void SetSize(const Vector2& value);

    const Mesh* PrepareDraw(const Camera& camera) override;
    const Texture* DrawTexture() const override;

protected:
    const Material& DefaultMaterial() const override { return DefaultSpriteMaterial(); }
    Color Tint() const override { return color; }

private:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::optional<Vector2> size;
    bool dirty = true;
    Mesh quad{"Sprite"};
};

}  // namespace Engine
