#include "game/flow/PoolsHandler.h"

#include <string>

#include "game/flow/GameController.h"
#include "game/flow/LevelDatabase.h"
#include "game/vehicle/RoverPart.h"
#include "game/vehicle/RoverPartBehavior.h"

namespace Kelvane {

PoolsHandler::PoolsHandler() = default;
PoolsHandler::~PoolsHandler() = default;

void PoolsHandler::Init() {
    roverPartPools.clear();
    const LevelDatabase* database = GameController::LevelDatabase();
    if (!database) return;
    for (int32_t i = 0; i < database->PartsAmount(); ++i) {
        const RoverPart* part = database->GetPart(i);
        roverPartPools.emplace_back(part,
                                    std::make_unique<PartPool>(part->PartObject(), "Rover Part " + std::to_string(i)));
    }
}

RoverPartBehavior* PoolsHandler::GetRoverPartBehavior(const RoverPart& part) {
    for (const auto& [record, pool] : roverPartPools)
        if (record == &part) return pool->GetPooledComponent();
    return nullptr;
}

}  // namespace Kelvane
