#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/vehicle/RoverPart.h"

namespace Kelvane {

// One part of a level: which kind, where the player may put it, or where the level mounts it.
class RoverPartData {
public:
    std::shared_ptr<const RoverPart> part;
    // Snap point numbers the player may place this part on.
    std::vector<int32_t> alowedSlots;
    // Mounted by the level itself on `slot`; not offered in the slot panel.
    bool isPlacedAlready = false;
    int32_t slot = 0;

    const RoverPart* Part() const { return part.get(); }
    const std::vector<int32_t>& AlowedSlots() const { return alowedSlots; }
    bool IsPlacedAlready() const { return isPlacedAlready; }
    int32_t Slot() const { return slot; }
};

}  // namespace Kelvane
