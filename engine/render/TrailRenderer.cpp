/*
 * Records timed positions of a moving object and turns them into a ribbon facing the camera.
 * LateUpdate drops expired points and may append the current position, keeping the list ordered
 * from oldest to newest. PrepareDraw then rebuilds the strip for each camera, directly in world
 * space, which is why the model matrix is the identity.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorMath.h"

namespace Engine {

float TrailRenderer::Now() const { return useUnscaledTime ? Time::UnscaledTime() : Time::GetTime(); }

void TrailRenderer::AddPosition(const Vector3& position) { points.push_back({position, Now()}); }

void TrailRenderer::LateUpdate() {
    const float now = Now();
    // Points are appended in time order, so the first one still young enough ends the expired run.
    // With a lifetime of 5 at time 12, points stamped before 7 go.
    const auto expired =
        std::find_if(points.begin(), points.end(), [&](const Point& p) { return now - p.time <= time; });
    points.erase(points.begin(), expired);
    if (!emitting) return;
    const Vector3 head = GetTransform().Position();
    if (points.empty() || glm::length(head - points.back().position) >= minVertexDistance) AddPosition(head);
}

void TrailRenderer::OnDisable() {
    // The base class must run first to take this renderer off the enabled list. Clearing the
    // points keeps a re-enabled trail from bridging the gap.
    Renderer::OnDisable();
    points.clear();
}

const Mesh* TrailRenderer::PrepareDraw(const Camera& camera) {
    const size_t n = points.size();
    if (n < 2) return nullptr;
    const Vector3 eye = camera.GetTransform().Position();
    const Vector3 fallbackSide = camera.GetTransform().Up();
    // Two vertices per point and six indices per segment: 3 points need 6 vertices and 12 indices.
    strip.Resize(n * 2, (n - 1) * 6);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = points[i].position;
        // Direction between both neighbours, which smooths corners; at the ends the point itself
        // stands in for the missing neighbour.
        const Vector3 along = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
        Vector3 side = glm::cross(along, eye - p);
        const float length = glm::length(side);
        // The cross product vanishes when neighbours coincide or the trail runs straight at the
        // eye, and normalising it would divide by zero.
        side = length > 1e-6f ? side / length : fallbackSide;
        // 0 at the newest point, 1 at the oldest.
        const float t = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
        // With 3 points t is 1, 0.5, 0, so the default widths give half-widths of 0, 0.25 and 0.5
        // from oldest to newest.
        const float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
        const Color c = LerpColor(startColor, endColor, t);
        strip.vertices[i * 2] = p - side * half;
        strip.vertices[i * 2 + 1] = p + side * half;
        strip.uvs[i * 2] = {t, 0.0f};
        strip.uvs[i * 2 + 1] = {t, 1.0f};
        strip.colors[i * 2] = strip.colors[i * 2 + 1] = c;
    }
    for (size_t s = 0; s + 1 < n; ++s) {
        const auto a = static_cast<int32_t>(s * 2);
        // Two triangles joining this point's vertex pair to the next one's: segment 1 uses 2, 3, 5
        // and 5, 4, 2.
        const int32_t quad[6] = {a, a + 1, a + 3, a + 3, a + 2, a};
        std::copy(quad, quad + 6, strip.indices.begin() + static_cast<std::ptrdiff_t>(s * 6));
    }
    return &strip.Commit();
}

}  // namespace Engine
