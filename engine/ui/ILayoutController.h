#pragma once

namespace Engine {

// Something the layout pass lets set rectangles: layout groups (their children) and size
// fitters (their own). The pass calls SetLayoutHorizontal on every controller parents first,
// then SetLayoutVertical; on one object, self controllers run before the others.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool ControlsSelf() const { return false; }
};

}  // namespace Engine
