/*
 * Walks parent links from a transform to an ancestor, storing each pointer and local version, and
 * later repeats the walk to compare them.
 */
#include "engine/core/TransformStamp.h"

#include "engine/core/Transform.h"

namespace Engine {

void TransformStamp::Capture(const Transform& transform, const Transform* top) {
    int count = 0;
    for (const Transform* t = &transform; t != top; t = t->Parent()) {
        if (!t || count == kMaxDepth) {
            depth = -1;
            return;
        }
        links[static_cast<size_t>(count++)] = {t, t->LocalVersion()};
    }
    depth = count;
}

bool TransformStamp::Matches(const Transform& transform, const Transform* top) const {
    if (depth < 0) return false;
    const Transform* t = &transform;
    for (int i = 0; i < depth; ++i, t = t->Parent()) {
        const Link& link = links[static_cast<size_t>(i)];
        // A null `t` already fails the pointer comparison, since recorded links are never null, so
        // it is not dereferenced.
        if (t != link.transform || t->LocalVersion() != link.version) return false;
    }
    return t == top;
}

}  // namespace Engine
