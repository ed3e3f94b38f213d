#pragma once

namespace Kelvane {

// A page that is a pop-up: the controller tracks it while it is open.
class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;
    virtual bool IsOpened() const = 0;
};

}  // namespace Kelvane
