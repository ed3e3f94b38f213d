#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace Engine {

// Edges through a list of points, without an inside. An open line collides from both sides
// (it is built as two Box2D chains of opposite direction, so bodies slide smoothly across its
// joints). A closed loop is one Box2D loop turned counter-clockwise whatever the input
// winding, so it collides from outside: a body dropped onto it rests on its top.
class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points; }
    bool Closed() const { return closed; }
    void SetPoints(std::vector<Vector2> line, bool closedLoop = false);

protected:
    void CreateShapes(const Affine2D& toBody) override;

private:
    std::vector<Vector2> points{Vector2(-0.5f, 0.0f), Vector2(0.5f, 0.0f)};
    bool closed = false;
};

}  // namespace Engine
