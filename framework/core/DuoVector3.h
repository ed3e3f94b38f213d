#pragma once

#include <glm/vec3.hpp>
#include <string>

namespace Kelvane {

// Two 3D vectors used as a range of vectors, component by component.
class DuoVector3 {
public:
    glm::vec3 firstValue{0.0f};
    glm::vec3 secondValue{0.0f};

    constexpr DuoVector3() = default;
    constexpr DuoVector3(glm::vec3 firstValue, glm::vec3 secondValue)
        : firstValue(firstValue), secondValue(secondValue) {}
    constexpr explicit DuoVector3(glm::vec3 value) : firstValue(value), secondValue(value) {}

    static constexpr DuoVector3 One() { return DuoVector3(glm::vec3(1.0f)); }
    static constexpr DuoVector3 Zero() { return DuoVector3(glm::vec3(0.0f)); }

    // Each component uniform between the two vectors' components, both included.
    glm::vec3 Random() const;

    // "[(x, y, z), (x, y, z)]" with one decimal each, the same in every culture.
    std::string ToString() const;

    friend constexpr DuoVector3 operator*(const DuoVector3& a, float b) {
        return {a.firstValue * b, a.secondValue * b};
    }
    // A zero divisor is an error: it is logged and the range is returned unchanged.
    friend DuoVector3 operator/(const DuoVector3& a, float b);

    friend constexpr bool operator==(const DuoVector3&, const DuoVector3&) = default;
};

}  // namespace Kelvane
