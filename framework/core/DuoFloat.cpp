/*
 * Treats a pair of floats as a range to draw from, interpolate, clamp and remap. The random
 * vectors are built from repeated Random() calls, so each non-zero component is a separate draw.
 * Division asks DivisionGuard first and hands back the original pair when it reports a zero.
 */
#include "framework/core/DuoFloat.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "framework/core/DivisionGuard.h"
#include "framework/core/InvariantText.h"

namespace Kelvane {

float DuoFloat::Random() const { return Engine::Random::Range(firstValue, secondValue); }

float DuoFloat::Lerp(float t) const { return Engine::Mathf::Lerp(firstValue, secondValue, t); }

DuoFloat DuoFloat::Lerp(const DuoFloat& a, const DuoFloat& b, float t) {
    return {Engine::Mathf::Lerp(a.firstValue, b.firstValue, t), Engine::Mathf::Lerp(a.secondValue, b.secondValue, t)};
}

float DuoFloat::Clamp(float value) const { return Engine::Mathf::Clamp(value, firstValue, secondValue); }

float DuoFloat::Remap(float value, const DuoFloat& inMinMax, const DuoFloat& outMinMax) {
    // 5 from (0, 10) onto (100, 200) gives 100 + 5 * 100 / 10 = 150, and 15 gives 250, past the
    // end.
    return outMinMax.firstValue + (value - inMinMax.firstValue) * (outMinMax.secondValue - outMinMax.firstValue) /
                                      (inMinMax.secondValue - inMinMax.firstValue);
}

DuoFloat DuoFloat::Remap(const DuoFloat& value, const DuoFloat& inMin, const DuoFloat& inMax, const DuoFloat& outMin,
                         const DuoFloat& outMax) {
    // The arguments arrive grouped by end, so they are regrouped into one in range and one out
    // range per component.
    return {Remap(value.firstValue, {inMin.firstValue, inMax.firstValue}, {outMin.firstValue, outMax.firstValue}),
            Remap(value.secondValue, {inMin.secondValue, inMax.secondValue}, {outMin.secondValue, outMax.secondValue})};
}

// The two values may be stored in either order, so Min and Max compare them instead of trusting
// their positions.
float DuoFloat::Min() const { return std::min(firstValue, secondValue); }
float DuoFloat::Max() const { return std::max(firstValue, secondValue); }

float DuoFloat::r() const { return Random(); }
glm::vec2 DuoFloat::rr() const {
    const float first = Random();
    return {first, Random()};
}
glm::vec3 DuoFloat::rrr() const {
    const float first = Random();
    const float second = Random();
    return {first, second, Random()};
}
glm::vec3 DuoFloat::r0r() const {
    const float first = Random();
    return {first, 0.0f, Random()};
}

std::string DuoFloat::ToString() const {
    return InvariantText::List('(', {InvariantText::OneDecimal(firstValue), InvariantText::OneDecimal(secondValue)},
                               ')');
}

DuoFloat operator/(const DuoFloat& a, float b) {
    if (DivisionGuard::HasZero({b})) return a;
    return {a.firstValue / b, a.secondValue / b};
}

DuoFloat operator/(const DuoFloat& a, glm::vec2 b) {
    // Both divisors are tested before either division, so a zero in one component leaves the other
    // undivided too.
    if (DivisionGuard::HasZero({b.x, b.y})) return a;
    return {a.firstValue / b.x, a.secondValue / b.y};
}

}  // namespace Kelvane
