#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/vehicle/RoverPart.h"

namespace Kelvane {

// The authored list of levels, rover parts and props.
class LevelDatabase {
public:
    // Every kind of part a level can use; one pair of pools per entry.
    std::vector<std::shared_ptr<const RoverPart>> roverParts;

    // The entry at `id`, or null outside the list.
    const RoverPart* GetPart(int32_t id) const;
    int32_t PartsAmount() const { return static_cast<int32_t>(roverParts.size()); }
};

}  // namespace Kelvane
