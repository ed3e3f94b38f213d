#pragma once

#include "framework/core/SimpleCallback.h"
#include "framework/tween/SimpleBounce.h"

namespace Kelvane {

// A bounce that deepens while it is re-triggered: each bounce started while the previous one
// still runs adds 0.05 to the depth (up to maxBounceDepth), and the curve values are raised
// to the power 1 + depth; a bounce started from rest plays at depth 0.
class JuicyBounce : public SimpleBounce {
public:
    static constexpr float DEPTH_STEP = 0.05f;

    float maxBounceDepth = 0.2f;

    void Bounce(SimpleCallback onComplete = {});
    float CurrentDepth() const { return currentDepth; }

private:
    float currentDepth = 0.0f;
};

}  // namespace Kelvane
