/*
 * Keeps two views of the registered pools: a hash map for lookup by name and a vector for walking
 * them in registration order. AddPool and Unregister change both together, so a pool is in both or
 * in neither. A pool arrives through AddPool from its own Init and leaves through DestroyPool or
 * its destructor. The pointers are borrowed, and nothing here deletes a pool.
 */
#include "framework/pool/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/core/KeyHash.h"

namespace Kelvane {

// The state is built on the first call, so a pool constructed during static initialisation of
// another file already finds a registry to join.
PoolManager::State& PoolManager::S() {
    // Never destroyed: pools that outlive static destruction still unregister safely.
    static State* state = new State;
    return *state;
}

void PoolManager::AddPool(IPool* pool) {
    if (!pool) {
        Engine::Log::Error(
            "[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance is provided.");
        return;
    }
    // The key is the hash, so two names with the same hash count as one name and the later pool is
    // turned away. The earlier pool keeps its place.
    const int32_t hash = KeyHash::Of(pool->Name());
    if (S().poolsDictionary.contains(hash)) {
        Engine::Log::Error("[Pool] Adding a new pool failed. Name \"" + pool->Name() + "\" already exists.");
        return;
    }
    S().poolsDictionary.emplace(hash, pool);
    S().poolsList.push_back(pool);
}

IPool* PoolManager::GetPoolByName(std::string_view poolName) {
    auto it = S().poolsDictionary.find(KeyHash::Of(poolName));
    if (it == S().poolsDictionary.end()) {
        Engine::Log::Error("[Pool] Not found pool with name: '" + std::string(poolName) + "'");
        return nullptr;
    }
    return it->second;
}

bool PoolManager::HasPool(std::string_view name) { return S().poolsDictionary.contains(KeyHash::Of(name)); }

// Clear empties the pool but does not delete it; the pool object still belongs to its owner.
void PoolManager::DestroyPool(IPool* pool) {
    if (!pool) {
        Engine::Log::Error(
            "[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool instance is provided.");
        return;
    }
    pool->Clear();
    Unregister(pool);
}

void PoolManager::ReturnToPool() {
    for (IPool* pool : S().poolsList) pool->ReturnToPoolEverything(true);
}

// For example, the name "Coin" with index 3 gives "Coin e3".
std::string PoolManager::FormatName(std::string_view name, size_t elementIndex) {
    std::string text(OBJECT_FORMAT);
    text.replace(text.find("{0}"), 3, name);
    text.replace(text.find("{1}"), 3, std::to_string(elementIndex));
    return text;
}

Engine::Transform* PoolManager::DefaultContainer() { return S().defaultContainer.Get(); }

void PoolManager::SetDefaultContainer(Engine::Transform* container) { S().defaultContainer = container; }

void PoolManager::Unregister(const IPool* pool) {
    // By identity, not by name: a pool that failed to register may share its name with the
    // one that did, and that one stays.
    std::erase_if(S().poolsDictionary, [pool](const auto& entry) { return entry.second == pool; });
    std::erase(S().poolsList, pool);
}

// TemplatePool and PoolMultiple keep their own inited flag, so one that lives through this call
// does not register itself again.
void PoolManager::UnloadStatic() {
    S().poolsList.clear();
    S().poolsDictionary.clear();
    S().defaultContainer.Reset();
}

}  // namespace Kelvane
