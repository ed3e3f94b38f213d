#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace Kelvane {

// Two floats used as a range: first is the low end, second the high end (not enforced).
class DuoFloat {
public:
    float firstValue = 0.0f;
    float secondValue = 0.0f;

    constexpr DuoFloat() = default;
    constexpr DuoFloat(float firstValue, float secondValue) : firstValue(firstValue), secondValue(secondValue) {}
    // Implicit, so a float or an integer can stand for a range of one value.
    constexpr DuoFloat(float value) : firstValue(value), secondValue(value) {}
    constexpr DuoFloat(glm::vec2 vector) : firstValue(vector.x), secondValue(vector.y) {}
    constexpr operator glm::vec2() const { return {firstValue, secondValue}; }

    static constexpr DuoFloat One() { return {1.0f, 1.0f}; }
    static constexpr DuoFloat Zero() { return {0.0f, 0.0f}; }
    static constexpr DuoFloat ZeroOne() { return {0.0f, 1.0f}; }
    static constexpr DuoFloat OneZero() { return {1.0f, 0.0f}; }
    static constexpr DuoFloat MinusOneOne() { return {-1.0f, 1.0f}; }

    // 0 selects the first value, any other index the second.
    constexpr float operator[](int index) const { return index == 0 ? firstValue : secondValue; }

    // Uniform between the two values, both included.
    float Random() const;
    float Lerp(float t) const;
    static DuoFloat Lerp(const DuoFloat& a, const DuoFloat& b, float t);
    float Clamp(float value) const;
    // Maps value from the in range onto the out range; not clamped.
    static float Remap(float value, const DuoFloat& inMinMax, const DuoFloat& outMinMax);
    static DuoFloat Remap(const DuoFloat& value, const DuoFloat& inMin, const DuoFloat& inMax, const DuoFloat& outMin,
                          const DuoFloat& outMax);

    float Min() const;
    float Max() const;

    constexpr float x() const { return firstValue; }
    constexpr float y() const { return secondValue; }
    constexpr glm::vec2 xy() const { return {firstValue, secondValue}; }
    constexpr glm::vec2 yx() const { return {secondValue, firstValue}; }
    constexpr glm::vec3 x0y() const { return {firstValue, 0.0f, secondValue}; }
    constexpr glm::vec3 y0x() const { return {secondValue, 0.0f, firstValue}; }

    // Independent random draws, each as Random().
    float r() const;
    glm::vec2 rr() const;
    glm::vec3 rrr() const;
    glm::vec3 r0r() const;

    static constexpr DuoFloat XZ(glm::vec3 vector) { return {vector.x, vector.z}; }

    // "(first, second)" with one decimal each, the same in every culture.
    std::string ToString() const;

    friend constexpr DuoFloat operator+(const DuoFloat& a, const DuoFloat& b) {
        return {a.firstValue + b.firstValue, a.secondValue + b.secondValue};
    }
    friend constexpr DuoFloat operator-(const DuoFloat& a, const DuoFloat& b) {
        return {a.firstValue - b.firstValue, a.secondValue - b.secondValue};
    }
    friend constexpr DuoFloat operator*(const DuoFloat& a, float b) { return {a.firstValue * b, a.secondValue * b}; }
    friend constexpr DuoFloat operator*(const DuoFloat& a, glm::vec2 b) {
        return {a.firstValue * b.x, a.secondValue * b.y};
    }
    // A zero divisor is an error: it is logged and the range is returned unchanged.
    friend DuoFloat operator/(const DuoFloat& a, float b);
    friend DuoFloat operator/(const DuoFloat& a, glm::vec2 b);

    friend constexpr bool operator==(const DuoFloat&, const DuoFloat&) = default;
};

}  // namespace Kelvane
