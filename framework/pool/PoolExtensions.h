#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "framework/pool/IPool.h"

namespace Engine {
class Transform;
}

namespace Kelvane {

class Pool;

// Conveniences for pool users: a pool per template by name, and chainable transform setters
// for freshly taken copies.
class PoolExtensions {
public:
    // The pool registered under the template's name, else a new Pool of that template
    // (registered under its name). Pools made here live until UnloadStatic, so a pointer
    // handed out never dangles, even after Destroy.
    static IPool* GetPool(const Engine::Template& protoform);
    // PoolManager::DestroyPool, when there is a pool.
    static void Destroy(IPool* pool);

    static Engine::GameObject& SetPosition(Engine::GameObject& object, const Engine::Vector3& position);
    static Engine::GameObject& SetPositionAndRotation(Engine::GameObject& object, const Engine::Vector3& position,
                                                      const Engine::Quaternion& rotation);
    static Engine::GameObject& SetLocalPosition(Engine::GameObject& object, const Engine::Vector3& position);
    // Local scale.
    static Engine::GameObject& SetScale(Engine::GameObject& object, const Engine::Vector3& scale);
    static Engine::GameObject& SetEulerAngles(Engine::GameObject& object, const Engine::Vector3& degrees);
    static Engine::GameObject& SetLocalEulerAngles(Engine::GameObject& object, const Engine::Vector3& degrees);
    static Engine::GameObject& SetRotation(Engine::GameObject& object, const Engine::Quaternion& rotation);
    static Engine::GameObject& SetLocalRotation(Engine::GameObject& object, const Engine::Quaternion& rotation);
    static Engine::GameObject& SetParent(Engine::GameObject& object, Engine::Transform* parent,
                                         bool worldPositionStays = true);

    // Deletes the pools made by GetPool (their copies are left alone).
    static void UnloadStatic();

private:
    static std::vector<std::unique_ptr<Pool>>& CreatedPools();
};

}  // namespace Kelvane
