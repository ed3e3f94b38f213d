#pragma once

#include <cstdint>

namespace Kelvane {

// Whether a tween component animates from its target value to the initial one, or to it.
enum class TweenTargetType : int32_t { From = 0, To = 1 };

}  // namespace Kelvane
