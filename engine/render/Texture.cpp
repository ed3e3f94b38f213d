/*
 * Holds an image's pixels and sampling settings on the CPU, with a version number that rises on
 * changes so that a GPU copy can be recognised as outdated. The version starts at 1 and the cached
 * GPU version at 0, so a new texture already counts as changed. Render targets keep an empty pixel
 * buffer.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GpuReleaseQueue.h"

namespace Engine {

// Sizes below 1 are raised to 1. The buffer is sized from the clamped members, which are declared
// before it and so initialised first.
Texture::Texture(int w, int h, Color32 fill)
    : width(std::max(w, 1)),
      height(std::max(h, 1)),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

Texture::Texture(RenderTargetTag, int w, int h) : width(std::max(w, 1)), height(std::max(h, 1)), renderTarget(true) {}

Texture::~Texture() { GpuReleaseQueue::Push(gpu.context, GpuReleaseQueue::Kind::Texture, gpu.texture); }

Color32 Texture::GetPixel(int x, int y) const {
    // A render target has a size but no pixels, so even coordinates within that size must not
    // index the buffer.
    if (renderTarget || x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (renderTarget || x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = color;
    ++version;
}

void Texture::SetPixels(std::span<const Color32> values) {
    if (values.size() != pixels.size() || renderTarget) {
        Log::Error("[Texture]: '" + name + "': " + std::to_string(values.size()) + " pixels given for a " +
                   std::to_string(width) + " x " + std::to_string(height) + " texture");
        return;
    }
    std::copy(values.begin(), values.end(), pixels.begin());
    ++version;
}

// The version rises when the span is handed out, not when it is written. Call this again for later
// edits instead of keeping the span, or they leave the version unchanged.
std::span<Color32> Texture::EditPixels() {
    ++version;
    return pixels;
}

void Texture::Fill(Color32 color) {
    std::fill(pixels.begin(), pixels.end(), color);
    ++version;
}

void Texture::SetFilter(FilterMode mode) {
    // Sampling settings share the pixels' version, so a change of filter also marks the GPU copy
    // outdated.
    filter = mode;
    ++version;
}

void Texture::SetWrap(TextureWrapMode mode) {
    wrap = mode;
    ++version;
}

}  // namespace Engine
