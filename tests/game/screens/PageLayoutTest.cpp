/*
 * Shows one page at a time on the main canvas and asks the event system what a touch at a given
 * point would reach, without sending the touch. The expected answer is a particular button or, for
 * the open space and the slots of the in-game page, the touch area. Pages move while they open and
 * close, so each check comes after enough time for them to come to rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIController.h"
#include "game/screens/UIComplete.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGameOver.h"
#include "game/screens/UIMainMenu.h"
#include "game/screens/UITouchHandler.h"
#include "game/vehicle/RoverPartButton.h"
#include "game/vehicle/SlotsController.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::PointerEventType;

// Every button of a page lies on the screen and takes a tap at its centre: no other graphic
// of the canvas covers it.
class PageLayoutTest : public PagesTest {
protected:
    static void ExpectTappable(const Engine::Component& target,
                               PointerEventType kind = PointerEventType::PointerClick) {
        SCOPED_TRACE(target.GetGameObject().Name());
        const auto& rect = static_cast<const Engine::RectTransform&>(target.GetTransform());
        // The corners are compared with pixels directly. 1080 and 1920 are the screen size that
        // ScreensTest sets and have to change along with it.
        for (const Engine::Vector3& corner : rect.GetWorldCorners()) {
            EXPECT_GE(corner.x, 0.0f);
            EXPECT_LE(corner.x, 1080.0f);
            EXPECT_GE(corner.y, 0.0f);
            EXPECT_LE(corner.y, 1920.0f);
        }
        Engine::GameObject* hit = Engine::EventSystem::RaycastTop(ScreenCenter(rect));
        // Compares the handler found for the hit, not the hit itself, so a label or icon on a
        // button may catch the ray as long as it leads to that button.
        EXPECT_EQ(Engine::EventSystem::GetEventHandler(hit, kind), &target.GetGameObject());
    }

    void ShowOnly(UIPage* page) const {
        // Each page is hidden first and given a second to close, so that none is left lying over
        // the one to be checked. The second wait lets that page open.
        for (const auto& shown : canvas.controller->Pages()) UIController::HidePage(shown.Get());
        Advance(1.0f);
        UIController::ShowPage(page);
        Advance(1.0f);
    }
};

TEST_F(PageLayoutTest, MainMenu) {
    auto* menu = UIController::GetPage<UIMainMenu>();
    ShowOnly(menu);
    for (const UIMainMenuButton* side : {&menu->iapStoreButton, &menu->noAdsButton, &menu->skinsButton}) {
        ASSERT_NE(side->Button(), nullptr);
        ExpectTappable(*side->Button());
    }
    ExpectTappable(*menu->coinsPanel->AddButton());
    // Anywhere else plays.
    Engine::GameObject* hit = Engine::EventSystem::RaycastTop(Engine::Vector2(300.0f, 1100.0f));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "Tap Area");
}

TEST_F(PageLayoutTest, InGamePage) {
    auto* game = UIController::GetPage<UIGame>();
    ShowOnly(game);
    game->ShowPlayButton();
    ExpectTappable(*game->playButton);
    game->InitPartButtons({});
    ExpectTappable(*game->replayButton);
    // Found by the names in the hierarchy, so renaming either object breaks this lookup.
    const Engine::Transform* menuButton = game->GetTransform().Find("Safe Area")->Find("Menu Button");
    ASSERT_NE(menuButton, nullptr);
    ExpectTappable(*menuButton->GetGameObject().GetComponent<Engine::Button>());

    // The slots and the space over the rover reach the touch area, which picks in the world.
    auto* touch = game->GetGameObject().GetComponentInChildren<UITouchHandler>();
    const SlotsController& slots = *touch->slotsController.Get();
    // Starts with two points on the middle line of the screen, the first its exact centre, and
    // adds the centre of each slot. A slot graphic that handled the press itself would keep the
    // touch area from picking up the part in it.
    std::vector<Engine::Vector2> points{{540.0f, 960.0f}, {540.0f, 1300.0f}};
    for (const auto& slot : slots.slots) points.push_back(ScreenCenter(slot->GetRectTransform()));
    for (const Engine::Vector2 point : points) {
        SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.y));
        EXPECT_EQ(
            Engine::EventSystem::GetEventHandler(Engine::EventSystem::RaycastTop(point), PointerEventType::PointerDown),
            &touch->GetGameObject());
    }
}

TEST_F(PageLayoutTest, PartButtonsTakePressReleaseAndClickOnTheirFace) {
    auto* game = UIController::GetPage<UIGame>();
    ShowOnly(game);
    // The row slid in with every slot in use.
    game->InitPartButtons({});
    // The empty list names no part, so the buttons are switched on by hand. The wait then covers
    // the slide of the row.
    for (const auto& handle : game->partButtons) handle->GetGameObject().SetActive(true);
    Advance(0.6f);
    for (const auto& handle : game->partButtons) {
        const Engine::Button& face = *handle->button.Get();
        // The events of a tap are looked up one by one: if another object handled the press or the
        // release, the button would miss part of its tap.
        ExpectTappable(face, PointerEventType::PointerDown);
        ExpectTappable(face, PointerEventType::PointerUp);
        ExpectTappable(face, PointerEventType::PointerClick);
    }
}

TEST_F(PageLayoutTest, ResultPages) {
    auto* complete = UIController::GetPage<UIComplete>();
    ShowOnly(complete);
    // This shows where the buttons lie, not that they are ready: UICompleteTest finds the multiply
    // button still not interactable 1.8 s after the page is shown.
    ExpectTappable(*complete->multiplyRewardButton);
    ExpectTappable(*complete->noThanksButton);

    auto* gameOver = UIController::GetPage<UIGameOver>();
    ShowOnly(gameOver);
    // The delay is read from the page, so the wait follows a change to it. Added to the second in
    // ShowOnly, it makes sure that the decline button has come in.
    Advance(gameOver->noThanksDelay);
    ExpectTappable(*gameOver->continueButton);
    ExpectTappable(*gameOver->noThanksButton);
}

}  // namespace
}  // namespace Kelvane::Testing
