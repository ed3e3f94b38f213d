#pragma once

#include "framework/core/SimpleCallback.h"

namespace Kelvane {

// The visual of the global full-screen overlay: how it covers the screen and uncovers it.
class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;
    // Whether the panel is shown (its canvas is on).
    virtual bool IsActive() const = 0;
    virtual void Init() = 0;
    // Stops the running animation.
    virtual void Clear() = 0;
    // Covers the screen over `duration` seconds (unscaled); onCompleted runs when covered.
    virtual void Show(float duration, SimpleCallback onCompleted) = 0;
    // Uncovers the screen; onCompleted runs when uncovered.
    virtual void Hide(float duration, SimpleCallback onCompleted) = 0;
    virtual void SetState(bool state) = 0;
    // Shows or hides the busy indicator, when the panel has one.
    virtual void SetLoadingState(bool state) = 0;
};

}  // namespace Kelvane
