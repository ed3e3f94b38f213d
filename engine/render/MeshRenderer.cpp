/*
 * Finds the MeshFilter once and keeps a handle to it, searching again only when the handle yields
 * null.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace Engine {

const Mesh* MeshRenderer::PrepareDraw(const Camera&) {
    MeshFilter* f = filter.Get();
    if (!f) {
        f = GetComponent<MeshFilter>();
        filter = f;
    }
    return f ? f->GetMesh().get() : nullptr;
}

}  // namespace Engine
