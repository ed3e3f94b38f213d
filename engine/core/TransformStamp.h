#pragma once

#include <array>
#include <cstdint>

namespace Engine {

class Transform;

// The transforms on the way from one transform up to one of its ancestors, with their local
// versions at one moment. While it matches, everything built from the local poses along that
// way (a collider's pose on the body above it) is still what it was, and the way still ends
// at that ancestor. Checking it costs a few comparisons, not a rebuild.
class TransformStamp {
public:
    // Records the way from `transform` up to `top`, `top` itself left out (nullptr: up to the
    // root). A `top` that is not above the transform records nothing.
    void Capture(const Transform& transform, const Transform* top);
    // False when a transform on the way changed its local pose or its parent, when the way no
    // longer ends at `top`, or when nothing (or a way too long to keep) was recorded.
    bool Matches(const Transform& transform, const Transform* top) const;
    void Clear() { depth = -1; }

private:
    struct Link {
        const Transform* transform = nullptr;
        uint64_t version = 0;
    };
    static constexpr int kMaxDepth = 8;

    int depth = -1;
    std::array<Link, kMaxDepth> links{};
};

}  // namespace Engine
