#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// A bar whose handle (a child of its sliding area, positioned through its anchors) shows
// `value` (0..1) and `size` (the handle's share of the area). Dragging the bar or the handle
// sets the value; with numberOfSteps above 1 the value snaps to that many even steps.
class Scrollbar : public Component, public IPointerHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Event<float> onValueChanged;

    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value);
    float Value() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float Size() const { return size; }
    void SetSize(float v);
    int NumberOfSteps() const { return numberOfSteps; }
    void SetNumberOfSteps(int steps);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool v) { interactable = v; }

    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    int Axis() const;
    bool Reversed() const;
    float Stepped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void DragTo(const Vector2& screenPoint);

    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float value = 0.0f;
    float size = 0.2f;
    int numberOfSteps = 0;
    bool interactable = true;
    float grabOffset = 0.0f;
};

}  // namespace Engine
