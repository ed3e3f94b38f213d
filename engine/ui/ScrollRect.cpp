/*
 * Moves the content in answer to drags, leftover velocity and scrollbar changes, and reports the
 * result as a normalized position. The maths rests on viewBounds and contentBounds, both in the
 * viewport's local space, so UpdateBounds has to run before offsets or positions are taken from
 * them. During a drag the pointer handlers place the content and LateUpdate measures its speed.
 * After release LateUpdate carries the motion on, and it updates scrollbars and listeners when
 * bounds or position have changed.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {
namespace {

// Resistance grows with the pull, so the result keeps the sign of the input but stays below
// viewSize in magnitude. A pull of 100 in a view of 200 gives about 43.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for large steps, so a long frame can't make
    // the spring blow up. For x = 1 it gives about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target from the side it started on. Landing exactly
    // on it also makes the velocity zero. The division needs dt above zero, which LateUpdate
    // checks before calling.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return &GetGameObject().UseTransform<RectTransform>();
}

// The subscription captures a bare `this`, so it has to end before this component does. The token
// written here is what the scrollbar setters later use to unsubscribe.
void ScrollRect::Listen(Scrollbar* scrollbar, EventToken& token, int axis) {
    if (scrollbar)
        token = scrollbar->onValueChanged.Subscribe([this, axis](float value) {
            if (!updatingScrollbars) SetNormalizedOnAxis(value, axis);
        });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // The old bar must be released with its own token before both are overwritten, or it would go
    // on driving this view. Passing null only detaches.
    if (Scrollbar* old = horizontalScrollbar.Get()) old->onValueChanged.Unsubscribe(horizontalToken);
    horizontalScrollbar = scrollbar;
    horizontalToken = {};
    Listen(scrollbar, horizontalToken, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (Scrollbar* old = verticalScrollbar.Get()) old->onValueChanged.Unsubscribe(verticalToken);
    verticalScrollbar = scrollbar;
    verticalToken = {};
    Listen(scrollbar, verticalToken, 1);
}

void ScrollRect::OnDestroy() {
    SetHorizontalScrollbar(nullptr);
    SetVerticalScrollbar(nullptr);
}

void ScrollRect::OnEnable() { velocity = Vector2(0.0f); }

void ScrollRect::OnDisable() {
    // Ending the drag here makes later OnDrag calls do nothing until a new OnBeginDrag.
    dragging = false;
    velocity = Vector2(0.0f);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = Viewport();
    viewBounds = view->GetRect();
    RectTransform* c = content.Get();
    if (!c) {
        contentBounds = Rect{};
        return;
    }
    // Corners go through world space into the view's space, so content with its own scale or
    // rotation is measured in the same units as viewBounds.
    const Matrix4x4 toView = glm::inverse(view->LocalToWorldMatrix());
    const std::array<Vector3, 4> world = c->GetWorldCorners();
    Vector2 corners[4];
    for (size_t i = 0; i < 4; ++i) corners[i] = Vector2(toView * Vector4(world[i], 1.0f));
    const Rect raw = BoundsOf(corners);
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vector2 size = raw.Size(), center = raw.Center();
    const Vector2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewBounds.Size()[axis] - size[axis];
        if (excess > 0.0f) {
            // Keeps the pivot's edge in place while the box grows. With a view of 100, content of
            // 60 and a pivot of 1, the center moves down by 20 and the top edge stays where it
            // was.
            center[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewBounds.Size()[axis];
        }
    }
    contentBounds = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

// Gives the correction that would bring the content back to the view's edge if it first moved by
// `delta`. For a view of 0..100 and content of 0..300, a delta of 20 gives -20 and a delta of -250
// gives 50. UpdateBounds makes the content at least as large as the view, so a real gap can open
// at only one end of an axis.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float min = contentBounds.Min()[axis] + delta[axis];
        const float max = contentBounds.Max()[axis] + delta[axis];
        const float maxOffset = viewBounds.Max()[axis] - max;
        const float minOffset = viewBounds.Min()[axis] - min;
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

// The content must be set, which both callers check. A disabled axis keeps its present coordinate.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    const Vector2 current = c->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedOnAxis(int axis) {
    UpdateBounds();
    const float contentSize = contentBounds.Size()[axis], viewSize = viewBounds.Size()[axis];
    // Content that fits has no hidden length to divide by, so the answer is one of the two ends.
    if (contentSize <= viewSize + 0.001f) return viewBounds.Min()[axis] > contentBounds.Min()[axis] ? 1.0f : 0.0f;
    // Not clamped: content pulled past an edge gives less than 0 or more than 1. A view of 0..100
    // over content of -50..250 gives 50 / 200 = 0.25.
    return (viewBounds.Min()[axis] - contentBounds.Min()[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hiddenLength = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    // The inverse of NormalizedOnAxis: 0.25 with a hidden length of 200 puts the content's lower
    // edge 50 below the view's.
    const float contentMinPosition = viewBounds.Min()[axis] - value * hiddenLength;
    Vector3 local = c->LocalPosition();
    const float target = local[axis] + contentMinPosition - contentBounds.Min()[axis];
    // Differences this small are ignored, so they neither move the content nor stop its motion. A
    // real jump clears the axis velocity, or inertia would carry the content away from the
    // requested place.
    if (std::fabs(local[axis] - target) > 0.01f) {
        local[axis] = target;
        c->SetLocalPosition(local);
        velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::NormalizedPosition() { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
float ScrollRect::VerticalNormalizedPosition() { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

uint32_t ScrollRect::HandledPointerEvents() const {
    return PointerEventBit(PointerEventType::InitializePotentialDrag) | PointerEventBit(PointerEventType::BeginDrag) |
           PointerEventBit(PointerEventType::Drag) | PointerEventBit(PointerEventType::EndDrag);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = Vector2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    if (!c || !IsActiveAndEnabled()) return;
    UpdateBounds();
    // From the press, so the content stays under the finger through the drag threshold.
    pointerStartLocal = Vector2(0.0f);
    Viewport()->ScreenPointToLocalPoint(data.pressPosition, pointerStartLocal);
    contentStartPosition = c->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    Vector2 local;
    if (!dragging || !c || !IsActiveAndEnabled() || !Viewport()->ScreenPointToLocalPoint(data.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag and not from the last event, so rounding and edge
    // corrections don't add up.
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    // The bounds describe the content where it is now, so the offset is asked for the step from
    // there to the new position.
    const Vector2 offset = CalculateOffset(position - c->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The full correction has already put the content at the edge, and this gives part of the
        // pull back. An offset of -100 in a view 200 wide leaves it about 43 past the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

// The velocity stays as LateUpdate last blended it, which is what lets inertia carry on.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (dt > 0.0f && !dragging && (offset != Vector2(0.0f) || velocity != Vector2(0.0f))) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                // Speeds under one unit per second count as rest, so the motion comes to an end.
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowing independent of frame rate: 0.135 leaves
                // 13.5% of the speed after one second, however many frames that took.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The step above may have crossed an edge, so the limit is worked out again for the
            // new position.
            offset = CalculateOffset(position - c->AnchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0.0f) {
        const Vector2 newVelocity = (c->AnchoredPosition() - previousPosition) / dt;
        // Blends towards the measured speed, by a sixth at 60 frames per second and fully from 0.1
        // seconds up, so one uneven frame doesn't decide the throw. It relies on previousPosition,
        // so it has to come before that is updated below.
        velocity = velocity + (newVelocity - velocity) * Mathf::Clamp01(dt * 10.0f);
    }
    UpdateBounds();
    const Vector2 position = c->AnchoredPosition();
    if (viewBounds != previousViewBounds || contentBounds != previousContentBounds || position != previousPosition) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(NormalizedPosition());
        previousViewBounds = viewBounds;
        previousContentBounds = contentBounds;
        // Holds the position read before the event. If a listener moves the content, the next
        // LateUpdate sees a difference and reports again.
        previousPosition = position;
    }
}

void ScrollRect::UpdateScrollbars(const Vector2& offset) {
    updatingScrollbars = true;
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        const float contentSize = contentBounds.Size()[axis];
        // The handle shrinks while the content is past an edge: a view of 100 over content of 400
        // gives 0.25, or 0.125 when it is 50 beyond.
        bar->SetSize(contentSize > 0.0f
                         ? Mathf::Clamp01((viewBounds.Size()[axis] - std::fabs(offset[axis])) / contentSize)
                         : 1.0f);
        // Set silently, since an event here would come back through Listen as a scroll request.
        bar->SetValueWithoutNotify(NormalizedOnAxis(axis));
    }
    updatingScrollbars = false;
}

}  // namespace Engine
