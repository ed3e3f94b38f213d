#include "game/screens/UIGame.h"

#include "framework/ui/UIController.h"

namespace Kelvane {

// The page's buttons, labels and slides come with the in-game page; until then it shows and
// hides at once.
void UIGame::Init() {}

void UIGame::PlayShowAnimation() { UIController::OnPageOpened(*this); }

void UIGame::PlayHideAnimation() { UIController::OnPageClosed(*this); }

void UIGame::HidePartButtons() {}

}  // namespace Kelvane
