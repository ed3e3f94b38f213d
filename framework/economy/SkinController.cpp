/*
 * Init does nothing yet, so calling it changes no state.
 */
#include "framework/economy/SkinController.h"

namespace Kelvane {

void SkinController::Init() {}

}  // namespace Kelvane
