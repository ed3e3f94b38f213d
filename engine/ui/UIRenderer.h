#pragma once

namespace Engine {

class SpriteBatch;

// Draws every canvas into the forward renderer's overlay batch, after the 3D pass.
// Graphics become quads in draw order; within each canvas layer, graphics whose screen
// bounds overlap nothing of another texture or clip below them are regrouped (by depth,
// then texture) so that graphics sharing a texture become one draw call, without changing
// what covers what. Masks clip by scissor; fully clipped, off-screen or fully transparent
// parts are skipped. Steady-state frames allocate nothing.
class UIRenderer {
public:
    // Registers the overlay pass (once; further calls do nothing).
    static void Install();
    static void Uninstall();
    // Lays out and emits the UI into `batch` (already begun for the screen).
    static void Draw(SpriteBatch& batch);
};

}  // namespace Engine
