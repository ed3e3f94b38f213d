/*
 * Turns a strip's control points into a sampled line, then that line into a textured mesh and a
 * closed 2D collider outline. The RecalculateGround overloads run as a chain that stores the
 * control points, samples them and builds, and a caller with a finished line can enter at the last
 * link. GetNearestPoint reads the samples of the last build, while CalculateNormal and the handle
 * getters read the control points, so the two agree only after a rebuild from those points.
 */
#include "game/world/GroundRenderer.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "framework/core/Bezier.h"

namespace Kelvane {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Texture V of each edge of a cross-section: 0 to 0.25 bottom, 0.25 to 0.5 side, 0.5 to 1 top.
constexpr float V_TOP_BACK = 0.5f;      // A: top edge at -z
constexpr float V_BOTTOM_BACK = 0.25f;  // B: bottom edge at -z
constexpr float V_BOTTOM_FRONT = 0.0f;  // C: bottom edge at +z
constexpr float V_TOP_FRONT = 1.0f;     // D: top edge at +z
constexpr float NORMAL_PROBE = 0.05f;
constexpr float MIN_LENGTH = 0.00001f;

// Vertex offsets, from a, of the 18 indices of one segment: the top quad, the -z side quad and
// the bottom quad, each as two triangles. The +z side has no faces.
constexpr int SEGMENT_INDICES[18] = {0, 7, 4, 7, 0, 3, 0, 4, 5, 5, 1, 0, 2, 1, 6, 1, 5, 6};
// Offsets from V - 8 of the 12 cap indices: the start cap, then the end cap in the opposite winding.
constexpr int CAP_INDICES[12] = {0, 1, 2, 2, 3, 0, 5, 4, 6, 7, 6, 4};

}  // namespace

Vector3 GroundRenderer::Origin() const { return GetTransform().Position(); }

bool GroundRenderer::HasGroundPoint(int index) const {
    return index >= 0 && static_cast<size_t>(index) < groundPoints.size();
}

void GroundRenderer::RecalculateGround(const std::vector<GroundPoint>& newGroundPoints) {
    groundPoints = newGroundPoints;
    RecalculateGround();
}

void GroundRenderer::RecalculateGround() {
    // With no points, size() - 1 would wrap around; the previous build stays as it is.
    if (groundPoints.empty()) return;
    const size_t segments = groundPoints.size() - 1;
    // steps may be fractional: 2.5 gives j = 0, 1, 2 and t = 0, 0.4, 0.8, and the reserve rounds
    // up to those 3. Zero or less leaves only the last control point.
    const size_t perSegment = steps > 0.0f ? static_cast<size_t>(std::ceil(steps)) : 0;
    std::vector<Vector3> sampled;
    sampled.reserve(segments * perSegment + 1);
    // Each segment stops short of its end, which is the next segment's first sample, so shared
    // points are not doubled. Three control points at 10 steps give 2 * 10 + 1 = 21 samples.
    for (size_t k = 0; k < segments; ++k) {
        const GroundPoint& from = groundPoints[k];
        const GroundPoint& to = groundPoints[k + 1];
        for (int j = 0; static_cast<float>(j) < steps; ++j)
            sampled.push_back(Bezier::EvaluateCubic(from.position, from.position + from.rightKey,
                                                    to.position + to.leftKey, to.position,
                                                    static_cast<float>(j) / steps));
    }
    sampled.push_back(groundPoints.back().position);
    RecalculateGround(std::move(sampled));
}

