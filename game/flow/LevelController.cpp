#include "game/flow/LevelController.h"

#include "game/flow/PoolsHandler.h"

namespace Kelvane {

Engine::Handle<LevelController> LevelController::instance;

LevelController::LevelController() = default;
LevelController::~LevelController() = default;

void LevelController::Init() {
    instance = this;
    poolsHandler = std::make_unique<Kelvane::PoolsHandler>();
    poolsHandler->Init();
}

Kelvane::PoolsHandler* LevelController::PoolsHandler() {
    const LevelController* controller = instance.Get();
    return controller ? controller->poolsHandler.get() : nullptr;
}

}  // namespace Kelvane
