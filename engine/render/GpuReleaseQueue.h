#pragma once

#include <cstdint>

namespace Engine {

// GL objects whose owners (meshes, textures, render textures) were destroyed, waiting for
// the renderer to delete them with its context current. Owners only ever push here, so
// they stay usable with no GL context at all.
class GpuReleaseQueue {
public:
    enum class Kind : uint8_t { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

    // `context` is the renderer context the object was made in (0: none, ignored).
    static void Push(uint32_t context, Kind kind, uint32_t name);

    struct Entry {
        uint32_t context;
        Kind kind;
        uint32_t name;
    };
    // Hands every queued entry to `release` and empties the queue.
    template <class F>
    static void Drain(F&& release) {
        const int count = Size();
        for (int i = 0; i < count; ++i) release(At(i));
        Clear();
    }

private:
    static int Size();
    static const Entry& At(int index);
    static void Clear();
};

}  // namespace Engine
