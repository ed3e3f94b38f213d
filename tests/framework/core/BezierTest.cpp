/*
 * Checks Bezier point evaluation against the Bernstein polynomials, and the length estimate
 * against shapes whose answer can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "framework/core/Bezier.h"

namespace Kelvane {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The four points do not lie in one plane, so a mixed-up weight or a dropped axis shows in the
// result.
const glm::vec3 A(0.0f, 0.0f, 0.0f);
const glm::vec3 B(1.0f, 2.0f, 0.0f);
const glm::vec3 C(3.0f, 2.0f, 1.0f);
const glm::vec3 D(4.0f, 0.0f, -1.0f);

TEST(BezierTest, PointsMatchTheBernsteinForm) {
    for (float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) {
        const float u = 1.0f - t;
        ExpectNear(Bezier::EvaluateQuadratic(A, B, C, t), u * u * A + 2.0f * u * t * B + t * t * C);
        ExpectNear(Bezier::EvaluateCubic(A, B, C, D, t),
                   u * u * u * A + 3.0f * u * u * t * B + 3.0f * u * t * t * C + t * t * t * D);
    }
}

// Below 0 the curve stays at its first control point and above 1 at its last, which is C for the
// quadratic.
TEST(BezierTest, ParameterIsClampedToTheEnds) {
    ExpectNear(Bezier::EvaluateCubic(A, B, C, D, -1.0f), A);
    ExpectNear(Bezier::EvaluateCubic(A, B, C, D, 2.0f), D);
    ExpectNear(Bezier::EvaluateQuadratic(A, B, C, -0.5f), A);
    ExpectNear(Bezier::EvaluateQuadratic(A, B, C, 7.0f), C);
}

TEST(BezierTest, LengthOfEvenlySpacedCollinearPointsIsTheLine) {
    const glm::vec3 start(1.0f, 1.0f, 0.0f);
    const glm::vec3 step(2.0f, 1.0f, 2.0f);  // length 3, so the line is 9 long
    EXPECT_NEAR(Bezier::AproximateLength(start, start + step, start + 2.0f * step, start + 3.0f * step), 9.0f, 1e-5f);
}

TEST(BezierTest, LengthIsTheMeanOfPolygonAndChord) {
    // Polygon 1 + 1 + 1 around three sides of a unit square, chord 1.
    const std::vector<glm::vec3> points = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {50, 50, 50}};
    // The mean is (3 + 1) / 2 = 2. Only the first four points count: the distant fifth would raise
    // the result sharply if it were read.
    EXPECT_NEAR(Bezier::AproximateLength(points), 2.0f, 1e-6f);
}

TEST(BezierTest, LengthOfTooFewPointsIsAnError) {
    Engine::LogCapture capture;
    // A cubic needs four control points; with three the length is 0 and one error is logged.
    const std::vector<glm::vec3> points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    EXPECT_EQ(Bezier::AproximateLength(points), 0.0f);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace Kelvane
