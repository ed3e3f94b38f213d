#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

// Textured, tinted quads in screen pixels (origin bottom-left), recorded in order and drawn
// after the 3D pass by the forward renderer: this is what overlay passes (the UI) draw with.
// Consecutive quads sharing a texture and a scissor rectangle become one draw call.
// Recording needs no GL context, so what a pass draws can be checked headless.
class SpriteBatch {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color32 color;
    };
    struct Command {
        const Texture* texture;  // null: plain white
        bool scissored;
        Rect scissor;  // pixels; only drawn inside it when scissored
        int firstQuad;
        int quadCount;
    };

    // Clears the batch for a frame on a screen of that size.
    void Begin(int screenWidth, int screenHeight);
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }

    // Later quads are clipped to `pixels` until ClearScissor.
    void SetScissor(const Rect& pixels);
    void ClearScissor();

    // Corners in the order bottom-left, top-left, top-right, bottom-right (so rotated and
    // scaled rectangles work); `uv` is the texture rectangle mapped onto them.
    void DrawQuad(const Texture* texture, const std::array<Vector2, 4>& corners, const Rect& uv, Color color);
    void DrawRect(const Texture* texture, const Rect& pixels, const Rect& uv, Color color);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Command> Commands() const { return commands; }
    int QuadCount() const { return static_cast<int>(vertices.size() / 4); }

private:
    std::vector<Vertex> vertices;
    std::vector<Command> commands;
    int screenWidth = 0;
    int screenHeight = 0;
    bool scissored = false;
    Rect scissor;
};

}  // namespace Engine
