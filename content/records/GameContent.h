#pragma once

#include <memory>
#include <vector>

#include "game/flow/CameraAspectSetuper.h"
#include "game/flow/LevelDatabase.h"

namespace Kelvane {

// Everything the game scene reads from the authored records.
struct GameContent {
    std::shared_ptr<const LevelDatabase> levels;
    std::vector<Wainshop::AspectRatioSettings> cameraSettings;
};

}  // namespace Kelvane
