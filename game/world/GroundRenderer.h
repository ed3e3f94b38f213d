#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/world/GroundPoint.h"

namespace Engine {
class EdgeCollider2D;
class Mesh;
class MeshFilter;
}  // namespace Engine

namespace Kelvane {

// A cardboard ground strip: samples the curve through its control points, builds a solid band
// along it (top, the -z side, bottom and both end caps) with U running along its length, and
// outlines the band in the x-y plane for the collider. The curve's depth carries the rover.
//
// The collider is a closed edge loop along the top line and back along the bottom line: it
// collides from outside without seams between pieces, also where a tight bend makes the bottom
// line cross itself.
class GroundRenderer final : public Engine::Component {
public:
    // Authored.
    std::vector<GroundPoint> groundPoints;
    float width = 1.0f;
    float height = 0.25f;
    float uScale = 1.0f;
    float initialU = 0.0f;
    float steps = 10.0f;
    bool startTape = false;
    bool endTape = false;

    const std::vector<GroundPoint>& GroundPoints() const { return groundPoints; }
    // The sampled centre line of the top surface, local to the strip.
    const std::vector<Engine::Vector3>& Points() const { return points; }
    float InitialU() const { return initialU; }
    bool StartTape() const { return startTape; }
    bool EndTape() const { return endTape; }
    // Curve length from initialU after the last build.
    float LengthU() const { return lengthU; }
    const std::shared_ptr<Engine::Mesh>& BandMesh() const { return mesh; }

    // Rebuilds from groundPoints.
    void RecalculateGround();
    void RecalculateGround(const std::vector<GroundPoint>& newGroundPoints);
    // Builds mesh and collider from an already sampled centre line; the same line with the same
    // settings as the last build keeps both (a pooled strip laid again along the same points).
    void RecalculateGround(std::vector<Engine::Vector3> sampledPoints);

    // The nearest point of the sampled line to `point` (world); the first of equally near
    // points wins; infinite with fewer than two samples.
    Engine::Vector3 GetNearestPoint(Engine::Vector3 point) const;
    // Unit normal in the x-y plane of the segment starting at the point, at parameter t.
    Engine::Vector3 CalculateNormal(int groundPointIndex, float t) const;
    // World positions of a control point and of its handles.
    Engine::Vector3 GetGroundPointPos(int index) const;
    Engine::Vector3 GetGroundPointLeft(int index) const;
    Engine::Vector3 GetGroundPointRight(int index) const;

private:
    // The authored settings a band was built with.
    struct BandSettings {
        float width = 0.0f;
        float height = 0.0f;
        float uScale = 0.0f;
        float initialU = 0.0f;
        friend bool operator==(const BandSettings&, const BandSettings&) = default;
    };

    // Local values plus this, without the strip's rotation and scale.
    Engine::Vector3 Origin() const;
    bool HasGroundPoint(int index) const;

    Engine::Handle<Engine::MeshFilter> meshFilter;
    Engine::Handle<Engine::EdgeCollider2D> polygonCollider;
    std::vector<Engine::Vector3> points;
    float lengthU = 0.0f;
    std::shared_ptr<Engine::Mesh> mesh;
    BandSettings builtSettings;
};

}  // namespace Kelvane
