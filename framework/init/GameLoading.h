#pragma once

namespace Kelvane {

// Placeholder until the loading screen exists: the game scene is shown as soon as it loads,
// so there is nothing to release.
class GameLoading {
public:
    static void MarkAsReadyToHide();
};

}  // namespace Kelvane
