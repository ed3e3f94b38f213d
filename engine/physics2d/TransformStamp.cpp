/*
 * Records up to eight transforms, from a start up to its root, with their local poses, then walks
 * the chain again and compares it exactly, link by link.
 */
#include "engine/physics2d/TransformStamp.h"

#include "engine/core/Transform.h"

namespace Engine {

void TransformStamp::Capture(const Transform& transform) {
    int count = 0;
    for (const Transform* t = &transform; t; t = t->Parent()) {
        // A ninth link finds count at 8; depth -1 then makes Matches return false.
        if (count == kMaxDepth) {
            depth = -1;
            return;
        }
        links[static_cast<size_t>(count++)] = {t, t->LocalPosition(), t->LocalRotation(), t->LocalScale()};
    }
    depth = count;
}

bool TransformStamp::Matches(const Transform& transform) const {
    if (depth < 0) return false;
    const Transform* t = &transform;
    for (int i = 0; i < depth; ++i, t = t->Parent()) {
        const Link& link = links[static_cast<size_t>(i)];
        if (t != link.transform || t->LocalPosition() != link.position || t->LocalRotation() != link.rotation ||
            t->LocalScale() != link.scale)
            return false;
    }
    // An ancestor added above the recorded root fails here.
    return t == nullptr;
}

}  // namespace Engine
