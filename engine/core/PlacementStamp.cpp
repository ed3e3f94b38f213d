#include "engine/core/PlacementStamp.h"

namespace Engine {

void PlacementStamp::Record(const Transform& collider, const Transform* carrier, uint32_t bodiesVersion) {
    bodies = bodiesVersion;
    // Only what belongs to the kind recorded is kept, so a check of the other kind fails.
    if (carrier) {
        way.Capture(collider, carrier);
        hierarchy = 0;
        scale = carrier->LossyScale();
    } else {
        way.Clear();
        hierarchy = GameObject::HierarchyVersion();
        scale = collider.LossyScale();
    }
}

}  // namespace Engine
