/*
 * Appends quads to a list owned by the caller, transforming corners and fading colours as they are
 * added, so nothing has to be flushed afterwards.
 */
#include "engine/ui/UIMeshBuilder.h"

namespace Engine {

UIMeshBuilder::UIMeshBuilder(std::vector<Quad>& out, const Matrix4x4& localToScreen, float groupAlpha)
    : output(out), matrix(localToScreen), alpha(groupAlpha) {}

void UIMeshBuilder::AddQuad(const Texture* texture, const std::array<Vector2, 4>& corners, const Rect& uv,
                            const Color& color) {
    // Only alpha takes the group's fade; red, green and blue pass through unchanged.
    Quad q{{}, uv, {color.r, color.g, color.b, color.a * alpha}, texture};
    for (size_t i = 0; i < 4; ++i) q.corners[i] = Vector2(matrix * Vector4(corners[i], 0.0f, 1.0f));
    output.push_back(q);
}

void UIMeshBuilder::AddRect(const Texture* texture, const Rect& local, const Rect& uv, const Color& color) {
    AddQuad(texture,
            {Vector2(local.XMin(), local.YMin()), Vector2(local.XMin(), local.YMax()),
             Vector2(local.XMax(), local.YMax()), Vector2(local.XMax(), local.YMin())},
            uv, color);
}

}  // namespace Engine
