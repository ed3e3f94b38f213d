/*
 * Holds the parts of pooling that do not depend on the listed type: name checks, building a copy,
 * choosing the return parent and logging. Name checks and containers go through PoolManager, so
 * the pool kinds share its naming and default container.
 */
#include "framework/pool/PoolCopies.h"

#include "engine/core/Log.h"
#include "framework/pool/PoolManager.h"

namespace Kelvane {

// The name has to be checked before the pool is registered, or the pool would collide with itself.
bool PoolCopies::CheckName(const std::string& poolName) {
    if (poolName.empty()) {
        Engine::Log::Error(
            "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the 'name' field "
            "is "
            "not empty before proceeding.");
        return false;
    }
    if (PoolManager::HasPool(poolName)) {
        Engine::Log::Error("[Pool]: Pool initialization failed. A pool with the name '" + poolName +
                           "' already exists in the PoolManager. Please use a unique name for each pool to avoid "
                           "conflicts.");
        return false;
    }
    return true;
}

void PoolCopies::LogMissingProtoform(const std::string& poolName) {
    Engine::Log::Error("[Pool] Pool initialization failed. There's no attached protoform at pool: " + poolName + ".");
}

// Returns null when the template yields no copy, so callers must test the result before listing
// it.
Engine::GameObject* PoolCopies::Create(const Engine::Template& protoform, Engine::Transform* container,
                                       const std::string& poolName, size_t index, bool active) {
    Engine::GameObject* copy = protoform.Instantiate(PoolManager::GetContainer(container));
    if (!copy) return nullptr;
    copy->SetName(PoolManager::FormatName(poolName, index));
    // PoolCopyList::Add reads this flag to mark the copy free or in use, so it has to be set
    // before the copy is listed.
    copy->SetActive(active);
    return copy;
}

Engine::Transform* PoolCopies::ReturnParent(Engine::Transform* container) {
    return container ? container : PoolManager::DefaultContainer();
}

// Destroyed copies stay listed, so the report repeats: with copy 0 gone and copy 1 free, a request
// logs once for copy 0 and then takes copy 1.
void PoolCopies::LogDestroyedExternally(const std::string& poolName) {
    Engine::Log::Error("[Pool]: A pooled object (" + poolName +
                       ") was destroyed externally. This may indicate that an object was not properly returned to "
                       "the pool, or its parent object was destroyed. Please review your object management logic to "
                       "prevent unintended object destruction.");
}

}  // namespace Kelvane
