#include "framework/core/DuoDouble.h"

#include <cstdint>
#include <random>

#include "engine/core/Random.h"
#include "framework/core/DivisionGuard.h"
#include "framework/core/InvariantText.h"

namespace Kelvane {
namespace {

// Created on first use and seeded from the engine's generator, so a seeded run stays reproducible.
std::mt19937_64& SharedGenerator() {
    static std::mt19937_64 generator(Engine::Random::NextUInt());
    return generator;
}

// 53 random bits scaled into [0, 1); never 1.
double UnitInterval() { return static_cast<double>(SharedGenerator()() >> 11) * 0x1.0p-53; }

}  // namespace

double DuoDouble::Random() const { return firstValue + (secondValue - firstValue) * UnitInterval(); }

double DuoDouble::Clamp(double value) const {
    if (value < firstValue) return firstValue;
    if (value > secondValue) return secondValue;
    return value;
}

std::string DuoDouble::ToString() const {
    return InvariantText::List('(', {InvariantText::OneDecimal(firstValue), InvariantText::OneDecimal(secondValue)},
                               ')');
}

DuoDouble operator/(const DuoDouble& a, double b) {
    if (DivisionGuard::HasZero({b})) return a;
    return {a.firstValue / b, a.secondValue / b};
}

}  // namespace Kelvane
