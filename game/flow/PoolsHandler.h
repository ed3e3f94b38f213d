#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/pool/Pool.h"
#include "framework/pool/PoolGeneric.h"
#include "game/flow/Item.h"

namespace Engine {
class GameObject;
}

namespace Kelvane {

class CoinBehavior;
class GroundRenderer;
class IPool;
class RoverPart;
class RoverPartBehavior;

// The object pools of everything a level puts into the scene: mounted parts and slot-panel
// visuals per part record, one pool per prop kind, and the scene's shared "Torch",
// "Cardboard", "Coin" and "Tape" pools.
class PoolsHandler {
public:
    PoolsHandler();
    ~PoolsHandler();
    PoolsHandler(const PoolsHandler&) = delete;
    PoolsHandler& operator=(const PoolsHandler&) = delete;

    // Creates the part and prop pools from the game's level database and looks up the scene's
    // named pools.
    void Init();
    // Null when the record or kind has no pool.
    RoverPartBehavior* GetRoverPartBehavior(const RoverPart& part);
    Engine::GameObject* GetRoverpartVisuals(const RoverPart& part);
    GroundRenderer* GetCardboard();
    CoinBehavior* GetCoin();
    Engine::GameObject* GetTape();
    Engine::GameObject* GetProp(Item item);
    // Every object handed out goes back: part instances, visuals, props, then the named pools.
    void ReturnEverythingToPool();
    // Destroys the pools this handler owns (the named pools belong to the scene).
    void Unload();

private:
    using PartPool = PoolGeneric<RoverPartBehavior>;

    template <class Key, class PoolType>
    using PoolList = std::vector<std::pair<Key, std::unique_ptr<PoolType>>>;

    // Each list in database order, one entry per key.
    PoolList<const RoverPart*, PartPool> roverPartPools;
    PoolList<const RoverPart*, Pool> partVisualsPools;
    PoolList<Item, Pool> propPools;
    // Owned by the scene, which outlives the level controller that owns this handler.
    IPool* torchPool = nullptr;
    IPool* cardboardPool = nullptr;
    IPool* coinPool = nullptr;
    IPool* tapePool = nullptr;
};

}  // namespace Kelvane
