#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/world/GroundPoint.h"

namespace Kelvane {

// One cardboard ground strip of a level.
class CardboardSave {
public:
    // Control points in the strip's own coordinates.
    std::vector<GroundPoint> points;
    // World position of the strip's origin.
    Engine::Vector3 position{0.0f};
    bool startTape = false;
    bool endTape = false;

    void SetPoints(std::vector<GroundPoint> newPoints, bool newStartTape, bool newEndTape) {
        points = std::move(newPoints);
        startTape = newStartTape;
        endTape = newEndTape;
    }
};

}  // namespace Kelvane
