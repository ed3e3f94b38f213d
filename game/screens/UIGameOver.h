#pragma once

#include "framework/ui/UIPage.h"

namespace Kelvane {

// The page shown when the rover crashes: skip the level after an advert, or try again.
class UIGameOver : public UIPage {
public:
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
};

}  // namespace Kelvane
