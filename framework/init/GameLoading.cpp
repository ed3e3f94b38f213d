/*
 * The call has an empty body and returns at once.
 */
#include "framework/init/GameLoading.h"

namespace Kelvane {

void GameLoading::MarkAsReadyToHide() {}

}  // namespace Kelvane
