/*
 * Init ignores the controller it is given and stores nothing.
 */
#include "framework/economy/SkinStoreController.h"

namespace Kelvane {

void SkinStoreController::Init(SkinController&) {}

}  // namespace Kelvane
