/*
 * Builds and serves the object pools a level draws from. Init makes two pools per rover part and
 * one per prop kind, keyed by record address or kind, and borrows four named pools from
 * PoolManager. The getters then take objects out, ReturnEverythingToPool puts them back for
 * another layout, and Unload destroys the pools owned here.
 */
#include "game/flow/PoolsHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/pool/PoolManager.h"
#include "game/flow/CoinBehavior.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelDatabase.h"
#include "game/vehicle/RoverPart.h"
#include "game/vehicle/RoverPartBehavior.h"
#include "game/world/GroundRenderer.h"

namespace Kelvane {

namespace {

// Part records are compared by address, so a copy of a record would not find its pool.
template <class Key, class PoolType>
PoolType* Find(const std::vector<std::pair<Key, std::unique_ptr<PoolType>>>& pools, const Key& key) {
    for (const auto& [poolKey, pool] : pools)
        if (poolKey == key) return pool.get();
    return nullptr;
}

template <class Key, class PoolType>
void ReturnAll(const std::vector<std::pair<Key, std::unique_ptr<PoolType>>>& pools) {
    for (const auto& entry : pools) entry.second->ReturnToPoolEverything(false);
}

template <class Key, class PoolType>
void DestroyAll(std::vector<std::pair<Key, std::unique_ptr<PoolType>>>& pools) {
    // The manager gets the pool while it still exists; clear() then frees it, so the order
    // matters.
    for (const auto& entry : pools) PoolManager::DestroyPool(entry.second.get());
    pools.clear();
}

void ReturnAll(IPool* pool) {
    if (pool) pool->ReturnToPoolEverything(false);
}

template <class T>
T* ComponentOf(IPool* pool) {
    // Null stands for a missing pool, a pool that gives no object, or an object without that
    // component.
    Engine::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

PoolsHandler::PoolsHandler() = default;

PoolsHandler::~PoolsHandler() = default;

void PoolsHandler::Init() {
    // Without a GameController instance this is null: both loops are skipped and just the named
    // pools are looked up.
    const LevelDatabase* database = GameController::LevelDatabase();

    roverPartPools.clear();
    partVisualsPools.clear();
    for (int32_t i = 0; database && i < database->PartsAmount(); ++i) {
        const RoverPart* part = database->GetPart(i);
        // Find stops at the first match, so a second pool under the same key could not be reached;
        // the repeated entry is logged and left out.
        if (Find(roverPartPools, part)) {
            Engine::Log::Error("[Pool]: Rover part " + std::to_string(i) + " is listed twice in the level database");
            continue;
        }
        // The number is the database index: entry 2 gives "Rover Part 2" and "Rover Part 2
        // visuals", and a skipped entry leaves a gap in the names.
        const std::string name = "Rover Part " + std::to_string(i);
        roverPartPools.emplace_back(part, std::make_unique<PartPool>(part->PartObject(), name));
        partVisualsPools.emplace_back(part, std::make_unique<Pool>(part->BuildVisuals(), name + " visuals"));
    }

    propPools.clear();
    for (int32_t i = 0; database && i < database->PropAmount(); ++i) {
        const Prop* prop = database->GetProp(i);
        if (Find(propPools, prop->Type())) {
            Engine::Log::Error("[Pool]: Prop " + std::string(ItemName(prop->Type())) +
                               " is listed twice in the level database");
            continue;
        }
        propPools.emplace_back(
            prop->Type(), std::make_unique<Pool>(prop->PropObject(), "Prop_" + std::string(ItemName(prop->Type()))));
    }

    torchPool = PoolManager::GetPoolByName("Torch");
    cardboardPool = PoolManager::GetPoolByName("Cardboard");
    coinPool = PoolManager::GetPoolByName("Coin");
    tapePool = PoolManager::GetPoolByName("Tape");
}

RoverPartBehavior* PoolsHandler::GetRoverPartBehavior(const RoverPart& part) {
    PartPool* pool = Find(roverPartPools, &part);
    return pool ? pool->GetPooledComponent() : nullptr;
}

Engine::GameObject* PoolsHandler::GetRoverpartVisuals(const RoverPart& part) {
    Pool* pool = Find(partVisualsPools, &part);
    return pool ? pool->GetPooledObject() : nullptr;
}

GroundRenderer* PoolsHandler::GetCardboard() { return ComponentOf<GroundRenderer>(cardboardPool); }

CoinBehavior* PoolsHandler::GetCoin() { return ComponentOf<CoinBehavior>(coinPool); }

Engine::GameObject* PoolsHandler::GetTape() { return tapePool ? tapePool->GetPooledObject() : nullptr; }

Engine::GameObject* PoolsHandler::GetProp(Item item) {
    Pool* pool = Find(propPools, item);
    return pool ? pool->GetPooledObject() : nullptr;
}

void PoolsHandler::ReturnEverythingToPool() {
    ReturnAll(roverPartPools);
    ReturnAll(partVisualsPools);
    ReturnAll(propPools);
    // These four are null before Init; the pointer overload of ReturnAll skips nulls.
    for (IPool* pool : {torchPool, cardboardPool, coinPool, tapePool}) ReturnAll(pool);
}

void PoolsHandler::Unload() {
    // Once the lists are emptied, the part and prop getters return null until the next Init.
    DestroyAll(roverPartPools);
    DestroyAll(partVisualsPools);
    DestroyAll(propPools);
}

}  // namespace Kelvane
