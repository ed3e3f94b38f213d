/*
 * Derives a rectangle from anchors, pivot, size delta and the parent's rectangle, and converts
 * between anchored and local positions. The Raw helpers work on the stored fields and never start
 * a layout pass, so setters can use them halfway through a change. Setters that alter the
 * rectangle record the old one, change the field, mark layout dirty and then shift the children by
 * the difference.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

Rect RectTransform::RawRectFor(const Vector2& parentSize) const {
    const Vector2 size = RawSize(parentSize);
    // Size 100 x 40 with pivot (0.5, 0) spans -50 to 50 on x and 0 to 40 on y.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::RawParentRect() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->RawRect() : Rect{};
}

// Climbs through the RectTransform parents on each call, since a stretched size depends on theirs;
// nothing is cached, so the cost grows with depth.
Rect RectTransform::RawRect() const { return RawRectFor(RawParentRect().Size()); }

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // Anchors 0 and 1 with pivot 0.5 interpolate to 0.5; in a parent spanning -100 to 100 the
    // reference is then -100 + 0.5 * 200 = 0.
    const Vector2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return parentRect.Min() + anchor * parentRect.Size();
}

Vector2 RectTransform::RawAnchoredPosition() const {
    return Vector2(LocalPosition()) - AnchorReference(RawParentRect());
}

void RectTransform::SetRawAnchoredPosition(const Vector2& value) {
    const Vector2 p = AnchorReference(RawParentRect()) + value;
    SetLocalPosition(Vector3(p, LocalPosition().z));
}

void RectTransform::ChildrenFollow(const Rect& oldRect, const Rect& newRect) {
    // Ends the descent at a rectangle that did not change, so the subtree of a fixed-size child is
    // not walked.
    if (oldRect == newRect) return;
    for (const auto& child : GetGameObject().Children())
        if (auto* rt = dynamic_cast<RectTransform*>(&child->GetTransform())) rt->ParentRectChanged(oldRect, newRect);
}

void RectTransform::ParentRectChanged(const Rect& oldParentRect, const Rect& newParentRect) {
    // If the parent grows from -100..100 to -150..150, a child anchored at 1 has its reference
    // move from 100 to 150, so its local x rises by 50.
    const Vector2 shift = AnchorReference(newParentRect) - AnchorReference(oldParentRect);
    const Vector3 p = LocalPosition();
    SetLocalPosition(Vector3(p.x + shift.x, p.y + shift.y, p.z));
    // With its anchors apart this rectangle has changed size too, so its own children must follow
    // in turn.
    ChildrenFollow(RawRectFor(oldParentRect.Size()), RawRectFor(newParentRect.Size()));
}

Vector2 RectTransform::AnchorMin() const {
    LayoutRebuilder::RebuildIfNeeded();
    return anchorMin;
}

Vector2 RectTransform::AnchorMax() const {
    LayoutRebuilder::RebuildIfNeeded();
    return anchorMax;
}

void RectTransform::ChangeAnchors(const Vector2& min, const Vector2& max) {
    if (min == anchorMin && max == anchorMax) return;
    // Both values depend on the anchors, so they have to be read before the fields change.
    const Vector2 anchored = RawAnchoredPosition();
    const Rect old = RawRect();
    anchorMin = min;
    anchorMax = max;
    SetRawAnchoredPosition(anchored);
    LayoutRebuilder::MarkLayoutDirty();
    ChildrenFollow(old, RawRect());
}

void RectTransform::SetAnchorMin(const Vector2& value) { ChangeAnchors(value, anchorMax); }
void RectTransform::SetAnchorMax(const Vector2& value) { ChangeAnchors(anchorMin, value); }
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) { ChangeAnchors(min, max); }

// The local position is left alone, so the rectangle shifts around it: at width 100, going from
// pivot 0.5 to 0 turns -50..50 into 0..100.
void RectTransform::SetPivot(const Vector2& value) {
    if (value == pivot) return;
    const Rect old = RawRect();
    pivot = value;
    LayoutRebuilder::MarkLayoutDirty();
    ChildrenFollow(old, RawRect());
}

Vector2 RectTransform::AnchoredPosition() const {
    LayoutRebuilder::RebuildIfNeeded();
    return RawAnchoredPosition();
}

// Moving leaves the rectangle unchanged in local space, so the children need no shift and layout
// is not marked dirty.
void RectTransform::SetAnchoredPosition(const Vector2& value) { SetRawAnchoredPosition(value); }

Vector3 RectTransform::AnchoredPosition3D() const { return Vector3(AnchoredPosition(), LocalPosition().z); }

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    const Vector2 p = AnchorReference(RawParentRect()) + Vector2(value);
    SetLocalPosition(Vector3(p, value.z));
}

Vector2 RectTransform::SizeDelta() const {
    LayoutRebuilder::RebuildIfNeeded();
    return sizeDelta;
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    if (value == sizeDelta) return;
    const Rect old = RawRect();
    sizeDelta = value;
    LayoutRebuilder::MarkLayoutDirty();
    ChildrenFollow(old, RawRect());
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - SizeDelta() * pivot; }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + SizeDelta() * (Vector2(1.0f) - pivot); }

void RectTransform::SetOffsetMin(const Vector2& value) {
    // OffsetMin may run a pending layout pass that moves this rectangle, so it has to come before
    // the raw position is read.
    const Vector2 offset = value - OffsetMin();
    const Vector2 anchored = RawAnchoredPosition();
    SetSizeDelta(sizeDelta - offset);
    // Keeps the upper-right corner in place. With size 100, pivot 0.5 and position 0, raising the
    // minimum from -50 to -30 gives size 80 and position 10, and the maximum stays 10 + 40 = 50.
    SetRawAnchoredPosition(anchored + offset * (Vector2(1.0f) - pivot));
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - OffsetMax();
    const Vector2 anchored = RawAnchoredPosition();
    SetSizeDelta(sizeDelta + offset);
    // The mirror case, holding the lower-left corner: raising the maximum from 50 to 70 gives size
    // 120 and position 10, and the minimum stays at -50.
    SetRawAnchoredPosition(anchored + offset * pivot);
}

Rect RectTransform::GetRect() const {
    LayoutRebuilder::RebuildIfNeeded();
    return RawRect();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0.0f), Vector3(r.XMin(), r.YMax(), 0.0f), Vector3(r.XMax(), r.YMax(), 0.0f),
            Vector3(r.XMax(), r.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 m = LocalToWorldMatrix();
    for (Vector3& c : corners) c = Vector3(m * Vector4(c, 1.0f));
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta;
    // Subtracts what the anchors already supply: in a parent 400 wide, anchors 0.25 and 0.75
    // supply 200, so a size of 300 needs a delta of 100.
    delta[i] = size - RawParentRect().Size()[i] * (anchorMax[i] - anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchorValue = end ? 1.0f : 0.0f;
    Vector2 min = anchorMin, max = anchorMax;
    min[axis] = anchorValue;
    max[axis] = anchorValue;
    // Joining the anchors on this axis comes first; from then on the size delta is the whole size
    // there. The other axis keeps its anchors.
    ChangeAnchors(min, max);
    Vector2 delta = sizeDelta;
    delta[axis] = size;
    SetSizeDelta(delta);
    Vector2 anchored = RawAnchoredPosition();
    // Offsets from the top or right edge point inwards and are negative: inset 10, size 100 and
    // pivot 0.5 give -60 there, but 60 from the left or bottom.
    anchored[axis] = end ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
    SetRawAnchoredPosition(anchored);
}

void RectTransform::FillParent() {
    ChangeAnchors(Vector2(0.0f), Vector2(1.0f));
    SetSizeDelta(Vector2(0.0f));
    SetRawAnchoredPosition(Vector2(0.0f));
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const {
    LayoutRebuilder::RebuildIfNeeded();
    const Matrix4x4 m = LocalToWorldMatrix();
    // World x, y of the local point (x, y, 0): solve the 2 x 2 system of the plane's axes.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // The plane has no inverse here, for instance when an axis is scaled to zero; `localPoint` is
    // left unwritten, so callers must check the result.
    if (det == 0.0f) return false;
    const float rx = screenPoint.x - m[3][0], ry = screenPoint.y - m[3][1];
    localPoint = Vector2((d * rx - b * ry) / det, (a * ry - c * rx) / det);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    Vector2 local;
    // The raw rectangle is enough, because the conversion has just brought layout up to date.
    return ScreenPointToLocalPoint(screenPoint, local) && RawRect().Contains(local);
}

}  // namespace Engine
