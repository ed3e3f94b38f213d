#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ConvexDecomposition.h"

namespace Engine {

// A solid polygon from one closed outline of any winding, convex or not. The outline is cut
// into convex pieces once, when the points are set; an outline that crosses itself logs a
// warning and is covered approximately.
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> outline);

protected:
    void CreateShapes(const Affine2D& toBody) override;

private:
    std::vector<Vector2> points;
    std::vector<ConvexPiece> pieces;
};

}  // namespace Engine
