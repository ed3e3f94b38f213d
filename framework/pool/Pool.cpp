/*
 * Instantiates the game-object pool code here, matching the header's extern template declaration.
 */
#include "framework/pool/Pool.h"

namespace Kelvane {

template class TemplatePool<Engine::GameObject>;

}  // namespace Kelvane
