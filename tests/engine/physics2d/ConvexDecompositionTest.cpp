/*
 * Checks that DecomposeConvex splits an outline into convex counter-clockwise pieces that together
 * cover it, and how it treats redundant points and crossing edges. Helper functions generate the
 * larger outlines, and the parameterized test runs each shape in both windings. Its checks work
 * together: corners prove a piece convex, the centroid places it within the outline, and the
 * summed area reveals gaps or overlaps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/ConvexDecomposition.h"

namespace Engine {
namespace {

// Halves the doubled signed area. The sign follows the winding: positive for counter-clockwise
// points.
float Area(std::span<const Vector2> points) { return 0.5f * SignedArea2(points); }

// Even-odd rule.
bool Inside(const std::vector<Vector2>& outline, Vector2 p) {
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is covered too. With an
    // empty outline the loop body does not run and the result is false.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[i], b = outline[j];
        // Comparing both ends with the same strict test skips horizontal edges, which also keeps
        // the division away from zero. For the square from (0, 0) to (2, 2) and p = (1, 1), the
        // right edge is met at x = 2 and flips the flag, the left one at x = 0 does not, so p is
        // inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// A ground band: a wavy top line sampled like a curve, and the same line 0.5 lower, back.
std::vector<Vector2> WavyBand(int samples) {
    std::vector<Vector2> top, outline;
    for (int i = 0; i < samples; ++i) {
        const float x = 0.25f * static_cast<float>(i);
        top.emplace_back(x, 1.5f * std::sin(x * 0.8f) + 0.3f * std::sin(x * 3.1f));
    }
    outline = top;
    // The lower line runs backwards so that the outline closes without crossing itself. Top first,
    // left to right, makes it clockwise; 120 samples give 240 points.
    for (auto it = top.rbegin(); it != top.rend(); ++it) outline.push_back(*it - Vector2(0.0f, 0.5f));
    return outline;
}

std::vector<Vector2> Regular(int corners, float radius) {
    std::vector<Vector2> polygon;
    for (int i = 0; i < corners; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(corners);
        polygon.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return polygon;
}

std::vector<Vector2> Star(int tips) {
    std::vector<Vector2> star;
    for (int i = 0; i < 2 * tips; ++i) {
        const float a = Mathf::PI * static_cast<float>(i) / static_cast<float>(tips);
        // Corners alternate between radius 3 and 1, so with 7 tips there are 14 corners and the
        // inner 7 are reflex.
        const float r = i % 2 == 0 ? 3.0f : 1.0f;
        star.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return star;
}

struct OutlineCase {
    std::string name;
    std::vector<Vector2> outline;
};

class SimpleOutlines : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(SimpleOutlines, AreCoveredExactlyByConvexCounterClockwisePieces) {
    for (bool reversed : {false, true}) {
        std::vector<Vector2> outline = GetParam().outline;
        if (reversed) std::reverse(outline.begin(), outline.end());
        std::vector<ConvexPiece> pieces;
        ASSERT_TRUE(DecomposeConvex(outline, pieces));
        ASSERT_FALSE(pieces.empty());
        float covered = 0.0f;
        for (const ConvexPiece& piece : pieces) {
            ASSERT_GE(piece.count, 3);
            ASSERT_LE(piece.count, kMaxConvexVertices);
            // Only the first count entries of the piece's storage are its corners.
            const std::span<const Vector2> points(piece.points.data(), static_cast<size_t>(piece.count));
            Vector2 centroid(0.0f);
            for (int i = 0; i < piece.count; ++i) {
                const Vector2 a = points[static_cast<size_t>(i)];
                const Vector2 b = points[static_cast<size_t>((i + 1) % piece.count)];
                const Vector2 c = points[static_cast<size_t>((i + 2) % piece.count)];
                const Vector2 e1 = b - a, e2 = c - b;
                // The cross product of successive edges is negative at a right turn; the small
                // margin admits rounding on nearly straight corners.
                EXPECT_GE(e1.x * e2.y - e1.y * e2.x, -1e-6f) << "reflex corner in a piece";
                centroid += a / static_cast<float>(piece.count);
            }
            EXPECT_GT(Area(points), 0.0f);
            EXPECT_TRUE(Inside(GetParam().outline, centroid));
            covered += Area(points);
        }
        const float total = std::fabs(Area(GetParam().outline));
        // A gap would make the sum too small and an overlap too large. For LShape the total is 5,
        // so the sum may be off by 0.0005.
        EXPECT_NEAR(covered, total, 1e-4f * total);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SimpleOutlines,
    ::testing::Values(OutlineCase{"Square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
                      OutlineCase{"LShape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
                      OutlineCase{"Pit",
                                  {{-5, -2}, {5, -2}, {5, 0}, {1, 0}, {0.5f, -1}, {-0.5f, -1}, {-1, 0}, {-5, 0}}},
                      OutlineCase{"Star", Star(7)}, OutlineCase{"WavyBand", WavyBand(120)},
                      OutlineCase{"Dodecagon", Regular(12, 2.0f)}),
    [](const auto& info) { return info.param.name; });

TEST(ConvexDecomposition, DropsDuplicateAndCollinearPoints) {
    std::vector<ConvexPiece> pieces;
    // (1, 0) lies on a straight edge, (2, 0) is doubled and the last point repeats the first, so
    // four corners remain of seven points.
    ASSERT_TRUE(DecomposeConvex(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, pieces));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].count, 4);
    // A flat outline counts as success without pieces. The vector still held the previous result,
    // so this also shows that it is emptied.
    ASSERT_TRUE(DecomposeConvex(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}}, pieces));
    EXPECT_TRUE(pieces.empty());
}

TEST(ConvexDecomposition, ReportsASelfCrossingOutline) {
    std::vector<ConvexPiece> pieces;
    // The diagonals cross at (1, 1). False reports the crossing, but pieces are still delivered
    // for a caller that wants to go on with them.
    EXPECT_FALSE(DecomposeConvex(std::vector<Vector2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, pieces));
    EXPECT_FALSE(pieces.empty());
}

}  // namespace
}  // namespace Engine
