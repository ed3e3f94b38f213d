#pragma once

#include <glm/vec3.hpp>
#include <span>

namespace Kelvane {

// Bézier points and length estimates; t is clamped to [0, 1].
class Bezier {
public:
    static glm::vec3 EvaluateQuadratic(glm::vec3 a, glm::vec3 b, glm::vec3 c, float t);
    static glm::vec3 EvaluateCubic(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t);
    // The mean of the control polygon's length and the chord.
    static float AproximateLength(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
    // Uses the first four points; fewer is an error (logged, 0 returned).
    static float AproximateLength(std::span<const glm::vec3> points);
};

}  // namespace Kelvane
