#pragma once

#include "engine/core/Component.h"

namespace Kelvane {

class SkinController;

// Placeholder until the skin store exists.
class SkinStoreController : public Engine::Component {
public:
    void Init(SkinController& skinsProvider);
};

}  // namespace Kelvane
