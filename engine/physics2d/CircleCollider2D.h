#pragma once

#include "engine/physics2d/Collider2D.h"

namespace Engine {

// A circle around the offset. Scaled by the larger of the x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

protected:
    void CreateShapes(const Affine2D& toBody) override;

private:
    float radius = 0.5f;
};

}  // namespace Engine