void GroundRenderer::RecalculateGround(std::vector<Vector3> sampledPoints) {
    const BandSettings settings{width, height, uScale, initialU};
    // The comparison is exact, so the smallest change in a sample or in one of the four settings
    // rebuilds the band.
    if (mesh && settings == builtSettings && sampledPoints == points) return;
    builtSettings = settings;
    points = std::move(sampledPoints);
    const size_t n = points.size();
    if (n == 0) return;
    // Four corners per sample plus eight for the caps, and 18 indices for each of the n - 1
    // segments plus 12 for the caps. Three samples make 20 vertices and 48 indices; a single
    // sample makes just the caps.
    const size_t vertexCount = 4 * n + 8;
    const size_t indexCount = 18 * n - 6;
    std::vector<Vector3> vertices(vertexCount);
    std::vector<Vector2> uvs(vertexCount);
    std::vector<int32_t> triangles(indexCount);
    std::vector<Vector2> outline(2 * n);
    const float halfWidth = width * 0.5f;
    lengthU = initialU;
    float u = 0.0f;

    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = points[i];
        Engine::Quaternion tilt = Engine::Quat::Identity();
        // Inner samples lean with the chord between their neighbours, while both ends stay
        // upright. Neighbours at (0, 0) and (2, 2) give 45 degrees, which puts the bottom line at
        // (0.18, -0.18) from the sample for a height of 0.25.
        if (i > 0 && i + 1 < n) {
            const Vector3& before = points[i - 1];
            const Vector3& after = points[i + 1];
            const float degrees = std::atan2(after.y - before.y, after.x - before.x) * Engine::Mathf::Rad2Deg;
            tilt = Engine::Quat::AngleAxis(degrees, Vector3(0.0f, 0.0f, 1.0f));
        }
        const size_t a = 4 * i;
        vertices[a] = p + tilt * Vector3(0.0f, 0.0f, -halfWidth);
        vertices[a + 1] = p + tilt * Vector3(0.0f, -height, -halfWidth);
        vertices[a + 2] = p + tilt * Vector3(0.0f, -height, halfWidth);
        vertices[a + 3] = p + tilt * Vector3(0.0f, 0.0f, halfWidth);

        if (i > 0) lengthU += glm::distance(p, points[i - 1]);
        u = lengthU / uScale;
        uvs[a] = Vector2(u, V_TOP_BACK);
        uvs[a + 1] = Vector2(u, V_BOTTOM_BACK);
        uvs[a + 2] = Vector2(u, V_BOTTOM_FRONT);
        uvs[a + 3] = Vector2(u, V_TOP_FRONT);

        // The top runs forward and the bottom backward, so the points form one loop: with three
        // samples the tops fill 0, 1, 2 and their bottoms 5, 4, 3.
        outline[i] = Vector2(p);
        outline[2 * n - 1 - i] = Vector2(p + tilt * Vector3(0.0f, -height, 0.0f));
    }

    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t k = 0; k < 18; ++k) triangles[18 * i + k] = static_cast<int32_t>(4 * i) + SEGMENT_INDICES[k];

    const size_t firstCap = vertexCount - 8;
    const size_t last = 4 * (n - 1);
    // The caps repeat the corners of the first and last samples because they need other texture
    // coordinates: the +z corners have V 0 and 1 on the band, but 0.25 and 0.5 here, the stripe of
    // the side.
    for (size_t k = 0; k < 4; ++k) {
        vertices[firstCap + k] = vertices[k];
        vertices[firstCap + 4 + k] = vertices[last + k];
    }
    uvs[firstCap] = Vector2(initialU, V_TOP_BACK);
    uvs[firstCap + 1] = Vector2(initialU, V_BOTTOM_BACK);
    uvs[firstCap + 2] = Vector2(initialU, V_BOTTOM_BACK);
    uvs[firstCap + 3] = Vector2(initialU, V_TOP_BACK);
    uvs[firstCap + 4] = Vector2(u, V_TOP_BACK);
    uvs[firstCap + 5] = Vector2(u, V_BOTTOM_BACK);
    uvs[firstCap + 6] = Vector2(u, V_BOTTOM_BACK);
    uvs[firstCap + 7] = Vector2(u, V_TOP_BACK);
    for (size_t k = 0; k < 12; ++k) triangles[indexCount - 12 + k] = static_cast<int32_t>(firstCap) + CAP_INDICES[k];

    mesh = std::make_shared<Engine::Mesh>("Ground");
    mesh->SetVertices(vertices);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();

    if (!meshFilter) meshFilter = GetComponent<Engine::MeshFilter>();
    if (Engine::MeshFilter* filter = meshFilter.Get()) filter->SetMesh(mesh);
    if (!polygonCollider) polygonCollider = GetComponent<Engine::EdgeCollider2D>();
    if (Engine::EdgeCollider2D* collider = polygonCollider.Get()) collider->SetPoints(std::move(outline), true);
}

