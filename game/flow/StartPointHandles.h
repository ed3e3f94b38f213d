#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Kelvane::Wainshop {

// Marks a start point for the scene editor: the disk and the label drawn there. Nothing reads
// it while the game runs.
class StartPointHandles : public Engine::Component {
public:
    Engine::Color diskColor = Engine::Color::White();
    float diskRadius = 0.5f;
    Engine::Color textColor = Engine::Color::White();
    Engine::Vector3 textOffset{0.0f};
    std::string text;
};

}  // namespace Kelvane::Wainshop
