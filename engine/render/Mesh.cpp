/*
 * Copies caller data into the mesh's arrays and raises the version after each accepted change,
 * which tells the renderer that its uploaded copy is stale. Order matters: SetTriangles checks
 * indices against the current vertex count, and RecalculateNormals works from the positions and
 * triangles already set.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GpuReleaseQueue.h"

namespace Engine {
namespace {

// Grows storage geometrically, so arrays rebuilt every frame with a varying size (particles,
// trails) stop reallocating once they have seen their largest size.
template <class T>
void Assign(std::vector<T>& into, std::span<const T> values) {
    // With capacity 100, 101 values reserve 200, so a later 150 fit without reallocating.
    if (values.size() > into.capacity()) into.reserve(std::max(values.size(), into.capacity() * 2));
    into.assign(values.begin(), values.end());
}

}  // namespace

// Hands over the GL object names with the context they belong to instead of deleting them here.
Mesh::~Mesh() {
    GpuReleaseQueue::Push(gpu.context, GpuReleaseQueue::Kind::VertexArray, gpu.vertexArray);
    GpuReleaseQueue::Push(gpu.context, GpuReleaseQueue::Kind::Buffer, gpu.vertexBuffer);
    GpuReleaseQueue::Push(gpu.context, GpuReleaseQueue::Kind::Buffer, gpu.indexBuffer);
}

void Mesh::SetVertices(std::span<const Vector3> values) {
    Assign(vertices, values);
    Touch();
}

void Mesh::SetNormals(std::span<const Vector3> values) {
    Assign(normals, values);
    Touch();
}

void Mesh::SetUVs(std::span<const Vector2> values) {
    Assign(uv, values);
    Touch();
}

void Mesh::SetColors(std::span<const Color> values) {
    Assign(colors, values);
    Touch();
}

void Mesh::SetTriangles(std::span<const int32_t> values) {
    if (values.size() % 3 != 0) {
        Log::Error("[Mesh]: '" + name + "': the index count " + std::to_string(values.size()) +
                   " is not a multiple of 3");
        return;
    }
    // The whole array is checked before any of it is stored, so a rejected call also leaves the
    // version alone and causes no new upload.
    for (const int32_t index : values) {
        if (index < 0 || index >= VertexCount()) {
            Log::Error("[Mesh]: '" + name + "': index " + std::to_string(index) + " is out of bounds for " +
                       std::to_string(VertexCount()) + " vertices");
            return;
        }
    }
    Assign(triangles, values);
    Touch();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    Touch();
}

void Mesh::RecalculateNormals() {
    // The sums below must start from zero, whatever normals were set before.
    normals.assign(vertices.size(), Vector3(0.0f));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const auto a = static_cast<size_t>(triangles[t]);
        const auto b = static_cast<size_t>(triangles[t + 1]);
        const auto c = static_cast<size_t>(triangles[t + 2]);
        // Unnormalised: its length is twice the triangle's area, which weights the sum.
        const Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) {
        const float length = glm::length(n);
        // The threshold avoids dividing by zero, for unused vertices and also where triangles have
        // no area or their normals cancel out.
        n = length > 1e-12f ? n / length : Vector3(0.0f, 0.0f, -1.0f);
    }
    Touch();
}

}  // namespace Engine
