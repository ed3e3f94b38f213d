/*
 * Couples a pixel-less colour texture with framebuffer and depth-buffer handles, which are queued
 * for release on destruction.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/GpuReleaseQueue.h"

namespace Engine {

// Plain new, because the tagged Texture constructor is private and make_shared could not reach it.
RenderTexture::RenderTexture(int width, int height, bool depth)
    : colorTexture(new Texture(Texture::RenderTargetTag{}, width, height)), depthBuffer(depth) {}

RenderTexture::~RenderTexture() {
    GpuReleaseQueue::Push(gpu.context, GpuReleaseQueue::Kind::Framebuffer, gpu.framebuffer);
    GpuReleaseQueue::Push(gpu.context, GpuReleaseQueue::Kind::Renderbuffer, gpu.depthRenderbuffer);
}

}  // namespace Engine
