/*
 * Treats two integers as a range whose random draw can return either end. Interpolation runs in
 * float and comes back to an integer, and division consults DivisionGuard first, so a zero divisor
 * never reaches the integer division.
 */
#include "framework/core/DuoInt.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "framework/core/DivisionGuard.h"
#include "framework/core/InvariantText.h"

namespace Kelvane {

// The engine's integer upper bound is exclusive, hence the + 1: (1, 3) draws 1, 2 or 3.
int32_t DuoInt::Random() const { return Engine::Random::Range(firstValue, secondValue + 1); }

int32_t DuoInt::Clamp(int32_t value) const {
    if (value < firstValue) return firstValue;
    if (value > secondValue) return secondValue;
    return value;
}

int32_t DuoInt::Lerp(float t) const {
    // (0, 5) at 0.5 gives 2.5, which becomes 2, while (0, 7) gives 3.5, which becomes 4.
    const float value = Engine::Mathf::Lerp(static_cast<float>(firstValue), static_cast<float>(secondValue), t);
    // nearbyint rounds halves to even in the default rounding mode.
    return Clamp(static_cast<int32_t>(std::nearbyint(value)));
}

std::string DuoInt::ToString() const {
    return InvariantText::List('(', {std::to_string(firstValue), std::to_string(secondValue)}, ')');
}

DuoInt operator/(const DuoInt& a, int32_t b) {
    if (DivisionGuard::HasZero({static_cast<double>(b)})) return a;
    return {a.firstValue / b, a.secondValue / b};
}

DuoInt operator/(const DuoInt& a, glm::ivec2 b) {
    if (DivisionGuard::HasZero({static_cast<double>(b.x), static_cast<double>(b.y)})) return a;
    return {a.firstValue / b.x, a.secondValue / b.y};
}

}  // namespace Kelvane
