/*
 * Picks the bounce's exponent before starting it: quick repeats give 1, 1.05, 1.1 and so on,
 * capped at 1 + maxBounceDepth.
 */
#include "framework/tween/JuicyBounce.h"

#include <algorithm>
#include <utility>

#include "framework/tween/TweenExtensions.h"

namespace Kelvane {

void JuicyBounce::Bounce(SimpleCallback onComplete) {
    currentDepth =
        TweenExtensions::ExistsAndActive(bounceCase) ? std::min(currentDepth + DEPTH_STEP, maxBounceDepth) : 0.0f;
    StartBounce(1.0f + currentDepth, std::move(onComplete));
}

}  // namespace Kelvane
