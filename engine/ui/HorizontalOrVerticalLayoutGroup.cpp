/*
 * Measures and places children along one line. CalcAlongAxis turns the children's sizes into the
 * group's own totals, and SetChildrenAlongAxis later reads those totals back to divide the real
 * size, so the calculation for an axis must precede its placement. Both treat the layout axis and
 * the axis across it differently, and both take child sizes from GetChildSizes, which keeps
 * measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace Engine {
namespace {

// Clamp where a lower bound above the upper one wins.
float ClampLowFirst(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // A child that is not controlled reports its present size as both minimum and preferred, so it
    // neither shrinks nor grows. Force expand can still give it a larger cell, in which it is then
    // aligned.
    if (!controlSize) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, IsVertical());
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, IsVertical()); }
void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, IsVertical()); }
void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, IsVertical()); }

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis handled is not the one children are lined up on: for a column that is
    // axis 0, for a row axis 1.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the line the largest child decides; along it, sizes and gaps add up.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after the last child as well. An empty group added none and keeps just
    // its padding.
    if (!alongOtherAxis && !rectChildren.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = GetRectTransform().GetRect().Size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : rectChildren) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // With an inner size of 180 and a child of minimum 50 and preferred 100, a rigid child
            // gets 100 and a flexible one 180. A minimum of 200 would win over both and overflow.
            const float requiredSpace = ClampLowFirst(innerSize, min, flexible > 0.0f ? size : preferred);
            const float startOffset = GetStartOffset(axis, requiredSpace);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, requiredSpace);
            } else {
                const float offsetInCell = (requiredSpace - child->SizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? Padding().left : Padding().top;
    float itemFlexibleMultiplier = 0.0f;
    const float surplusSpace = size - TotalPreferredSize(axis);
    if (surplusSpace > 0.0f) {
        // Nobody takes the surplus, so the children are aligned as one block. The padding is
        // removed because GetStartOffset is given the content's size alone.
        if (TotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, TotalPreferredSize(axis) - combinedPadding);
        else if (TotalFlexibleSize(axis) > 0.0f)
            itemFlexibleMultiplier = surplusSpace / TotalFlexibleSize(axis);
    }
    // Says how far children grow from minimum to preferred: totals of 100 and 200 in a size of 150
    // give 0.5. Below the total minimum it stays 0 and the children overflow. Equal totals are
    // skipped to avoid dividing by zero.
    float minMaxLerp = 0.0f;
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));

    for (RectTransform* child : rectChildren) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp);
        // A surplus of 60 shared by flexible sizes 1 and 2 has a multiplier of 20, adding 20 and
        // 40.
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell's size, not the child's own, so an uncontrolled child still
        // occupies its whole share.
        pos += childSize + spacing;
    }
}

}  // namespace Engine
