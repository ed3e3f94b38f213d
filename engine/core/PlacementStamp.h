#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformStamp.h"

namespace Engine {

// What a collider's placement was worked out from, for the physics worlds. On a carrier (the
// transform of the body at or above it): the way up to the carrier and the carrier's world
// scale. Without one: the hierarchy, which the search for a carrier walks, and the collider's
// own world scale. And in both cases the version of the world's set of bodies. While it
// matches, working the placement out again would give the same carrier and the same shape
// pose on it, so a world checks this first and the full placement only when it fails.
class PlacementStamp {
public:
    void Record(const Transform& collider, const Transform* carrier, uint32_t bodiesVersion);
    // Inline: every collider asks each physics step.
    bool Matches(const Transform& collider, const Transform* carrier, uint32_t bodiesVersion) const {
        if (bodies == 0 || bodies != bodiesVersion) return false;
        if (!carrier) return hierarchy == GameObject::HierarchyVersion() && collider.LossyScale() == scale;
        return way.Matches(collider, carrier) && carrier->LossyScale() == scale;
    }
    void Clear() { bodies = 0; }

private:
    uint32_t bodies = 0;  // 0: nothing recorded (worlds count their bodies' versions from 1)
    uint64_t hierarchy = 0;
    Vector3 scale{1.0f};
    TransformStamp way;
};

}  // namespace Engine
