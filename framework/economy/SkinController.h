#pragma once

#include "engine/core/Component.h"

namespace Kelvane {

// Placeholder until skins exist: the room keeps its authored look.
class SkinController : public Engine::Component {
public:
    void Init();
};

}  // namespace Kelvane
