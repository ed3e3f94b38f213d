/*
 * Converts between a pointer position, a value from 0 to 1 and the anchors of a handle. Changes of
 * value go through Set, which snaps, stores, moves the handle and notifies if asked. UpdateVisuals
 * turns value and size into anchors, and DragTo works the other way from the pointer.
 * OnPointerDown records where the handle was grabbed, and the drags that follow subtract it.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

int Scrollbar::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

float Scrollbar::Stepped(float v) const {
    v = Mathf::Clamp01(v);
    // One step or fewer means a continuous value, and leaving here avoids dividing by zero. With 5
    // steps, 0.4 becomes round(1.6) / 4 = 0.5.
    if (numberOfSteps <= 1) return v;
    const float steps = static_cast<float>(numberOfSteps - 1);
    return std::round(v * steps) / steps;
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction = d;
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    const float stepped = Stepped(v);
    // Compared after snapping, so a drag within one step raises no event.
    if (stepped == value) return;
    value = stepped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float v) {
    size = Mathf::Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps = steps;
    // Snaps the present value to the new steps and notifies if that moves it.
    Set(value, true);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = Axis();
    Vector2 min(0.0f), max(1.0f);
    // The handle can travel only over the part it doesn't cover: a value of 0.5 with a size of 0.2
    // gives anchors from 0.4 to 0.6.
    const float movement = value * (1.0f - size);
    if (Reversed()) {
        min[axis] = 1.0f - movement - size;
        max[axis] = 1.0f - movement;
    } else {
        min[axis] = movement;
        max[axis] = movement + size;
    }
    handle->SetAnchors(min, max);
}

uint32_t Scrollbar::HandledPointerEvents() const {
    return PointerEventBit(PointerEventType::PointerDown) | PointerEventBit(PointerEventType::BeginDrag) |
           PointerEventBit(PointerEventType::Drag);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    RectTransform* handle = handleRect.Get();
    if (!interactable || !IsActiveAndEnabled() || !handle) return;
    // Grabbing the handle keeps it under the pointer where it was taken; a press beside it
    // brings the handle's middle to the pointer.
    Vector2 local;
    grabOffset = 0.0f;
    if (handle->ContainsScreenPoint(data.position) && handle->ScreenPointToLocalPoint(data.position, local))
        grabOffset = local[Axis()] - handle->GetRect().Center()[Axis()];
    else
        DragTo(data.position);
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    if (interactable && IsActiveAndEnabled()) DragTo(data.position);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (interactable && IsActiveAndEnabled()) DragTo(data.position);
}

void Scrollbar::DragTo(const Vector2& screenPoint) {
    RectTransform* handle = handleRect.Get();
    RectTransform* area = handle ? handle->ParentRect() : nullptr;
    Vector2 local;
    if (!area || !area->ScreenPointToLocalPoint(screenPoint, local)) return;
    const int axis = Axis();
    const Rect rect = area->GetRect();
    const float length = rect.Size()[axis];
    const float remaining = length * (1.0f - size);
    // A handle that fills the area has no travel to divide by.
    if (remaining <= 0.0f) return;
    // Where the handle's near edge would be. In an area of 0..100 with a size of 0.2, a pointer at
    // 60 with no grab offset gives 50, and 50 / 80 = 0.625. Results outside 0..1 are clamped in
    // Stepped.
    const float handleStart = local[axis] - grabOffset - rect.Min()[axis] - size * length * 0.5f;
    const float v = handleStart / remaining;
    SetValue(Reversed() ? 1.0f - v : v);
}

}  // namespace Engine
