/*
 * Gathers the children a layout group places, keeps the group's own size totals and turns offsets
 * from the top-left edge into anchored positions. Axis 0 is x and axis 1 is y throughout. The
 * horizontal input step refills the child list, so it has to run before anything in the pass that
 * uses the list.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void LayoutGroup::Awake() {
    GetGameObject().UseTransform<RectTransform>();
    Changed();
}

RectTransform& LayoutGroup::GetRectTransform() const { return GetGameObject().UseTransform<RectTransform>(); }

void LayoutGroup::OnEnable() { Changed(); }
void LayoutGroup::OnDisable() { Changed(); }
void LayoutGroup::Changed() { LayoutRebuilder::MarkLayoutDirty(); }

void LayoutGroup::SetPadding(const RectOffset& value) { Set(padding, value); }
void LayoutGroup::SetChildAlignment(TextAnchor value) { Set(childAlignment, value); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list holds raw pointers, so it is gathered afresh on each call; children that were
    // removed, deactivated or opted out drop out.
    rectChildren.clear();
    for (const auto& child : GetGameObject().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (rect && !LayoutUtility::IgnoresLayout(*rect)) rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(childAlignment) : VerticalAlignment(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float availableSpace = GetRectTransform().GetRect().Size()[axis];
    const float surplusSpace = availableSpace - requiredSpace;
    // For width 200, padding 10 + 10 and content 100 the surplus is 80, so centred content starts
    // at 10 + 40 = 50. Oversized content gives a negative surplus and sticks out on both sides
    // when centred.
    return (axis == 0 ? padding.left : padding.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    const Vector2 size = child.SizeDelta();
    const Vector2 pivot = child.Pivot();
    Vector2 anchored = child.AnchoredPosition();
    // Local y points up while `pos` counts down from the top, hence the signs: pos 10, size 40 and
    // pivot 0.5 give 30 on x and -30 on y.
    anchored[axis] = axis == 0 ? pos + size[axis] * pivot[axis] : -pos - size[axis] * (1.0f - pivot[axis]);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    Vector2 delta = child.SizeDelta();
    delta[axis] = size;
    child.SetSizeDelta(delta);
    // Must follow the size change, because the position is computed from the size delta.
    SetChildAlongAxis(child, axis, pos);
}

}  // namespace Engine
