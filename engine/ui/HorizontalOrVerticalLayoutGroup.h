#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in one row (horizontal) or one column (vertical), `spacing` apart. Along the
// layout axis the children get sizes between their minimum and preferred sizes as space
// allows, and share the surplus by their flexible sizes; across it they fill the inner size
// when flexible, else take their preferred size. With "control child size" off on an axis
// the children keep their own size on it; "child force expand" counts every child as
// flexible (at least 1) on that axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Set(spacing, value); }
    bool ChildForceExpandWidth() const { return childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { Set(childForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { Set(childForceExpandHeight, value); }
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value) { Set(childControlWidth, value); }
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value) { Set(childControlHeight, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    // The layout axis: a column when vertical, a row otherwise.
    virtual bool IsVertical() const = 0;

private:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
};

}  // namespace Engine
