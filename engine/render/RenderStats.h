#pragma once

namespace Engine {

// What one rendered frame cost the GPU side, counted by the forward renderer.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    // Times the drawn material changed (uniforms and texture re-bound).
    int materialChanges = 0;
    // Meshes and textures whose data went to the GPU this frame.
    int uploads = 0;
};

}  // namespace Engine
