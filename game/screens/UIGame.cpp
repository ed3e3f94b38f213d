/*
 * Drives the page shown during play, switching its buttons between building and running and
 * passing presses on to the level and game controllers. InitPartButtons starts the running state:
 * it swaps play for restart, slides the part row in and deals the placed parts out to the button
 * slots. The part row is moved only through SlideButtons, which keeps a single tween handle, so a
 * new slide replaces the one in progress.
 */
#include "game/screens/UIGame.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/GameObject.h"
#include "framework/tween/Ease.h"
#include "framework/tween/RectTransformTweenCases.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/NotchSaveArea.h"
#include "framework/ui/UIController.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/screens/ScreenAudio.h"
#include "game/screens/UILevelNumberText.h"
#include "game/vehicle/RoverPart.h"
#include "game/vehicle/RoverPartBehavior.h"
#include "game/vehicle/RoverPartButton.h"

namespace Kelvane {

void UIGame::Init() {
    if (CurrencyUIPanelSimple* panel = coinsPanel.Get()) panel->Init();
    if (Engine::RectTransform* safeArea = safeAreaRectTransform.Get()) NotchSaveArea::RegisterRectTransform(*safeArea);
}

void UIGame::PlayShowAnimation() {
    if (CurrencyUIPanelSimple* panel = coinsPanel.Get()) {
        // The balance may have changed while the page was hidden and not listening.
        panel->Redraw();
        panel->Activate();
    }
    UILevelNumberText::Show(true);
    // Nothing on this page is awaited, so it reports itself open, and on hiding closed, within the
    // same call.
    UIController::OnPageOpened(*this);
}

void UIGame::PlayHideAnimation() {
    if (CurrencyUIPanelSimple* panel = coinsPanel.Get()) panel->Disable();
    UILevelNumberText::Hide(true);
    UIController::OnPageClosed(*this);
}

Engine::Vector2 UIGame::CanvasSize() const {
    const Engine::RectTransform* rect = canvasRect.Get();
    // Without a canvas the size is zero, so callers that divide by it must check first.
    return rect ? rect->SizeDelta() : Engine::Vector2(0.0f);
}

void UIGame::UpdateLevelText(int32_t levelNumber) {
    if (Engine::Text* text = levelText.Get()) text->SetText(UILevelNumberText::LevelLabel(levelNumber));
}

void UIGame::SetShown(const Engine::Handle<Engine::Button>& button, bool shown) {
    if (Engine::Button* target = button.Get()) target->GetGameObject().SetActive(shown);
}

void UIGame::ShowPlayButton() {
    SetShown(playButton, true);
    SetShown(replayButton, false);
}

void UIGame::HidePlayButton() { SetShown(playButton, false); }

void UIGame::SlideButtons(bool shown, float duration) {
    Engine::RectTransform* row = buttonsParent.Get();
    if (!row) return;
    // Two slides running together would both write the row's position, for example when the row is
    // hidden while still sliding in.
    TweenExtensions::KillActive(slideCase);
    // The shown row rests at its anchor and the hidden one sits exactly its own height lower: a
    // row 180 high goes to y = -180.
    const Engine::Vector2 target = shown ? Engine::Vector2(0.0f) : Engine::Vector2(0.0f, -row->SizeDelta().y);
    slideCase = RectTransformTweenCases::DOAnchoredPosition(*row, target, duration)->SetEasing(Ease::Type::SineOut);
}

void UIGame::HidePartButtons() {
    SlideButtons(false, PART_BUTTONS_SLIDE_DURATION);
    SetShown(replayButton, false);
}

void UIGame::HidePartButtonsImmediately() {
    // Uses the same slide with zero duration, so a slide still in progress is cancelled here too.
    SlideButtons(false, 0.0f);
    SetShown(replayButton, false);
}

void UIGame::InitPartButtons(std::span<const Engine::Handle<RoverPartBehavior>> parts) {
    HidePlayButton();
    SetShown(replayButton, true);
    SlideButtons(true, PART_BUTTONS_SLIDE_DURATION);

    // Parts belong together when they point to the same RoverPart record; the pointer is compared,
    // not the contents.
    struct Group {
        const RoverPart* data;
        std::vector<Engine::Handle<RoverPartBehavior>> roverParts;
    };
    std::vector<Group> groups;
    // Parts with records A, B, A give two groups: A with the first and third part, B with the
    // second. A vector with a linear search keeps the order of first occurrence, which decides the
    // slot.
    for (const Engine::Handle<RoverPartBehavior>& handle : parts) {
        const RoverPartBehavior* part = handle.Get();
        // Dead handles and parts without a record or a button are dropped here, so every group has
        // a valid record and at least one part.
        if (!part || !part->Data() || !part->Data()->HasButton()) continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.data == part->Data(); });
        if (group == groups.end()) {
            groups.push_back({part->Data(), {}});
            // push_back may reallocate and invalidate the iterator from the search, so it is taken
            // again from the end.
            group = std::prev(groups.end());
        }
        group->roverParts.push_back(handle);
    }

    // More groups than slots is an authoring limit: each level stays within the authored row.
    for (size_t k = 0; k < partButtons.size(); ++k) {
        RoverPartButton* button = partButtons[k].Get();
        if (!button) continue;
        const bool used = k < groups.size();
        button->GetGameObject().SetActive(used);
        // Slot k serves group k. Each group is visited once and the list is local, so its parts
        // can be moved out.
        if (used) button->Init(*groups[k].data, std::move(groups[k].roverParts));
    }
}

void UIGame::PlayButton() {
    ScreenAudio::PlayButtonSound();
    LevelController::LaunchVehicle();
}

void UIGame::RestartLevel() {
    ScreenAudio::PlayButtonSound();
    GameController::ReplayCurrentLevel();
}

void UIGame::MainMenuButton() {
    ScreenAudio::PlayButtonSound();
    GameController::ReturnToMainMenu();
}

}  // namespace Kelvane
