#pragma once

#include <memory>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Draws a texture (for instance a render texture's colour target) over its rectangle; the
// uv rectangle picks the part shown.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value) { uvRect = value; }

    void PopulateMesh(UIMeshBuilder& mesh) override;

private:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
