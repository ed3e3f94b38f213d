#pragma once

namespace Kelvane {

class SlotsController;
class UIController;

// The main canvas of the game scene: the page controller, every page, the demo pointer
// overlay and the coin cloud.
class PageTemplates {
public:
    struct GameCanvas {
        UIController* controller = nullptr;
        SlotsController* slots = nullptr;
    };

    static GameCanvas BuildMainCanvas();
};

}  // namespace Kelvane
