#include "game/flow/GameController.h"

#include "game/flow/LevelDatabase.h"

namespace Kelvane {

Engine::Handle<GameController> GameController::instance;

void GameController::Awake() { instance = this; }

const Kelvane::LevelDatabase* GameController::LevelDatabase() {
    const GameController* controller = instance.Get();
    return controller ? controller->levelDatabase.get() : nullptr;
}

}  // namespace Kelvane
