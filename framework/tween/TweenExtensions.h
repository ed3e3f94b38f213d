#pragma once

#include <memory>
#include <span>

#include "framework/tween/TweenCaseCollection.h"
#include "framework/tween/TweenHandle.h"

namespace Kelvane {

// Null-safe operations on kept handles: an empty handle, or one whose case the engine has
// already removed, counts as a missing case.
class TweenExtensions {
public:
    static bool ExistsAndActive(const TweenCaseHandle& tweenCase);
    // Kills a present, active case; false when there was none.
    static bool KillActive(const TweenCaseHandle& tweenCase);
    static void KillActive(std::span<const TweenCaseHandle> tweenCases);
    // False when the collection is missing or complete; otherwise kills its members.
    static bool KillActive(const std::shared_ptr<TweenCaseCollection>& collection);
    // Completes a present case that has not completed yet.
    static bool CompleteActive(const TweenCaseHandle& tweenCase);
    static void CompleteActive(std::span<const TweenCaseHandle> tweenCases);
};

}  // namespace Kelvane
