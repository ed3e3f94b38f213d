#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

// Triangle geometry as plain arrays: positions, and optionally normals, texture coordinates
// and colours (each either empty or one entry per vertex), plus three vertex indices per
// triangle. A triangle is front-facing on the side its normal cross(b - a, c - a) points to.
//
// A Mesh is pure data and works with no GL context: the forward renderer uploads it on
// first draw and again whenever an array has changed since (Version()).
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    std::span<const Vector3> Vertices() const { return vertices; }
    std::span<const Vector3> Normals() const { return normals; }
    std::span<const Vector2> UV() const { return uv; }
    std::span<const Color> Colors() const { return colors; }
    std::span<const int32_t> Triangles() const { return triangles; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int IndexCount() const { return static_cast<int>(triangles.size()); }

    // Setters copy into the mesh's own arrays, reusing their storage when it is big enough.
    void SetVertices(std::span<const Vector3> values);
    void SetNormals(std::span<const Vector3> values);
    void SetUVs(std::span<const Vector2> values);
    void SetColors(std::span<const Color> values);
    // Indices must name existing vertices (set the vertices first); a bad array is logged
    // and leaves the triangles unchanged.
    void SetTriangles(std::span<const int32_t> values);
    void Clear();

    // Per-vertex normals: the area-weighted sum of the normals of the triangles using the
    // vertex, normalised. A vertex no triangle uses gets (0, 0, -1), facing the default camera.
    void RecalculateNormals();

    // Changes whenever any array changes.
    uint64_t Version() const { return version; }

private:
    friend class ForwardRenderer;

    // Upload state, read and written only by the renderer.
    struct GpuState {
        uint32_t context = 0;
        uint32_t vertexArray = 0;
        uint32_t vertexBuffer = 0;
        uint32_t indexBuffer = 0;
        uint64_t version = 0;
        size_t vertexBufferBytes = 0;
        size_t indexBufferBytes = 0;
        bool drawable = false;
    };

    void Touch() { ++version; }

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int32_t> triangles;
    uint64_t version = 1;
    mutable GpuState gpu;  // a cache: uploading does not change the data
};

}  // namespace Engine
