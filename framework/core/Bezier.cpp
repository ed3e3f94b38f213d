/*
 * Evaluates curves by repeated interpolation between control points and estimates the length of a
 * cubic without sampling it.
 */
#include "framework/core/Bezier.h"

#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Kelvane {
namespace {

glm::vec3 LerpPoint(glm::vec3 a, glm::vec3 b, float s) { return a + (b - a) * s; }

}  // namespace

glm::vec3 Bezier::EvaluateQuadratic(glm::vec3 a, glm::vec3 b, glm::vec3 c, float t) {
    const float s = Engine::Mathf::Clamp01(t);
    return LerpPoint(LerpPoint(a, b, s), LerpPoint(b, c, s), s);
}

glm::vec3 Bezier::EvaluateCubic(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t) {
    const float s = Engine::Mathf::Clamp01(t);
    // Blends the quadratics over the first and last three points; t outside 0 to 1 gives an end
    // point.
    return LerpPoint(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), s);
}

float Bezier::AproximateLength(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    // The curve is no shorter than its chord and no longer than its control polygon, so their mean
    // is taken: a polygon of 3 and a chord of 1 give 2.
    const float polygon = glm::length(p1 - p0) + glm::length(p2 - p1) + glm::length(p3 - p2);
    return (polygon + glm::length(p3 - p0)) * 0.5f;
}

float Bezier::AproximateLength(std::span<const glm::vec3> points) {
    if (points.size() < 4) {
        Engine::Log::Error("Bezier length needs at least four points, got " + std::to_string(points.size()));
        return 0.0f;
    }
    // Points after the fourth are ignored.
    return AproximateLength(points[0], points[1], points[2], points[3]);
}

}  // namespace Kelvane
