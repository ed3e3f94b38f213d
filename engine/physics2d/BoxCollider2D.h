#pragma once

#include "engine/physics2d/Collider2D.h"

namespace Engine {

// An axis-aligned box (in the collider's own space) centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

protected:
    void CreateShapes(const Affine2D& toBody) override;

private:
    Vector2 size{1.0f, 1.0f};
};

}  // namespace Engine
