/*
 * Initialises the held pools in list order on Awake and passes each to PoolManager::DestroyPool in
 * OnDestroy, while the holder still owns them.
 */
#include "framework/pool/PoolSceneHolder.h"

#include "framework/pool/PoolManager.h"

namespace Kelvane {

void PoolSceneHolder::Awake() {
    for (const std::unique_ptr<Pool>& pool : pools) pool->Init();
}

void PoolSceneHolder::OnDestroy() {
    for (const std::unique_ptr<Pool>& pool : pools) PoolManager::DestroyPool(pool.get());
}

}  // namespace Kelvane
