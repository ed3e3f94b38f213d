#pragma once

namespace Engine {

// What a UI object asks of the layout that places it: minimum, preferred and flexible sizes
// per axis (a negative value: no opinion). Among the elements on one object, the highest
// priority with an opinion wins each value; LayoutElement has priority 1, the rest 0.
// Layout groups compute their sizes from their children in the two Calculate calls, which
// the layout pass makes children first (horizontal, then after widths are set, vertical).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace Engine
