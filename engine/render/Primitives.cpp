/*
 * Builds box, cylinder, sphere and quad meshes by collecting vertices and triangles in a Builder
 * and copying them into a new Mesh. Vertices at the same position are repeated where normals or
 * texture coordinates must differ, as at box edges, cap rims and the seam where u returns from 1
 * to 0. Index order matters throughout: cross(b - a, c - a) has to point outward, so swapping two
 * indices turns a triangle inside out.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;

    // Pushing to all three arrays together keeps them at one entry per vertex; the result is the
    // index to use in Triangle.
    int32_t Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int32_t>(vertices.size() - 1);
    }
    void Triangle(int32_t a, int32_t b, int32_t c) { triangles.insert(triangles.end(), {a, b, c}); }

    // A face whose outward normal is n, seen from outside with `up` pointing up.
    void Face(const Vector3& center, const Vector3& n, const Vector3& up, float halfWidth, float halfHeight) {
        // n and up must be perpendicular unit vectors, or the face comes out with the wrong size.
        // For n = -z and up = +y, right is +x.
        const Vector3 right = glm::cross(n, up);
        const Vector3 u = right * halfWidth, v = up * halfHeight;
        const int32_t a = Add(center - u - v, n, {0, 0});
        const int32_t b = Add(center - u + v, n, {0, 1});
        const int32_t c = Add(center + u + v, n, {1, 1});
        const int32_t d = Add(center + u - v, n, {1, 0});
        Triangle(a, b, c);
        Triangle(c, d, a);
    }

    std::shared_ptr<Mesh> Build(std::string name) const {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        // Vertices go first because SetTriangles rejects indices beyond the current vertex count.
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetUVs(uv);
        mesh->SetTriangles(triangles);
        return mesh;
    }
};

}  // namespace

std::shared_ptr<Mesh> Primitives::CreateBox(const Vector3& size) {
    const Vector3 h = size * 0.5f;
    Builder b;
    const Vector3 up(0, 1, 0), forward(0, 0, 1);
    b.Face({0, 0, -h.z}, {0, 0, -1}, up, h.x, h.y);
    b.Face({0, 0, h.z}, {0, 0, 1}, up, h.x, h.y);
    // Here right runs along z, so the half width is h.z.
    b.Face({-h.x, 0, 0}, {-1, 0, 0}, up, h.z, h.y);
    b.Face({h.x, 0, 0}, {1, 0, 0}, up, h.z, h.y);
    // The y axis is parallel to these normals and would give a zero right vector, so z serves as
    // up.
    b.Face({0, h.y, 0}, {0, 1, 0}, forward, h.x, h.z);
    b.Face({0, -h.y, 0}, {0, -1, 0}, -forward, h.x, h.z);
    return b.Build("Box");
}

std::shared_ptr<Mesh> Primitives::CreateCylinder(float radius, float height, int segments) {
    const int s = std::max(segments, 3);
    const float half = height * 0.5f;
    Builder b;
    // Runs to s inclusive: the last column repeats the first position with u = 1, so the last
    // segment does not squeeze the whole texture backwards.
    for (int i = 0; i <= s; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(s);
        const float angle = u * 2.0f * Mathf::PI;
        const Vector3 n(std::cos(angle), 0.0f, std::sin(angle));
        b.Add(n * radius + Vector3(0, -half, 0), n, {u, 0});
        b.Add(n * radius + Vector3(0, half, 0), n, {u, 1});
    }
    for (int i = 0; i < s; ++i) {
        // Columns hold a bottom and a top vertex in turn, so segment 0 uses 0, 1, 3 and 3, 2, 0.
        const int32_t bottom = 2 * i, top = 2 * i + 1, nextBottom = 2 * i + 2, nextTop = 2 * i + 3;
        b.Triangle(bottom, top, nextTop);
        b.Triangle(nextTop, nextBottom, bottom);
    }
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 n(0, side, 0);
        // Caps get their own vertices because their normals point along y, not outward from the
        // axis.
        const int32_t center = b.Add(n * half, n, {0.5f, 0.5f});
        for (int i = 0; i < s; ++i) {
            const float angle = static_cast<float>(i) / static_cast<float>(s) * 2.0f * Mathf::PI;
            const float c = std::cos(angle), sn = std::sin(angle);
            b.Add(Vector3(c * radius, side * half, sn * radius), n, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
        }
        for (int i = 0; i < s; ++i) {
            // The modulo joins the last rim vertex to the first; cap coordinates are a flat
            // projection and need no seam.
            const int32_t ring = center + 1 + i, next = center + 1 + (i + 1) % s;
            // The rim runs the opposite way round when seen from below, so the two caps need
            // opposite index orders.
            if (side > 0.0f)
                b.Triangle(center, next, ring);
            else
                b.Triangle(center, ring, next);
        }
    }
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Primitives::CreateSphere(float radius, int longitude, int latitude) {
    const int columns = std::max(longitude, 3), rows = std::max(latitude, 2);
    Builder b;
    // Each pole has one vertex per column, its u in the middle of the column.
    auto pole = [&](float y) {
        const int32_t first = static_cast<int32_t>(b.vertices.size());
        for (int i = 0; i < columns; ++i)
            b.Add(Vector3(0.0f, y * radius, 0.0f), Vector3(0.0f, y, 0.0f),
                  {(static_cast<float>(i) + 0.5f) / static_cast<float>(columns), y > 0.0f ? 1.0f : 0.0f});
        return first;
    };
    // Vertices are laid out as top poles, rings from top to bottom, then bottom poles. With 24
    // columns and 16 rows these start at 0, 24 and 399.
    const int32_t top = pole(1.0f);
    const int32_t firstRing = static_cast<int32_t>(b.vertices.size());
    // Rows 0 and rows are the poles, so rings cover only those between.
    for (int j = 1; j < rows; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(rows);
        const float polar = v * Mathf::PI;
        for (int i = 0; i <= columns; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(columns);
            const float azimuth = u * 2.0f * Mathf::PI;
            const Vector3 n(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
            b.Add(n * radius, n, {u, 1.0f - v});
        }
    }
    const int32_t bottom = pole(-1.0f);
    const int32_t stride = columns + 1;
    // j counts from 1: with 24 columns, ring(2, 3) is 24 + 25 + 3 = 52.
    auto ring = [&](int j, int i) { return firstRing + (j - 1) * stride + i; };
    for (int i = 0; i < columns; ++i) {
        b.Triangle(top + i, ring(1, i + 1), ring(1, i));
        // Joins neighbouring rings with two triangles per column. With two rows there is a single
        // ring, and the pole triangles alone close the sphere.
        for (int j = 1; j < rows - 1; ++j) {
            b.Triangle(ring(j + 1, i), ring(j, i), ring(j, i + 1));
            b.Triangle(ring(j, i + 1), ring(j + 1, i + 1), ring(j + 1, i));
        }
        b.Triangle(bottom + i, ring(rows - 1, i), ring(rows - 1, i + 1));
    }
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> Primitives::CreateQuad(float width, float height) {
    Builder b;
    // Facing -z with y up puts right along +x, so u grows with x.
    b.Face(Vector3(0.0f), {0, 0, -1}, {0, 1, 0}, width * 0.5f, height * 0.5f);
    return b.Build("Quad");
}

}  // namespace Engine
