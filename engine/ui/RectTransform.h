#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace Engine {

// The transform of a UI object: a rectangle placed relative to its parent's rectangle.
// Anchors (0..1 of the parent rectangle) fix the reference area, the pivot (0..1 of the own
// rectangle) is the point that the anchored position places, relative to the anchor
// reference point (the anchors interpolated by the pivot). Size = size delta + the anchors'
// span of the parent's size.
//
// The local position stays the one truth: the anchored position is derived from it, and
// when a rectangle changes, its children's local positions move so that their anchored
// positions hold. So plain Transform calls (SetPosition, SetParent, tweens of the local
// position) and anchored-position calls mix freely.
//
// Under a screen-space canvas, world space is screen pixels (origin bottom-left, y up).
// Public getters first bring layout up to date (LayoutRebuilder::RebuildIfNeeded); the plain
// Transform getters do not.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 AnchorMin() const;
    void SetAnchorMin(const Vector2& value);
    Vector2 AnchorMax() const;
    void SetAnchorMax(const Vector2& value);
    void SetAnchors(const Vector2& min, const Vector2& max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(const Vector2& value);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    Vector2 SizeDelta() const;
    void SetSizeDelta(const Vector2& value);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The rectangle in local space (the pivot is the origin).
    Rect GetRect() const;
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the size on one axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` away from it, `size` across.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors to the parent's corners with no offsets: the rectangle covers the parent.
    void FillParent();

    // The point of the rectangle's plane under a screen point, in local space; false when the
    // rectangle is degenerate (zero scale).
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const;
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    // The parent as a RectTransform, or nullptr.
    RectTransform* ParentRect() const;

private:
    Vector2 RawSize(const Vector2& parentSize) const { return sizeDelta + (anchorMax - anchorMin) * parentSize; }
    Rect RawRectFor(const Vector2& parentSize) const;
    Rect RawRect() const;
    Rect RawParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    Vector2 RawAnchoredPosition() const;
    void SetRawAnchoredPosition(const Vector2& value);
    // Moves the children so that their anchored positions hold across a change of this
    // rectangle, recursively for children whose size follows it.
    void ChildrenFollow(const Rect& oldRect, const Rect& newRect);
    void ParentRectChanged(const Rect& oldParentRect, const Rect& newParentRect);
    void ChangeAnchors(const Vector2& min, const Vector2& max);

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
};

}  // namespace Engine
