#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/flow/CardboardSave.h"
#include "game/flow/PropSave.h"
#include "game/flow/RoverPartData.h"

namespace Kelvane {

// One authored level: the rover's body and open snap points, the parts to place, the room's
// strips and props, and the finish.
class Level {
public:
    std::shared_ptr<const RoverPart> bodyPart;
    std::vector<RoverPartData> parts;
    std::vector<PropSave> itemSaves;
    Engine::Vector3 finishPosition{0.0f};
    std::vector<int32_t> activeSlots;
    std::vector<CardboardSave> cardboards;

    const RoverPart* BodyPart() const { return bodyPart.get(); }
    const std::vector<RoverPartData>& Parts() const { return parts; }
    const std::vector<CardboardSave>& Cardboards() const { return cardboards; }
    int32_t PartsAmount() const { return static_cast<int32_t>(parts.size()); }
};

}  // namespace Kelvane
