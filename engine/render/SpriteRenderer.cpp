/*
 * Builds a quad mesh for a sprite and caches it between draws. Setters that affect the geometry
 * raise a dirty flag, and PrepareDraw rebuilds positions, texture coordinates and triangles only
 * when it is set. The colour is not part of the mesh: it reaches the shader through Tint(), so
 * changing it needs no rebuild.
 */
#include "engine/render/SpriteRenderer.h"

#include <array>

namespace Engine {

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> value) {
    sprite = std::move(value);
    dirty = true;
}

void SpriteRenderer::SetFlipX(bool value) {
    dirty = dirty || flipX != value;
    flipX = value;
}

void SpriteRenderer::SetFlipY(bool value) {
    dirty = dirty || flipY != value;
    flipY = value;
}

Vector2 SpriteRenderer::Size() const {
    if (size) return *size;
    return sprite ? sprite->WorldSize() : Vector2(0.0f);
}

void SpriteRenderer::SetSize(const Vector2& value) {
    // The first explicit size marks the quad dirty even if it equals the sprite's own size.
    dirty = dirty || !size || *size != value;
    size = value;
}

const Texture* SpriteRenderer::DrawTexture() const { return sprite ? sprite->GetTexture().get() : nullptr; }

const Mesh* SpriteRenderer::PrepareDraw(const Camera&) {
    // Leaves before the dirty flag is cleared, so a sprite set later still triggers the build.
    if (!sprite) return nullptr;
    if (dirty) {
        dirty = false;
        const Vector2 s = Size();
        // Places the pivot at the object's origin: pivot (0.5, 0.5) and size (2, 1) give corners
        // (-1, -0.5) and (1, 0.5).
        const Vector2 min = -sprite->Pivot() * s;
        const Vector2 max = min + s;
        const Rect uv = sprite->UvRect();
        // Flipping swaps texture coordinates, not positions, so the quad keeps its place and
        // winding even with an off-centre pivot.
        const float u0 = flipX ? uv.XMax() : uv.XMin(), u1 = flipX ? uv.XMin() : uv.XMax();
        const float v0 = flipY ? uv.YMax() : uv.YMin(), v1 = flipY ? uv.YMin() : uv.YMax();
        const std::array<Vector3, 4> vertices{Vector3(min.x, min.y, 0), Vector3(min.x, max.y, 0),
                                              Vector3(max.x, max.y, 0), Vector3(max.x, min.y, 0)};
        const std::array<Vector2, 4> uvs{Vector2(u0, v0), Vector2(u0, v1), Vector2(u1, v1), Vector2(u1, v0)};
        const std::array<Vector3, 4> normals{Vector3(0, 0, -1), Vector3(0, 0, -1), Vector3(0, 0, -1),
                                             Vector3(0, 0, -1)};
        const std::array<int32_t, 6> triangles{0, 1, 2, 2, 3, 0};
        quad.SetVertices(vertices);
        quad.SetUVs(uvs);
        quad.SetNormals(normals);
        quad.SetTriangles(triangles);
    }
    return &quad;
}

}  // namespace Engine
