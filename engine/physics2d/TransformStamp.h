#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Engine {

class Transform;

// The local poses along a transform's parent chain at one moment. Comparing against it is
// much cheaper than rebuilding world matrices, so static colliders can tell each step
// whether anything above them moved or was re-parented.
class TransformStamp {
public:
    void Capture(const Transform& transform);
    // False when anything in the chain differs, or nothing (or a too deep chain) was captured.
    bool Matches(const Transform& transform) const;
    void Clear() { depth = -1; }

private:
    struct Link {
        const Transform* transform = nullptr;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
    };
    static constexpr int kMaxDepth = 8;

    std::array<Link, kMaxDepth> links{};
    int depth = -1;
};

}  // namespace Engine
