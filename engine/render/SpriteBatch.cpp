/*
 * Records quads as four vertices each, along with commands that say which runs of quads share a
 * texture and scissor state. Begin empties both lists, and the scissor set at the time of a quad
 * is copied into its command.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/ColorMath.h"

namespace Engine {

// Clearing keeps the vectors' capacity, so a batch reused each frame soon stops allocating.
void SpriteBatch::Begin(int width, int height) {
    vertices.clear();
    commands.clear();
    screenWidth = width;
    screenHeight = height;
    scissored = false;
}

void SpriteBatch::SetScissor(const Rect& pixels) {
    scissored = true;
    scissor = pixels;
}

void SpriteBatch::ClearScissor() { scissored = false; }

void SpriteBatch::DrawQuad(const Texture* texture, const std::array<Vector2, 4>& corners, const Rect& uv, Color color) {
    const Color32 c = ToColor32(color);
    vertices.push_back({corners[0], {uv.XMin(), uv.YMin()}, c});
    vertices.push_back({corners[1], {uv.XMin(), uv.YMax()}, c});
    vertices.push_back({corners[2], {uv.XMax(), uv.YMax()}, c});
    vertices.push_back({corners[3], {uv.XMax(), uv.YMin()}, c});
    if (!commands.empty()) {
        Command& last = commands.back();
        // Only the last command is compared, which preserves draw order: textures A, A, B, A give
        // three commands. The scissor rectangle counts only while clipping is on, as a stale one
        // may remain after ClearScissor.
        if (last.texture == texture && last.scissored == scissored && (!scissored || last.scissor == scissor)) {
            ++last.quadCount;
            return;
        }
    }
    // The quad's vertices are already stored, so its own index is QuadCount() - 1.
    commands.push_back({texture, scissored, scissor, QuadCount() - 1, 1});
}

void SpriteBatch::DrawRect(const Texture* texture, const Rect& pixels, const Rect& uv, Color color) {
    DrawQuad(texture,
             {Vector2(pixels.XMin(), pixels.YMin()), Vector2(pixels.XMin(), pixels.YMax()),
              Vector2(pixels.XMax(), pixels.YMax()), Vector2(pixels.XMax(), pixels.YMin())},
             uv, color);
}

}  // namespace Engine
