#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "framework/core/DuoFloat.h"

namespace Kelvane {

// Two integers used as a range: first is the low end, second the high end (not enforced).
class DuoInt {
public:
    int32_t firstValue = 0;
    int32_t secondValue = 0;

    constexpr DuoInt() = default;
    constexpr DuoInt(int32_t firstValue, int32_t secondValue) : firstValue(firstValue), secondValue(secondValue) {}
    constexpr explicit DuoInt(int32_t value) : firstValue(value), secondValue(value) {}
    constexpr DuoInt(glm::ivec2 vector) : firstValue(vector.x), secondValue(vector.y) {}
    constexpr operator glm::ivec2() const { return {firstValue, secondValue}; }

    static constexpr DuoInt One() { return {1, 1}; }
    static constexpr DuoInt Zero() { return {0, 0}; }

    // Uniform from first to second, both included.
    int32_t Random() const;
    int32_t Clamp(int32_t value) const;
    // The float lerp rounded to the nearest integer (halves to even), then clamped into the range.
    int32_t Lerp(float t) const;
    constexpr DuoFloat ToDuoFloat() const { return {static_cast<float>(firstValue), static_cast<float>(secondValue)}; }

    // "(first, second)" as plain integers.
    std::string ToString() const;

    friend constexpr DuoInt operator*(const DuoInt& a, int32_t b) { return {a.firstValue * b, a.secondValue * b}; }
    friend constexpr DuoInt operator*(const DuoInt& a, glm::ivec2 b) {
        return {a.firstValue * b.x, a.secondValue * b.y};
    }
    // Integer division; a zero divisor is an error: it is logged and the range is returned unchanged.
    friend DuoInt operator/(const DuoInt& a, int32_t b);
    friend DuoInt operator/(const DuoInt& a, glm::ivec2 b);

    friend constexpr bool operator==(const DuoInt&, const DuoInt&) = default;
};

}  // namespace Kelvane
