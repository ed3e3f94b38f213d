#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

enum class FilterMode : uint8_t { Point = 0, Bilinear = 1 };
enum class TextureWrapMode : uint8_t { Clamp = 0, Repeat = 1 };

// An RGBA8 image made from a pixel buffer. Row 0 is the bottom row (texture coordinate
// v = 0), pixel (x, y) is at index y * width + x. Like a Mesh it is pure data; the renderer
// uploads it on first use and again after any change.
//
// A render-target texture (made by a RenderTexture) has a size but no pixels: a camera
// draws its contents on the GPU.
class Texture {
public:
    Texture(int width, int height, Color32 fill = {0, 0, 0, 0});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsRenderTarget() const { return renderTarget; }

    // Out-of-range coordinates read as transparent black and are ignored on write.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    std::span<const Color32> Pixels() const { return pixels; }
    // Replaces every pixel; a buffer of the wrong size is logged and ignored.
    void SetPixels(std::span<const Color32> values);
    // Direct write access; counts as a change.
    std::span<Color32> EditPixels();
    void Fill(Color32 color);

    FilterMode Filter() const { return filter; }
    void SetFilter(FilterMode mode);
    TextureWrapMode Wrap() const { return wrap; }
    void SetWrap(TextureWrapMode mode);

    uint64_t Version() const { return version; }

private:
    friend class ForwardRenderer;
    friend class RenderTexture;
    struct RenderTargetTag {};
    Texture(RenderTargetTag, int width, int height);

    struct GpuState {
        uint32_t context = 0;
        uint32_t texture = 0;
        uint64_t version = 0;
    };

    std::string name;
    int width = 0;
    int height = 0;
    bool renderTarget = false;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    std::vector<Color32> pixels;
    uint64_t version = 1;
    mutable GpuState gpu;  // a cache: uploading does not change the data
};

}  // namespace Engine
