/*
 * Keeps id records in a flat power-of-two array with linear probing, where a slot of kind None is
 * empty. Insert and Find walk the same path from SlotOf, and Grow rehashes into a doubled array.
 * Nothing is removed singly, so probe chains stay unbroken.
 */
#include "framework/save/SaveObjectTable.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Kelvane {

// The mask in SlotOf needs a power of two: 20 expected ids give 40, rounded up to 64 slots.
SaveObjectTable::SaveObjectTable(std::size_t expectedCount)
    : slots(std::bit_ceil(std::max<std::size_t>(16, expectedCount * 2))) {}

std::size_t SaveObjectTable::SlotOf(int32_t id) const {
    // Multiplying by an odd constant permutes the ids modulo the table size, so the
    // consecutive ids writers hand out never collide, and strided ones spread out.
    const uint32_t mixed = static_cast<uint32_t>(id) * 2654435769u;
    return static_cast<std::size_t>(mixed) & (slots.size() - 1);
}

bool SaveObjectTable::Insert(const Entry& entry) {
    // Half the slots stay empty, so every probe ends: with 16 slots, the ninth insert first grows
    // to 32.
    if ((count + 1) * 2 > slots.size()) {
        Grow();
    }
    std::size_t slot = SlotOf(entry.id);
    while (slots[slot].kind != SaveObjectKind::None) {
        if (slots[slot].id == entry.id) {
            return false;
        }
        slot = (slot + 1) & (slots.size() - 1);
    }
    slots[slot] = entry;
    ++count;
    return true;
}

// The pointer is good only until an Insert grows the table.
const SaveObjectTable::Entry* SaveObjectTable::Find(int32_t id) const {
    std::size_t slot = SlotOf(id);
    while (slots[slot].kind != SaveObjectKind::None) {
        if (slots[slot].id == id) {
            return &slots[slot];
        }
        slot = (slot + 1) & (slots.size() - 1);
    }
    return nullptr;
}

void SaveObjectTable::Grow() {
    std::vector<Entry> old = std::exchange(slots, std::vector<Entry>(slots.size() * 2));
    for (const Entry& entry : old) {
        if (entry.kind != SaveObjectKind::None) {
            // Slots depend on the table size, so each entry is placed anew; ids are already
            // distinct and need no comparison.
            std::size_t slot = SlotOf(entry.id);
            while (slots[slot].kind != SaveObjectKind::None) {
                slot = (slot + 1) & (slots.size() - 1);
            }
            slots[slot] = entry;
        }
    }
}

}  // namespace Kelvane
