#pragma once

#include "framework/ui/UIPage.h"

namespace Kelvane {

// The in-game page: level label, coin panel, play and restart buttons, and the part buttons.
class UIGame : public UIPage {
public:
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Slides the part button row away and hides the restart button.
    void HidePartButtons();
};

}  // namespace Kelvane
