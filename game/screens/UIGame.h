#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/economy/CurrencyUIPanelSimple.h"
#include "framework/tween/TweenHandle.h"
#include "framework/ui/UIPage.h"

namespace Kelvane {

class RoverPartBehavior;
class RoverPartButton;

// The in-game page, on screen while a level is built and while the rover runs: the level
// label, the coin panel, the play button (once the build is complete), the restart button
// (while the rover runs), the menu button and the row of part buttons. The button handlers
// are bound to the buttons by the page's layout.
class UIGame final : public UIPage {
public:
    static constexpr float PART_BUTTONS_SLIDE_DURATION = 0.5f;

    // Authored.
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::RectTransform> canvasRect;
    // Used in list order.
    std::vector<Engine::Handle<RoverPartButton>> partButtons;
    Engine::Handle<Engine::RectTransform> buttonsParent;
    Engine::Handle<Engine::Button> playButton;
    Engine::Handle<Engine::Button> replayButton;
    Engine::Handle<Engine::RectTransform> safeAreaRectTransform;
    Engine::Handle<CurrencyUIPanelSimple> coinsPanel;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    Engine::Vector2 CanvasSize() const;

    void UpdateLevelText(int32_t levelNumber);
    // Play button shown, restart button hidden (the build is complete).
    void ShowPlayButton();
    void HidePlayButton();
    // Slides the part button row away and hides the restart button.
    void HidePartButtons();
    void HidePartButtonsImmediately();
    // One button per record among the placed parts that have one, in the order in which the
    // records first occur; each button drives every part of its record. The other slots are
    // hidden.
    void InitPartButtons(std::span<const Engine::Handle<RoverPartBehavior>> parts);
    void PlayButton();
    void RestartLevel();
    void MainMenuButton();

private:
    void SlideButtons(bool shown, float duration);
    static void SetShown(const Engine::Handle<Engine::Button>& button, bool shown);

    TweenCaseHandle slideCase;
};

}  // namespace Kelvane
