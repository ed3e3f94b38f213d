#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Engine {

// Geometry rebuilt every frame (particles, trails): arrays written in place, then copied
// into a Mesh. Neither ever gives storage back, so steady frames allocate nothing.
class DynamicMesh {
public:
    explicit DynamicMesh(std::string name) : mesh(std::move(name)) {}

    // Sizes the arrays for this frame; entries below the new sizes keep their values.
    void Resize(size_t vertexCount, size_t indexCount);
    // Hands the arrays to the mesh and returns it.
    const Mesh& Commit();

    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int32_t> indices;

private:
    Mesh mesh;
};

}  // namespace Engine
