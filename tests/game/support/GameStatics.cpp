/*
 * Drops the static state of the game's controllers, saves, pools and tweens in one fixed sequence,
 * starting with the game flow and the pages and ending with the tween engine and the display.
 */
#include "tests/game/support/GameStatics.h"

#include "engine/render/Display.h"
#include "framework/economy/CurrencyController.h"
#include "framework/pool/PoolManager.h"
#include "framework/save/SaveController.h"
#include "framework/save/SavePresets.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "game/flow/GameController.h"

namespace Kelvane::Testing {

void GameStatics::Unload() {
    GameController::UnloadStatic();
    UIController::UnloadStatic();
    CurrencyController::UnloadStatic();
    SaveController::UnloadStatic();
    SavePresets::UnloadStatic();
    PoolManager::UnloadStatic();
    Tween::UnloadStatic();
    Ease::UnloadStatic();
    Engine::Display::Reset();
}

}  // namespace Kelvane::Testing
