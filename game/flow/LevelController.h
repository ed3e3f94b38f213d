#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kelvane {

class PoolsHandler;

// The companion of the game controller for one level: it owns the per-level pools. Level
// loading and the launch come with the level flow.
class LevelController : public Engine::Component {
public:
    LevelController();
    ~LevelController() override;

    // Becomes the instance and creates and fills the per-level pools.
    void Init();

    // The instance's pools; null before Init.
    static Kelvane::PoolsHandler* PoolsHandler();

private:
    static Engine::Handle<LevelController> instance;
    std::unique_ptr<Kelvane::PoolsHandler> poolsHandler;
};

}  // namespace Kelvane
