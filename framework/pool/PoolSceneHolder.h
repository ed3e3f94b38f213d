#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "framework/pool/Pool.h"

namespace Kelvane {

// Declares a scene's shared pools: they register when the holder's object is created and
// are destroyed (copies and registration) with it.
class PoolSceneHolder : public Engine::Component {
public:
    // Authored pools, not yet initialised (default-constructed and filled in).
    explicit PoolSceneHolder(std::vector<std::unique_ptr<Pool>> pools) : pools(std::move(pools)) {}

    const std::vector<std::unique_ptr<Pool>>& Pools() const { return pools; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::unique_ptr<Pool>> pools;
};

}  // namespace Kelvane
