#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "framework/pool/IPool.h"

namespace Engine {
class Transform;
}

namespace Kelvane {

// The registry of pools by name. Pools register themselves from their Init; the registry
// does not own them.
class PoolManager {
public:
    static constexpr std::string_view OBJECT_FORMAT = "{0} e{1}";

    static void AddPool(IPool* pool);
    // The registered pool of that name, or nullptr (logged).
    static IPool* GetPoolByName(std::string_view poolName);
    static bool HasPool(std::string_view name);
    static bool PoolExists(std::string_view name) { return HasPool(name); }
    // Destroys the pool's copies, then unregisters it; its name is free again.
    static void DestroyPool(IPool* pool);
    // Every registered pool, in registration order, takes all its copies back under its
    // container.
    static void ReturnToPool();

    static Engine::Transform* GetContainer(Engine::Transform* poolContainer) { return poolContainer; }
    static std::string FormatName(std::string_view name, size_t elementIndex);

    // Parent of returned copies whose pool has no container; nullptr means the scene root.
    static Engine::Transform* DefaultContainer();
    static void SetDefaultContainer(Engine::Transform* container);

    // Removes the pool from the registry when it is the one registered under its name; its
    // copies are left alone. Pools call it when they go away, so the registry never holds
    // a pool that no longer exists.
    static void Unregister(const IPool* pool);

    // Forgets every pool and the default container (the copies are left alone).
    static void UnloadStatic();

private:
    struct State {
        std::vector<IPool*> poolsList;
        std::unordered_map<int32_t, IPool*> poolsDictionary;
        Engine::Handle<Engine::Transform> defaultContainer;
    };
    static State& S();
};

}  // namespace Kelvane
