/*
 * Objects register themselves in a shared slot table on construction and leave it on destruction,
 * which is how an ObjectId can be checked later.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Engine {
namespace {

std::vector<uint32_t> freeSlots;
std::vector<ObjectId> pendingDestroys;

}  // namespace

std::vector<Object::Slot> Object::slots;

Object::Object() {
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = this;
    id = {index, slots[index].generation};
}

Object::~Object() {
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    // An id taken as slot 3, generation 1 stops resolving here, because the slot's next object
    // gets generation 2.
    ++slot.generation;
    freeSlots.push_back(id.index);
}

void Object::Destroy(Object* object) {
    if (!object || object->pendingDestroy) return;
    object->pendingDestroy = true;
    // The id is queued, not the pointer, so an object destroyed earlier by other means resolves to
    // null and is skipped.
    pendingDestroys.push_back(object->id);
}

void Object::DestroyImmediate(Object* object) {
    if (object) object->DestroyNow();
}

void ProcessPendingDestroys() {
    // Destruction callbacks may queue more destroys; they run in this same pass.
    for (size_t i = 0; i < pendingDestroys.size(); ++i) {
        if (Object* object = Object::Resolve(pendingDestroys[i])) object->DestroyNow();
    }
    pendingDestroys.clear();
}

}  // namespace Engine
