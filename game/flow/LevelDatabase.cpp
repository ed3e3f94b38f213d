#include "game/flow/LevelDatabase.h"

namespace Kelvane {

const RoverPart* LevelDatabase::GetPart(int32_t id) const {
    if (id < 0 || id >= PartsAmount()) return nullptr;
    return roverParts[static_cast<size_t>(id)].get();
}

}  // namespace Kelvane
