/*
 * Runs one copy list per template, where list i belongs to template entry i, under a single
 * registered name. A request goes through Init if needed, then the choice of an index, then the
 * search for a free copy in that list, and builds a new copy only when none is free and the cap
 * allows it. Init builds the lists and sets inited last, and the operations that touch the lists
 * check that flag first. A failed Init is tried again by the next request.
 */
#include "framework/pool/PoolMultiple.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/pool/PoolCopies.h"
#include "framework/pool/PoolManager.h"

namespace Kelvane {

PoolMultiple::PoolMultiple(std::vector<MultiPoolProtoform> multiPoolProtoforms, std::string name,
                           Engine::Transform* container)
    : multiPoolProtoformsList(std::move(multiPoolProtoforms)), objectsContainer(container), name(std::move(name)) {
    // Runs last because registration calls back into Name on this object, so the members must be
    // set by then.
    Init();
}

// The registry holds a raw pointer to this pool, which has to go before the object does.
PoolMultiple::~PoolMultiple() { PoolManager::Unregister(this); }

void PoolMultiple::Init() {
    if (inited) return;
    if (!PoolCopies::CheckName(name)) return;
    // The loop goes on after a missing template so that one run logs them all; a single one is
    // enough to stop the initialisation.
    bool missing = false;
    for (const MultiPoolProtoform& entry : multiPoolProtoformsList) {
        if (entry.Protoform.IsValid()) continue;
        PoolCopies::LogMissingProtoform(name);
        missing = true;
    }
    if (missing) return;
    multiPooledObjects.clear();
    for (size_t i = 0; i < multiPoolProtoformsList.size(); ++i)
        multiPooledObjects.push_back(std::make_unique<PoolCopyList<Engine::GameObject>>());
    // AddPool reports a name clash only in the log, so inited is set either way: a pool refused by
    // the registry still hands out copies but cannot be found by name.
    PoolManager::AddPool(this);
    inited = true;
}

Engine::GameObject* PoolMultiple::GetPooledObject(int poolIndex) {
    if (!inited) Init();
    if (!inited) return nullptr;
    // Only this method reads -1 as a random pick; AddObjectToPool rejects it as out of range.
    if (poolIndex == -1) poolIndex = PickWeightedIndex();
    if (!IndexIsValid(poolIndex)) return nullptr;
    PoolCopyList<Engine::GameObject>& copies = *multiPooledObjects[static_cast<size_t>(poolIndex)];
    if (Engine::GameObject* copy = copies.TakeFree(name)) return copy;
    // The cap is tested only when no free copy is left, so a full list can still hand out returned
    // copies.
    if (PoolCopies::IsFull(copies.size(), capSize, maxSize)) return nullptr;
    return AddObjectToPool(poolIndex, true);
}

// Does not look at the cap, so direct calls and CreatePoolObjects can grow a list past maxSize.
Engine::GameObject* PoolMultiple::AddObjectToPool(int poolIndex, bool state) {
    if (!inited) Init();
    if (!inited || !IndexIsValid(poolIndex)) return nullptr;
    const size_t index = static_cast<size_t>(poolIndex);
    PoolCopyList<Engine::GameObject>& copies = *multiPooledObjects[index];
    // The list size before adding serves as the index of the new copy, so the first one gets 0.
    Engine::GameObject* copy = PoolCopies::Create(multiPoolProtoformsList[index].Protoform, objectsContainer.Get(),
                                                  name, copies.size(), state);
    if (copy) copies.Add(copy);
    return copy;
}

void PoolMultiple::CreatePoolObjects(int count) {
    if (!inited) Init();
    if (!inited) return;
    // A negative count becomes 0 before the unsigned cast; otherwise it would turn into a huge
    // target.
    const size_t target = static_cast<size_t>(count < 0 ? 0 : count);
    for (size_t i = 0; i < multiPooledObjects.size(); ++i)
        while (multiPooledObjects[i]->size() < target)
            if (!AddObjectToPool(static_cast<int>(i), false)) return;
}

void PoolMultiple::ReturnToPoolEverything(bool resetParent) {
    if (!inited) return;
    Engine::Transform* parent = PoolCopies::ReturnParent(objectsContainer.Get());
    for (const auto& copies : multiPooledObjects) copies->ReturnAll(parent, resetParent);
}

void PoolMultiple::Clear() {
    if (!inited) return;
    // The lists themselves stay, one per template, so the pool can build new copies without
    // another Init.
    for (auto& copies : multiPooledObjects) copies->DestroyAll();
}

const PoolMultiple::MultiPoolProtoform* PoolMultiple::GetProtoformByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= multiPoolProtoformsList.size()) return nullptr;
    // The entries never change after construction, so the pointer holds as long as the pool does.
    return &multiPoolProtoformsList[static_cast<size_t>(index)];
}

// Walks the running sum until it reaches the draw. Weights 1, 3 and 2 total 6: a draw of 1 picks
// entry 0, 2 to 4 pick entry 1, and 5 or 6 pick entry 2. An entry of weight 0 does not raise the
// sum, so it is passed over. An empty list also yields 0, which IndexIsValid then rejects.
int PoolMultiple::PickWeightedIndex() const {
    int total = 0;
    for (const MultiPoolProtoform& entry : multiPoolProtoformsList) total += entry.Weight;
    // A draw from 1..total; with no weight at all nothing reaches it and entry 0 is used.
    const int draw = Engine::Random::Range(1, total + 1);
    int sum = 0;
    for (size_t i = 0; i < multiPoolProtoformsList.size(); ++i) {
        sum += multiPoolProtoformsList[i].Weight;
        if (sum >= draw) return static_cast<int>(i);
    }
    return 0;
}

bool PoolMultiple::IndexIsValid(int poolIndex) const {
    if (poolIndex >= 0 && static_cast<size_t>(poolIndex) < multiPooledObjects.size()) return true;
    Engine::Log::Error("[Pool]: Template index " + std::to_string(poolIndex) + " is out of range at pool: " + name +
                       ".");
    return false;
}

}  // namespace Kelvane
