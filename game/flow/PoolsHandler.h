#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/pool/PoolGeneric.h"

namespace Kelvane {

class RoverPart;
class RoverPartBehavior;

// The object pools of everything a level puts into the scene. The part-instance pools are
// here; the visuals, prop and shared scene pools come with the level pools.
class PoolsHandler {
public:
    PoolsHandler();
    ~PoolsHandler();

    // Creates one pool of mounted parts per part record of the game's level database, named
    // "Rover Part {i}".
    void Init();
    // An active instance of the record's part; null when the record has no pool.
    RoverPartBehavior* GetRoverPartBehavior(const RoverPart& part);

private:
    using PartPool = PoolGeneric<RoverPartBehavior>;

    // In database order.
    std::vector<std::pair<const RoverPart*, std::unique_ptr<PartPool>>> roverPartPools;
};

}  // namespace Kelvane
