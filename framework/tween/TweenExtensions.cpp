/*
 * Null-tolerant kill and complete operations on tween handles, plus tweens that scroll a view to
 * one of its elements. The three snap functions measure viewport and element in the viewport's
 * local space and turn the difference into a shift. ScrollContent limits that shift, converts it
 * to the content's parent space and starts the tween. An empty handle comes back when the view
 * lacks a viewport or content.
 */
#include "framework/tween/TweenExtensions.h"

#include <algorithm>
#include <limits>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/tween/RectTransformTweenCases.h"
#include "framework/tween/TweenCase.h"

namespace Kelvane {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// A rectangle's bounds in the local space of another node.
Engine::Rect BoundsIn(const Engine::RectTransform& rect, const Engine::Transform& space) {
    // Starting from inverted extremes lets the first corner set both bounds. Taking the minimum
    // and maximum over all corners gives an axis-aligned box even when the rectangle is rotated
    // relative to the space.
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : rect.GetWorldCorners()) {
        const Vector2 point(space.InverseTransformPoint(corner));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Engine::Rect::MinMax(low.x, low.y, high.x, high.y);
}

// Moves the content by `shift` (viewport space), limited to the scrolling axes and to the
// range in which the content still covers the viewport; content that fits does not move.
TweenCaseHandle ScrollContent(Engine::ScrollRect& scrollRect, Vector2 shift, float duration) {
    Engine::RectTransform* content = scrollRect.Content();
    Engine::RectTransform* viewport = scrollRect.Viewport();
    if (!content || !viewport) return {};
    const Engine::Rect view = BoundsIn(*viewport, *viewport);
    const Engine::Rect bounds = BoundsIn(*content, *viewport);
    const bool scrolls[2] = {scrollRect.Horizontal(), scrollRect.Vertical()};
    for (int axis = 0; axis < 2; ++axis) {
        // With a view from 0 to 100 and content from -200 to 100, lowest is 0 and highest is 200,
        // so the content can move up by at most 200. Content from 50 to 100 gives 0 and -50, an
        // empty range, and the shift becomes 0.
        const float lowest = view.Max()[axis] - bounds.Max()[axis];
        const float highest = view.Min()[axis] - bounds.Min()[axis];
        shift[axis] = scrolls[axis] && lowest <= highest ? std::clamp(shift[axis], lowest, highest) : 0.0f;
    }
    // The anchored position lives in the content's parent space.
    const Vector3 from = viewport->TransformPoint(Vector3(0.0f));
    // Converting two points and subtracting them cancels the translation, so only the rotation and
    // scale between the viewport and the parent affect the move.
    const Vector3 to = viewport->TransformPoint(Vector3(shift, 0.0f));
    const Engine::Transform* parent = content->Parent();
    const Vector2 move =
        parent ? Vector2(parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from)) : Vector2(to - from);
    // Halted before the tween starts, so that leftover scrolling does not compete with it for the
    // content's position.
    scrollRect.StopMovement();
    return RectTransformTweenCases::DOAnchoredPosition(*content, content->AnchoredPosition() + move, duration, 0.0f,
                                                       true);
}

}  // namespace

bool TweenExtensions::ExistsAndActive(const TweenCaseHandle& tweenCase) {
    const TweenCase* present = tweenCase.Get();
    return present && present->IsActive;
}

bool TweenExtensions::KillActive(const TweenCaseHandle& tweenCase) {
    TweenCase* present = tweenCase.Get();
    if (!present || !present->IsActive) return false;
    // A case already being killed is not killed again, yet the result is still true because the
    // case was present and active.
    if (!present->IsKilling()) present->Kill();
    return true;
}

void TweenExtensions::KillActive(std::span<const TweenCaseHandle> tweenCases) {
    for (const TweenCaseHandle& handle : tweenCases) {
        // Each handle is resolved on its own turn, so a case deleted as a result of an earlier
        // kill in the list reads as null.
        TweenCase* present = handle.Get();
        if (present && present->IsActive && !present->IsKilling()) present->Kill();
    }
}

bool TweenExtensions::KillActive(const std::shared_ptr<TweenCaseCollection>& collection) {
    if (!collection || collection->IsComplete()) return false;
    collection->Kill();
    return true;
}

bool TweenExtensions::CompleteActive(const TweenCaseHandle& tweenCase) {
    TweenCase* present = tweenCase.Get();
    // The test is for completion, not for IsActive: a case completed earlier but still waiting for
    // removal gives false and is not completed twice.
    if (!present || present->IsCompleted()) return false;
    present->Complete();
    return true;
}

void TweenExtensions::CompleteActive(std::span<const TweenCaseHandle> tweenCases) {
    for (const TweenCaseHandle& handle : tweenCases) {
        TweenCase* present = handle.Get();
        if (present && present->IsActive) present->Complete();
    }
}

TweenCaseHandle TweenExtensions::SnapToTarget(Engine::ScrollRect& scrollRect, Engine::RectTransform& target,
                                              float duration, float offsetX, float offsetY) {
    Engine::RectTransform* viewport = scrollRect.Viewport();
    if (!viewport) return {};
    const Vector2 goal = BoundsIn(*viewport, *viewport).Center() + Vector2(offsetX, offsetY);
    // The shift is goal minus current centre: a goal of 50 and an element centred at 30 move the
    // content by 20 on that axis, before limiting.
    return ScrollContent(scrollRect, goal - BoundsIn(target, *viewport).Center(), duration);
}

TweenCaseHandle TweenExtensions::DoSnapTargetTop(Engine::ScrollRect& scrollRect, Engine::RectTransform& target,
                                                 float duration, float offset) {
    Engine::RectTransform* viewport = scrollRect.Viewport();
    if (!viewport) return {};
    // With the viewport's top at 100 and an offset of 10 the goal is 90; an element whose top is
    // at 40 asks for a shift of 50.
    const float goal = BoundsIn(*viewport, *viewport).YMax() - offset;
    return ScrollContent(scrollRect, Vector2(0.0f, goal - BoundsIn(target, *viewport).YMax()), duration);
}

TweenCaseHandle TweenExtensions::DoSnapTargetBottom(Engine::ScrollRect& scrollRect, Engine::RectTransform& target,
                                                    float duration, float offset) {
    Engine::RectTransform* viewport = scrollRect.Viewport();
    if (!viewport) return {};
    const float goal = BoundsIn(*viewport, *viewport).YMin() + offset;
    return ScrollContent(scrollRect, Vector2(0.0f, goal - BoundsIn(target, *viewport).YMin()), duration);
}

}  // namespace Kelvane
