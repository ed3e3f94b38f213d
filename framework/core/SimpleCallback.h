#pragma once

#include <functional>

// The callback of every completion event of the framework (tween completed, page closed,
// overlay faded, save loaded, reward received). An empty callback is allowed wherever one is
// passed; callers check before invoking. Kept outside any namespace, as its users expect.
using SimpleCallback = std::function<void()>;
