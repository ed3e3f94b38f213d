#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/world/IInitialized.h"

namespace Engine {
class GameObject;
}

namespace Kelvane {

// A bedside drawer whose two drawers stand out by a random amount at each placement.
class BedsideDrawerBehavior : public Engine::Component, public IInitialized {
public:
    // Authored.
    Engine::Handle<Engine::GameObject> upperShelf;
    Engine::Handle<Engine::GameObject> lowerShelf;
    float min = 0.7f;
    float max = 2.88f;

    void Init() override;

private:
    void PullOut(Engine::GameObject* shelf) const;
};

}  // namespace Kelvane
