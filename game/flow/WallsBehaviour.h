#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Renderer;
}

namespace Kelvane::Wainshop {

// The walls of the room, dressed with the material of the selected environment skin.
class WallsBehaviour : public Engine::Component {
public:
    // Authored.
    std::vector<Engine::Handle<Engine::Renderer>> wallRenderers;

    static WallsBehaviour* Instance() { return instance.Get(); }
    // Applies the selected environment skin.
    static void Init();

protected:
    void Awake() override;

private:
    static Engine::Handle<WallsBehaviour> instance;
};

}  // namespace Kelvane::Wainshop
