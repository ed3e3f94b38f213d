#pragma once

#include "engine/core/Object.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Draws the mesh of the MeshFilter on its object with its material.
class MeshRenderer : public Renderer {
public:
    const Mesh* PrepareDraw(const Camera& camera) override;

private:
    Handle<MeshFilter> filter;
};

}  // namespace Engine
