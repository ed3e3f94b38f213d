/*
 * Draws random vectors with a separate draw for each axis, and prints or divides the pair. The
 * text is nested: each vector becomes a list in round brackets, and the two lists are joined in
 * square ones.
 */
#include "framework/core/DuoVector3.h"

#include "engine/core/Random.h"
#include "framework/core/DivisionGuard.h"
#include "framework/core/InvariantText.h"

namespace Kelvane {
namespace {

std::string VectorText(glm::vec3 v) {
    return InvariantText::List(
        '(', {InvariantText::OneDecimal(v.x), InvariantText::OneDecimal(v.y), InvariantText::OneDecimal(v.z)}, ')');
}

}  // namespace

glm::vec3 DuoVector3::Random() const {
    // Storing x and y before drawing z keeps the draws in x, y, z order.
    const float x = Engine::Random::Range(firstValue.x, secondValue.x);
    const float y = Engine::Random::Range(firstValue.y, secondValue.y);
    return {x, y, Engine::Random::Range(firstValue.z, secondValue.z)};
}

std::string DuoVector3::ToString() const {
    return InvariantText::List('[', {VectorText(firstValue), VectorText(secondValue)}, ']');
}

DuoVector3 operator/(const DuoVector3& a, float b) {
    if (DivisionGuard::HasZero({b})) return a;
    return {a.firstValue / b, a.secondValue / b};
}

}  // namespace Kelvane
