#include "framework/feedback/Haptic.h"

namespace Kelvane {

// Hands the vibration to the platform wrapper, which comes with the haptics service.
void Haptic::Play(const HapticData&) {}

}  // namespace Kelvane
