/*
 * Gives callers a pool straight from a template and a set of chainable setters for the objects it
 * hands out. GetPool reuses the pool registered under the template's name or creates one that the
 * shared CreatedPools list owns. Each setter forwards to the object's transform and returns the
 * same object, so placement can follow a request in one expression.
 */
#include "framework/pool/PoolExtensions.h"

#include "engine/core/Transform.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"

namespace Kelvane {

std::vector<std::unique_ptr<Pool>>& PoolExtensions::CreatedPools() {
    // Never destroyed, like the registry the pools unregister from.
    static auto* pools = new std::vector<std::unique_ptr<Pool>>;
    return *pools;
}

// The name alone is the key, so two templates with the same name share a pool.
IPool* PoolExtensions::GetPool(const Engine::Template& protoform) {
    if (PoolManager::HasPool(protoform.Name())) return PoolManager::GetPoolByName(protoform.Name());
    // The list holds pointers to pools, so the returned address stays valid when the list grows.
    return CreatedPools().emplace_back(std::make_unique<Pool>(protoform)).get();
}

void PoolExtensions::Destroy(IPool* pool) {
    if (pool) PoolManager::DestroyPool(pool);
}

// World space; SetLocalPosition takes the parent's space instead.
Engine::GameObject& PoolExtensions::SetPosition(Engine::GameObject& object, const Engine::Vector3& position) {
    object.GetTransform().SetPosition(position);
    return object;
}

Engine::GameObject& PoolExtensions::SetPositionAndRotation(Engine::GameObject& object, const Engine::Vector3& position,
                                                           const Engine::Quaternion& rotation) {
    object.GetTransform().SetPositionAndRotation(position, rotation);
    return object;
}

Engine::GameObject& PoolExtensions::SetLocalPosition(Engine::GameObject& object, const Engine::Vector3& position) {
    object.GetTransform().SetLocalPosition(position);
    return object;
}

// Writes the local scale, so the size in the scene also depends on the parents' scales.
Engine::GameObject& PoolExtensions::SetScale(Engine::GameObject& object, const Engine::Vector3& scale) {
    object.GetTransform().SetLocalScale(scale);
    return object;
}

Engine::GameObject& PoolExtensions::SetEulerAngles(Engine::GameObject& object, const Engine::Vector3& degrees) {
    object.GetTransform().SetEulerAngles(degrees);
    return object;
}

Engine::GameObject& PoolExtensions::SetLocalEulerAngles(Engine::GameObject& object, const Engine::Vector3& degrees) {
    object.GetTransform().SetLocalEulerAngles(degrees);
    return object;
}

Engine::GameObject& PoolExtensions::SetRotation(Engine::GameObject& object, const Engine::Quaternion& rotation) {
    object.GetTransform().SetRotation(rotation);
    return object;
}

Engine::GameObject& PoolExtensions::SetLocalRotation(Engine::GameObject& object, const Engine::Quaternion& rotation) {
    object.GetTransform().SetLocalRotation(rotation);
    return object;
}

// Set the parent before local values, which are measured against it. `worldPositionStays` is
// handed on unchanged to the transform.
Engine::GameObject& PoolExtensions::SetParent(Engine::GameObject& object, Engine::Transform* parent,
                                              bool worldPositionStays) {
    object.GetTransform().SetParent(parent, worldPositionStays);
    return object;
}

// Deletes the pools created by GetPool, so pointers it returned to them must not be used
// afterwards.
void PoolExtensions::UnloadStatic() { CreatedPools().clear(); }

}  // namespace Kelvane
