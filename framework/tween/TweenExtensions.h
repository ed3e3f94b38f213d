#pragma once

#include <memory>
#include <span>

#include "framework/tween/TweenCaseCollection.h"
#include "framework/tween/TweenHandle.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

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

    // Scroll a scroll view over `duration` seconds (unscaled, as the view itself runs) so that
    // a child element of its content comes into view, by moving the content's anchored
    // position. Only the view's scrolling axes move, and never so far that the content stops
    // covering the viewport. Offsets are in the viewport's units.
    // The element's centre to the viewport's centre, moved by (offsetX, offsetY).
    static TweenCaseHandle SnapToTarget(Engine::ScrollRect& scrollRect, Engine::RectTransform& target, float duration,
                                        float offsetX = 0.0f, float offsetY = 0.0f);
    // The element's top edge `offset` below the viewport's top edge.
    static TweenCaseHandle DoSnapTargetTop(Engine::ScrollRect& scrollRect, Engine::RectTransform& target,
                                           float duration, float offset = 0.0f);
    // The element's bottom edge `offset` above the viewport's bottom edge.
    static TweenCaseHandle DoSnapTargetBottom(Engine::ScrollRect& scrollRect, Engine::RectTransform& target,
                                              float duration, float offset = 0.0f);
};

}  // namespace Kelvane
