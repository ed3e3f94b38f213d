#pragma once

namespace Kelvane {

class UIPage;

// A child element of a page that follows the page's state: set up once by the page's
// preparation, told each time the page is shown (true) or hidden (false).
class IUIPageElement {
public:
    virtual ~IUIPageElement() = default;
    virtual void Init(UIPage& page) = 0;
    virtual void OnPageStateChanged(bool state) = 0;
};

}  // namespace Kelvane
