/*
 * Resize, write the public arrays, then Commit: the arrays reach the one long-lived mesh only at
 * Commit, vertices before triangles.
 */
#include "engine/render/DynamicMesh.h"

namespace Engine {

void DynamicMesh::Resize(size_t vertexCount, size_t indexCount) {
    vertices.resize(vertexCount);
    uvs.resize(vertexCount);
    colors.resize(vertexCount);
    indices.resize(indexCount);
}

const Mesh& DynamicMesh::Commit() {
    mesh.SetVertices(vertices);
    mesh.SetUVs(uvs);
    mesh.SetColors(colors);
    mesh.SetTriangles(indices);
    return mesh;
}

}  // namespace Engine
