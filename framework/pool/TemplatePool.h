#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/core/TypeName.h"
#include "framework/pool/IPool.h"
#include "framework/pool/PoolCopies.h"
#include "framework/pool/PoolCopyList.h"
#include "framework/pool/PoolManager.h"

namespace Kelvane {

// A pool of copies of one template, listed as T: the copy itself (T = GameObject, `Pool`) or
// its T component (`PoolGeneric<T>`). Registered by address, so it is neither copied nor moved.
template <class T>
class TemplatePool : public IPool {
public:
    // An authored pool: fill its fields with the setters, then Init it (PoolSceneHolder does).
    TemplatePool() = default;
    explicit TemplatePool(Engine::Template protoform) : TemplatePool(protoform, protoform.Name(), nullptr) {}
    TemplatePool(Engine::Template protoform, Engine::Transform* objectsContainer)
        : TemplatePool(protoform, protoform.Name(), objectsContainer) {}
    TemplatePool(Engine::Template protoform, std::string name)
        : TemplatePool(std::move(protoform), std::move(name), nullptr) {}
    TemplatePool(Engine::Template protoform, std::string name, Engine::Transform* objectsContainer)
        : protoform(std::move(protoform)), objectsContainer(objectsContainer), name(std::move(name)) {
        Init();
    }
    ~TemplatePool() override { PoolManager::Unregister(this); }
    TemplatePool(const TemplatePool&) = delete;
    TemplatePool& operator=(const TemplatePool&) = delete;

    const Engine::Template& Protoform() const { return protoform; }
    void SetProtoform(Engine::Template value) { protoform = std::move(value); }
    Engine::Transform* ObjectsContainer() const { return objectsContainer.Get(); }
    void SetObjectsContainer(Engine::Transform* value) { objectsContainer = value; }
    const std::string& Name() const override { return name; }
    // The registry key from Init on: set it before.
    void SetName(std::string value) { name = std::move(value); }
    bool CapSize() const { return capSize; }
    void SetCapSize(bool value) { capSize = value; }
    int MaxSize() const { return maxSize; }
    void SetMaxSize(int value) { maxSize = value; }
    bool Inited() const { return inited; }
    // Every copy the pool created, in creation order; null entries were destroyed from outside.
    const std::vector<Engine::Handle<T>>& PooledObjects() const { return pooledObjects.Handles(); }

    // Validates and registers; a failure is logged and the next operation tries again.
    void Init() override {
        if (inited) return;
        if (!PoolCopies::CheckName(name)) return;
        if (!protoform.IsValid()) {
            PoolCopies::LogMissingProtoform(name);
            return;
        }
        if constexpr (!std::is_same_v<T, Engine::GameObject>) {
            if (!ProtoformHasComponent()) {
                Engine::Log::Error("[Pool] Pool initialization failed. There's no attached component (" +
                                   TypeName::Of<T>() + ") to protoform at pool: " + name + ".");
                return;
            }
        }
        PoolManager::AddPool(this);
        inited = true;
    }

    Engine::GameObject* GetPooledObject() override {
        T* copy = GetPooledCopy();
        return copy ? &PoolCopies::ObjectOf(*copy) : nullptr;
    }

    // Builds one more copy, active or not per `state`, and lists it.
    T* AddObjectToPool(bool state) {
        if (!inited) Init();
        if (!inited) return nullptr;
        Engine::GameObject* object =
            PoolCopies::Create(protoform, objectsContainer.Get(), name, pooledObjects.size(), state);
        if (!object) return nullptr;
        T* copy = ListedAs(*object);
        pooledObjects.Add(copy);
        return copy;
    }

    // Tops the pool up with inactive copies until it holds `count`.
    void CreatePoolObjects(int count) override {
        if (!inited) Init();
        if (!inited) return;
        while (pooledObjects.size() < static_cast<size_t>(count < 0 ? 0 : count))
            if (!AddObjectToPool(false)) return;
    }

    void ReturnToPoolEverything(bool resetParent) override {
        if (!inited) return;
        pooledObjects.ReturnAll(PoolCopies::ReturnParent(objectsContainer.Get()), resetParent);
    }

    // Destroys the copies; the pool stays registered and ready to build new ones.
    void Clear() override {
        if (!inited) return;
        pooledObjects.DestroyAll();
    }

protected:
    // A free copy activated, else a new active one, else nullptr (capped and exhausted).
    T* GetPooledCopy() {
        if (!inited) Init();
        if (!inited) return nullptr;
        if (T* copy = pooledObjects.TakeFree(name)) return copy;
        if (PoolCopies::IsFull(pooledObjects.size(), capSize, maxSize)) return nullptr;
        return AddObjectToPool(true);
    }

private:
    static T* ListedAs(Engine::GameObject& object) {
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            return &object;
        else
            return object.GetComponent<T>();
    }

    // A template is a builder, so the only way to see what it builds is to build it. The probe
    // is built and destroyed inside one construction scope, so none of its callbacks run.
    bool ProtoformHasComponent() const {
        Engine::GameObject::ConstructionScope scope;
        Engine::GameObject* probe = protoform.Instantiate();
        const bool found = probe->GetComponent<T>() != nullptr;
        Engine::Object::DestroyImmediate(probe);
        return found;
    }

    Engine::Template protoform;
    Engine::Handle<Engine::Transform> objectsContainer;
    std::string name;
    bool capSize = false;
    int maxSize = 10;
    bool inited = false;
    PoolCopyList<T> pooledObjects;
};

}  // namespace Kelvane
