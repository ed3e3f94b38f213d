#pragma once

namespace Kelvane {

// Marks a pop-up page that stops the game clock while it is open.
class IPausePopup {
public:
    virtual ~IPausePopup() = default;
};

}  // namespace Kelvane
