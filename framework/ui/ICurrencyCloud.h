#pragma once

namespace Kelvane {

// The flying-coins effect the UI controller owns. It is part of the game, which sits above
// the framework, so the controller knows it only through this interface.
class ICurrencyCloud {
public:
    virtual ~ICurrencyCloud() = default;
    // Registers the effect's kinds; called while the controller prepares its pages.
    virtual void Init() = 0;
    // Stops every running burst and forgets the kinds; called when the controller goes.
    virtual void Clear() = 0;
};

}  // namespace Kelvane
