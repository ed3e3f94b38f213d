/*
 * Looks up authored records by number, wrapping level numbers and checking the bounds of ids.
 */
#include "game/flow/LevelDatabase.h"

#include <algorithm>

namespace Kelvane {

// With 10 levels, number 11 gives 10 % 10 = 0, the first level again, as do numbers below 1. The
// list must not be empty, since its size is the divisor.
const Level& LevelDatabase::GetLevel(int32_t levelNumber) const {
    const int32_t index = std::max(levelNumber - 1, 0) % LevelsAmount();
    return *levels[static_cast<size_t>(index)];
}

const RoverPart* LevelDatabase::GetPart(int32_t id) const {
    if (id < 0 || id >= PartsAmount()) return nullptr;
    return roverParts[static_cast<size_t>(id)].get();
}

const Prop* LevelDatabase::GetProp(int32_t id) const {
    if (id < 0 || id >= PropAmount()) return nullptr;
    return &prop[static_cast<size_t>(id)];
}

}  // namespace Kelvane
