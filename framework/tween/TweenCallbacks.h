#pragma once

#include <functional>

#include "engine/core/Color.h"

namespace Kelvane {

class TweenCase;

// Receives the eased value of a float tween on every step.
using TweenFloatCallback = std::function<void(float value)>;
// Receives the eased colour of a colour tween on every step.
using TweenColorCallback = std::function<void(Engine::Color color)>;
// Called on every step of a waiting case; completes the case once its condition holds.
using TweenConditionCallback = std::function<void(TweenCase& tweenCase)>;

}  // namespace Kelvane
