#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/flow/Level.h"
#include "game/flow/Prop.h"
#include "game/vehicle/RoverPart.h"

namespace Kelvane {

// The authored list of levels, rover parts and props.
class LevelDatabase {
public:
    struct IntArray {
        std::vector<int32_t> slots;
    };

    // In play order; level number n plays entry (n - 1) modulo the count.
    std::vector<std::shared_ptr<const Level>> levels;
    // Every kind of part a level can use; one pair of pools per entry.
    std::vector<std::shared_ptr<const RoverPart>> roverParts;
    // Every kind of prop; one pool per entry.
    std::vector<Prop> prop;
    // No run-time reader.
    std::vector<std::string> slotNames;
    std::vector<IntArray> allowedSlotsArray;

    // The level a level number plays.
    const Level& GetLevel(int32_t levelNumber) const;
    // The entry at `id`, or null outside the list.
    const RoverPart* GetPart(int32_t id) const;
    const Prop* GetProp(int32_t id) const;
    int32_t LevelsAmount() const { return static_cast<int32_t>(levels.size()); }
    int32_t PartsAmount() const { return static_cast<int32_t>(roverParts.size()); }
    int32_t PropAmount() const { return static_cast<int32_t>(prop.size()); }
};

}  // namespace Kelvane
