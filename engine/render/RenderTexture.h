#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

// A GPU image a camera draws into (Camera::SetTargetTexture), with a depth buffer. Its
// colour texture can be put on materials and UI quads like any other texture.
class RenderTexture {
public:
    RenderTexture(int width, int height, bool depthBuffer = true);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return colorTexture->Width(); }
    int Height() const { return colorTexture->Height(); }
    bool HasDepthBuffer() const { return depthBuffer; }
    const std::shared_ptr<Texture>& ColorTexture() const { return colorTexture; }

private:
    friend class ForwardRenderer;

    struct GpuState {
        uint32_t context = 0;
        uint32_t framebuffer = 0;
        uint32_t depthRenderbuffer = 0;
    };

    std::shared_ptr<Texture> colorTexture;
    bool depthBuffer;
    GpuState gpu;
};

}  // namespace Engine
