#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/pool/IPool.h"
#include "framework/pool/PoolCopyList.h"

namespace Kelvane {

// Copies of several templates; a request without an index picks a template at random in
// proportion to the weights. Registered by address, so it is neither copied nor moved.
class PoolMultiple final : public IPool {
public:
    struct MultiPoolProtoform {
        Engine::Template Protoform;
        int32_t Weight = 0;
        // An editor aid for balancing weights; not read at run time.
        bool isWeightLocked = false;

        MultiPoolProtoform() = default;
        MultiPoolProtoform(Engine::Template protoform, int32_t weight, bool isWeightLocked)
            : Protoform(std::move(protoform)), Weight(weight), isWeightLocked(isWeightLocked) {}
    };

    PoolMultiple(std::vector<MultiPoolProtoform> multiPoolProtoforms, std::string name,
                 Engine::Transform* container = nullptr);
    ~PoolMultiple() override;
    PoolMultiple(const PoolMultiple&) = delete;
    PoolMultiple& operator=(const PoolMultiple&) = delete;

    const std::string& Name() const override { return name; }
    Engine::Transform* ObjectsContainer() const { return objectsContainer.Get(); }
    bool CapSize() const { return capSize; }
    void SetCapSize(bool value) { capSize = value; }
    // The cap applies to each template's copies separately.
    int MaxSize() const { return maxSize; }
    void SetMaxSize(int value) { maxSize = value; }
    bool Inited() const { return inited; }
    // One list per template entry, same order; each in creation order.
    const std::vector<std::unique_ptr<PoolCopyList<Engine::GameObject>>>& MultiPooledObjects() const {
        return multiPooledObjects;
    }

    void Init() override;
    Engine::GameObject* GetPooledObject() override { return GetPooledObject(-1); }
    // A copy of template `poolIndex`, or of a weighted random one for -1.
    Engine::GameObject* GetPooledObject(int poolIndex);
    Engine::GameObject* AddObjectToPool(int poolIndex, bool state);
    // Tops up each template's copies to `count`.
    void CreatePoolObjects(int count) override;
    void ReturnToPoolEverything(bool resetParent) override;
    void Clear() override;
    // The template entry, or nullptr for an index outside the list.
    const MultiPoolProtoform* GetProtoformByIndex(int index) const;

private:
    int PickWeightedIndex() const;
    bool IndexIsValid(int poolIndex) const;

    std::vector<MultiPoolProtoform> multiPoolProtoformsList;
    bool capSize = false;
    int maxSize = 10;
    Engine::Handle<Engine::Transform> objectsContainer;
    std::string name;
    // Each list listens to its copies by address, so the lists never move.
    std::vector<std::unique_ptr<PoolCopyList<Engine::GameObject>>> multiPooledObjects;
    bool inited = false;
};

}  // namespace Kelvane
