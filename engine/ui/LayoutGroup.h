#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

// Base of the layout groups: places the active children of its object (those not ignoring
// layout) inside its rectangle less the padding, aligned by the child alignment, and reports
// the sizes it needs to its own parent layout. Children placed by a group are anchored to
// its top-left corner.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& Padding() const { return padding; }
    void SetPadding(const RectOffset& value);
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);

    // Gathers the children; subclasses then compute their horizontal sizes.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin[0]; }
    float PreferredWidth() const override { return totalPreferred[0]; }
    float FlexibleWidth() const override { return totalFlexible[0]; }
    float MinHeight() const override { return totalMin[1]; }
    float PreferredHeight() const override { return totalPreferred[1]; }
    float FlexibleHeight() const override { return totalFlexible[1]; }

    RectTransform& GetRectTransform() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Marks layout dirty when a setting changes.
    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Changed();
    }
    void Changed();

    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMinSize(int axis) const { return totalMin[axis]; }
    float TotalPreferredSize(int axis) const { return totalPreferred[axis]; }
    float TotalFlexibleSize(int axis) const { return totalFlexible[axis]; }
    // Where content of `requiredSpaceWithoutPadding` starts along the axis (from the left or
    // the top edge), by the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left to right on x, top to bottom on y.
    float GetAlignmentOnAxis(int axis) const;
    // Places a child `pos` from the left or top edge, keeping or setting its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    std::vector<RectTransform*> rectChildren;

private:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    float totalMin[2] = {0.0f, 0.0f};
    float totalPreferred[2] = {0.0f, 0.0f};
    float totalFlexible[2] = {0.0f, 0.0f};
};

}  // namespace Engine
