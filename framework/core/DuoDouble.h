#pragma once

#include <string>

namespace Kelvane {

// Two doubles used as a range: first is the low end, second the high end (not enforced).
class DuoDouble {
public:
    double firstValue = 0.0;
    double secondValue = 0.0;

    constexpr DuoDouble() = default;
    constexpr DuoDouble(double firstValue, double secondValue) : firstValue(firstValue), secondValue(secondValue) {}
    constexpr explicit DuoDouble(double value) : firstValue(value), secondValue(value) {}

    static constexpr DuoDouble One() { return {1.0, 1.0}; }
    static constexpr DuoDouble Zero() { return {0.0, 0.0}; }

    // first + (second - first) * u with u uniform in [0, 1), from one generator shared by the type.
    double Random() const;
    double Clamp(double value) const;

    // "(first, second)" with one decimal each, the same in every culture.
    std::string ToString() const;

    friend constexpr DuoDouble operator*(const DuoDouble& a, double b) { return {a.firstValue * b, a.secondValue * b}; }
    // A zero divisor is an error: it is logged and the range is returned unchanged.
    friend DuoDouble operator/(const DuoDouble& a, double b);

    friend constexpr bool operator==(const DuoDouble&, const DuoDouble&) = default;
};

}  // namespace Kelvane
