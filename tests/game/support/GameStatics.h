#pragma once

namespace Kelvane::Testing {

// The game's static state that outlives a scene: controllers, pools, tweens and the display,
// unloaded between tests that start the game's flow.
struct GameStatics {
    static void Unload();
};

}  // namespace Kelvane::Testing
