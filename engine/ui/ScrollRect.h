#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Rect.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {

// A scroll view: dragging moves `content` inside `viewport` (its own rectangle unless set;
// give the viewport a RectMask2D to clip) along the enabled axes. Movement past the edges
// springs back (Elastic, over `elasticity` seconds), stops at them (Clamped) or is free
// (Unrestricted); with inertia a released drag keeps its speed, slowing by
// decelerationRate per second. The normalized position is 0 at the left / bottom edge of the
// content and 1 at the right / top. Scrollbars follow the position and drive it.
// Runs on unscaled time.
class ScrollRect : public Component, public IPointerHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Event<Vector2> onValueChanged;

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* rect) { content = rect; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* rect) { viewport = rect; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    MovementType GetMovementType() const { return movementType; }
    void SetMovementType(MovementType value) { movementType = value; }
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }
    Scrollbar* HorizontalScrollbar() const { return horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* VerticalScrollbar() const { return verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 Velocity() const { return velocity; }
    void SetVelocity(const Vector2& value) { velocity = value; }
    void StopMovement() { velocity = Vector2(0.0f); }

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(const Vector2& value);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

    uint32_t HandledPointerEvents() const override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateBounds();
    float NormalizedOnAxis(int axis);
    void SetNormalizedOnAxis(float value, int axis);
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateScrollbars(const Vector2& offset);
    void Listen(Scrollbar* scrollbar, EventToken& token, int axis);

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    EventToken horizontalToken;
    EventToken verticalToken;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Rect viewBounds;
    Rect contentBounds;
    Rect previousViewBounds;
    Rect previousContentBounds;
    Vector2 previousPosition{0.0f};
    Vector2 velocity{0.0f};
    Vector2 pointerStartLocal{0.0f};
    Vector2 contentStartPosition{0.0f};
    bool dragging = false;
    bool updatingScrollbars = false;
};

}  // namespace Engine