// Projects the point onto each segment and clamps to its ends. For (1, 3) and the segment from (0,
// 0) to (4, 0) the parameter is 4 / 16 = 0.25, which gives (1, 0). Depth counts in the distance.
Vector3 GroundRenderer::GetNearestPoint(Vector3 point) const {
    // Called every physics step of a run: squared distances in the line's own frame, no roots.
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const Vector3 origin = Origin();
    const Vector3 local = point - origin;
    Vector3 best(infinity);
    float bestDistance = infinity;
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const Vector3 start = points[k];
        const Vector3 segment = points[k + 1] - start;
        const float lengthSquared = glm::dot(segment, segment);
        Vector3 candidate = start;
        // A segment of almost no length stands for its start point, which avoids a division by
        // zero.
        if (lengthSquared >= MIN_LENGTH * MIN_LENGTH)
            candidate = start + segment * Engine::Mathf::Clamp01(glm::dot(local - start, segment) / lengthSquared);
        const Vector3 offset = candidate - local;
        const float distance = glm::dot(offset, offset);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best + origin;
}

// A zero vector means no normal: the index does not start a segment, or the two probes coincide in
// x-y, as on a curve running purely along z.
Vector3 GroundRenderer::CalculateNormal(int groundPointIndex, float t) const {
    if (!HasGroundPoint(groundPointIndex) || !HasGroundPoint(groundPointIndex + 1)) return Vector3(0.0f);
    const GroundPoint& from = groundPoints[static_cast<size_t>(groundPointIndex)];
    const GroundPoint& to = groundPoints[static_cast<size_t>(groundPointIndex) + 1];
    const Vector3 origin = Origin();
    const Vector3 p0 = from.position + origin;
    const Vector3 p1 = from.position + from.rightKey + origin;
    const Vector3 p2 = to.position + to.leftKey + origin;
    const Vector3 p3 = to.position + origin;
    const Vector3 delta = Bezier::EvaluateCubic(p0, p1, p2, p3, t + NORMAL_PROBE) -
                          Bezier::EvaluateCubic(p0, p1, p2, p3, t - NORMAL_PROBE);
    const float length = std::hypot(delta.x, delta.y);
    if (length <= MIN_LENGTH) return Vector3(0.0f);
    // A quarter turn to the left of travel: a delta of (3, 4) gives (-0.8, 0.6), and a strip
    // running towards +x gets a normal towards +y.
    return Vector3(-delta.y, delta.x, 0.0f) / length;
}

// An index outside the control points gives the strip's own position, here and in both handle
// getters.
Vector3 GroundRenderer::GetGroundPointPos(int index) const {
    if (!HasGroundPoint(index)) return Origin();
    return groundPoints[static_cast<size_t>(index)].position + Origin();
}

Vector3 GroundRenderer::GetGroundPointLeft(int index) const {
    if (!HasGroundPoint(index)) return Origin();
    const GroundPoint& ground = groundPoints[static_cast<size_t>(index)];
    return ground.position + ground.leftKey + Origin();
}

Vector3 GroundRenderer::GetGroundPointRight(int index) const {
    if (!HasGroundPoint(index)) return Origin();
    const GroundPoint& ground = groundPoints[static_cast<size_t>(index)];
    return ground.position + ground.rightKey + Origin();
}

}  // namespace Kelvane
