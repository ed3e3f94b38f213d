#include "game/screens/UIGameOver.h"

#include "framework/ui/UIController.h"

namespace Kelvane {

// The page's buttons and animations come with the game over page; until then it shows and
// hides at once.
void UIGameOver::Init() {}

void UIGameOver::PlayShowAnimation() { UIController::OnPageOpened(*this); }

void UIGameOver::PlayHideAnimation() { UIController::OnPageClosed(*this); }

}  // namespace Kelvane
