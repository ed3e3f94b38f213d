/*
 * Hands out ids for live tween cases and turns them back into pointers, so a handle can outlive
 * its case. Acquire fills a slot, Resolve compares generations, and Release empties the slot,
 * raises its generation and puts its index on the free list. All three share one registry and take
 * no lock.
 */
#include "framework/tween/TweenCaseRegistry.h"

#include <vector>

namespace Kelvane {
namespace {

struct Slot {
    TweenCase* tweenCase = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

// Never destroyed: cases still held by static holders are deleted during static destruction.
Registry& R() {
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

TweenCaseId TweenCaseRegistry::Acquire(TweenCase* tweenCase) {
    Registry& r = R();
    uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].tweenCase = tweenCase;
    return {index, r.slots[index].generation};
}

void TweenCaseRegistry::Release(TweenCaseId id) {
    Registry& r = R();
    // A second release of the same id ends here, as the generation has moved on; otherwise the
    // index would enter the free list twice and two cases would share a slot.
    if (id.index >= r.slots.size() || r.slots[id.index].generation != id.generation) return;
    Slot& slot = r.slots[id.index];
    slot.tweenCase = nullptr;
    ++slot.generation;
    r.freeSlots.push_back(id.index);
}

TweenCase* TweenCaseRegistry::Resolve(TweenCaseId id) {
    const Registry& r = R();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.tweenCase : nullptr;
}

}  // namespace Kelvane
