#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/pool/PoolCopies.h"

namespace Kelvane {

// The copies one template's pool made, in creation order, listed as T (the copy itself or its
// T component). It listens to each copy's own active flag and destruction, so a request finds
// the first free copy by a scan of bit words instead of visiting every copy in use; the order
// and the reports are the same as a walk over the list would give.
template <class T>
class PoolCopyList final : public Engine::ActivationListener {
public:
    PoolCopyList() = default;
    PoolCopyList(const PoolCopyList&) = delete;
    PoolCopyList& operator=(const PoolCopyList&) = delete;
    ~PoolCopyList() { Detach(); }

    // Weak handles in creation order; null entries were destroyed from outside.
    const std::vector<Engine::Handle<T>>& Handles() const { return handles; }
    size_t size() const { return handles.size(); }
    bool empty() const { return handles.empty(); }
    const Engine::Handle<T>& operator[](size_t index) const { return handles[index]; }

    void Add(T* copy) {
        const size_t index = handles.size();
        handles.emplace_back(copy);
        Engine::GameObject& object = PoolCopies::ObjectOf(*copy);
        objects.emplace_back(&object);
        if (index / 64 >= free.size()) {
            free.push_back(0);
            gone.push_back(0);
        }
        object.SetActivationListener(this, static_cast<uint32_t>(index));
        SetBit(free, index, !object.ActiveSelf());
    }

    // The first copy whose own active flag is off, activated; nullptr when every copy is in
    // use. Copies destroyed from outside before it are reported (they stay listed).
    T* TakeFree(const std::string& poolName) {
        for (size_t w = 0; w < free.size(); ++w) {
            uint64_t candidates = free[w] | gone[w];
            while (candidates) {
                const size_t index = w * 64 + static_cast<size_t>(std::countr_zero(candidates));
                candidates &= candidates - 1;
                T* copy = handles[index].Get();
                Engine::GameObject* object = copy ? &PoolCopies::ObjectOf(*copy) : nullptr;
                // A free copy queued for destruction is as good as gone: handing it out would
                // lose it at the end of the frame.
                if (!object || object->IsPendingDestroy()) {
                    PoolCopies::LogDestroyedExternally(poolName);
                    continue;
                }
                object->SetActive(true);
                return copy;
            }
        }
        return nullptr;
    }

    // Deactivates every live copy, first moving it under `parent` when `resetParent`.
    void ReturnAll(Engine::Transform* parent, bool resetParent) {
        for (const Engine::Handle<T>& handle : handles) {
            T* copy = handle.Get();
            if (!copy) continue;
            Engine::GameObject& object = PoolCopies::ObjectOf(*copy);
            if (resetParent) object.GetTransform().SetParent(parent);
            object.SetActive(false);
        }
    }

    // Destroys every copy that still exists (at the end of the frame) and empties the list.
    void DestroyAll() {
        Detach();
        for (const Engine::Handle<T>& handle : handles)
            if (T* copy = handle.Get()) Engine::Object::Destroy(&PoolCopies::ObjectOf(*copy));
        handles.clear();
        objects.clear();
        free.clear();
        gone.clear();
    }

private:
    void OnActiveSelfChanged(uint32_t tag, bool activeSelf) override { SetBit(free, tag, !activeSelf); }
    void OnDestroyed(uint32_t tag) override {
        SetBit(free, tag, false);
        SetBit(gone, tag, true);
    }

    static void SetBit(std::vector<uint64_t>& words, size_t index, bool value) {
        const uint64_t mask = uint64_t{1} << (index % 64);
        if (value)
            words[index / 64] |= mask;
        else
            words[index / 64] &= ~mask;
    }

    // Stops listening to the copies still alive, which may outlive this list.
    void Detach() {
        for (const Engine::Handle<Engine::GameObject>& object : objects)
            if (object) object->SetActivationListener(nullptr);
    }

    std::vector<Engine::Handle<T>> handles;
    // The copies' objects: alive even when a listed component was destroyed on its own.
    std::vector<Engine::Handle<Engine::GameObject>> objects;
    std::vector<uint64_t> free;  // bit i: copy i is alive and its own active flag is off
    std::vector<uint64_t> gone;  // bit i: copy i was destroyed
};

}  // namespace Kelvane
