#include "game/flow/WallsBehaviour.h"

namespace Kelvane::Wainshop {

Engine::Handle<WallsBehaviour> WallsBehaviour::instance;

void WallsBehaviour::Awake() { instance = this; }

// The skin controller reports no selection yet (environment skins come with the skin store),
// so the walls keep their authored material.
void WallsBehaviour::Init() {}

}  // namespace Kelvane::Wainshop
