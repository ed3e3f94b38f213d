#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SpriteBatch.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Renderer;
class ShaderProgram;
class Texture;

// Draws a frame on OpenGL ES 3.0: every enabled camera (render-texture cameras first, then
// by depth), each with an opaque pass sorted by material, texture and mesh to save state
// changes and a transparent pass sorted back to front; one directional light plus ambient;
// then the overlay passes (the UI) as 2D quads over the whole screen.
//
// Needs a current GL context for its whole life; the runtime makes one and registers
// Render() as the frame loop's render hook. Headless runs never make a renderer.
// Steady-state frames allocate nothing: its lists keep their storage between frames.
class ForwardRenderer {
public:
    using OverlayPass = std::function<void(SpriteBatch& batch)>;

    ForwardRenderer();
    ~ForwardRenderer();
    ForwardRenderer(const ForwardRenderer&) = delete;
    ForwardRenderer& operator=(const ForwardRenderer&) = delete;

    // False when the shaders failed to build (logged); Render then does nothing.
    bool IsValid() const;

    // Renders one frame into the default framebuffer, sized Display::Width x Height.
    void Render();
    // What the last Render() drew.
    const RenderStats& Stats() const { return stats; }

    // Reads back the default framebuffer or a render texture: rows from the bottom, RGBA8.
    bool ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) const;
    bool ReadPixels(const RenderTexture& texture, std::vector<Color32>& out) const;

    // Overlay passes run in the order added, after every camera, drawing into one batch
    // that starts empty each frame. They are kept across renderers (a UI can register
    // before the window exists). Returns an id for RemoveOverlayPass.
    static int AddOverlayPass(OverlayPass pass);
    static void RemoveOverlayPass(int id);

private:
    struct DrawItem {
        const Mesh* mesh;
        const Material* material;
        const Texture* texture;
        Matrix4x4 model;
        Color color;
        float distance;  // along the camera's forward axis
        int sortingOrder;
        int order;  // collection order, the last tie-breaker
    };
    struct CameraEntry {
        Camera* camera;
        int order;
    };

    void ReleaseQueuedObjects();
    void RenderCamera(Camera& camera);
    void Collect(Camera& camera);
    void DrawList(const std::vector<DrawItem>& items);
    void DrawOverlay();
    // GL names of the uploaded object, uploading (again) when needed; 0 when unusable.
    uint32_t PrepareMesh(const Mesh& mesh);
    uint32_t PrepareTexture(const Texture* texture);
    bool PrepareRenderTarget(RenderTexture& target);

    uint32_t context;
    std::unique_ptr<ShaderProgram> litProgram;
    std::unique_ptr<ShaderProgram> overlayProgram;
    struct Uniforms {
        int32_t model, viewProjection, normalMatrix, color, lit, lightDirection, lightColor, ambient, texture;
        int32_t screenSize, overlayTexture;
    } uniforms{};
    uint32_t whiteTexture = 0;
    uint32_t overlayVertexArray = 0, overlayVertexBuffer = 0, overlayIndexBuffer = 0;
    size_t overlayVertexBytes = 0;
    int overlayQuadCapacity = 0;

    std::vector<CameraEntry> cameras;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    std::vector<uint32_t> overlayIndices;
    SpriteBatch batch;
    RenderStats stats;
};

}  // namespace Engine
