#pragma once

#include <span>
#include <vector>

#include "engine/render/DynamicMesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Leaves a ribbon behind its object: after each frame's updates it records the object's
// world position (when it has moved at least minVertexDistance), forgets points older than
// `time`, and draws the points as a camera-facing strip from the newest (start width and
// colour) to the oldest (end width and colour).
class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3 position{0.0f};
        float time = 0.0f;  // on the trail's clock (scaled or unscaled seconds)
    };

    float time = 5.0f;  // seconds a point lives
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useUnscaledTime = false;

    bool Emitting() const { return emitting; }
    // While not emitting no points are added; the existing ones still age out.
    void SetEmitting(bool value) { emitting = value; }
    void Clear() { points.clear(); }
    // Adds a point at the current clock time.
    void AddPosition(const Vector3& position);
    int PositionCount() const { return static_cast<int>(points.size()); }
    Vector3 GetPosition(int index) const { return points[static_cast<size_t>(index)].position; }
    std::span<const Point> Points() const { return points; }

    const Mesh* PrepareDraw(const Camera& camera) override;
    Matrix4x4 ModelMatrix() const override { return Matrix4x4(1.0f); }

protected:
    const Material& DefaultMaterial() const override { return DefaultSpriteMaterial(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    float Now() const;

    std::vector<Point> points;
    bool emitting = true;

    DynamicMesh strip{"Trail"};
};

}  // namespace Engine
