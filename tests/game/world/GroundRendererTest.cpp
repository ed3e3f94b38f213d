/*
 * Checks the strip that GroundRenderer lays along a line: its samples, the band mesh, the collider
 * outline and the queries on them. RecalculateGround takes either ground points with handles,
 * which it samples as curves, or plain positions, which serve as the samples directly. Each sample
 * gives a cross-section of four vertices and two outline points, and two caps close the ends.
 * Tests with plain positions can therefore state vertices, indices and UVs exactly. The last test
 * lays the same strip twice to see when the mesh is kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/runtime/PlayerLoop.h"
#include "game/world/GroundRenderer.h"
#include "tests/game/support/Expectations.h"
#include "tests/support/EngineTest.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr float WIDTH = 2.0f;
constexpr float HEIGHT = 0.5f;
// U is the length so far, counted from INITIAL_U, divided by this. Lengths of 0, 2 and 3 give U
// values of 0.25, 0.75 and 1.
constexpr float U_SCALE = 4.0f;
constexpr float INITIAL_U = 1.0f;

// A strip object as the cardboard pool builds it, with round authored numbers.
class GroundRendererTest : public Engine::Testing::EngineTest {
protected:
    // The mesh filter and the edge collider are added after the GroundRenderer, so it cannot rely
    // on finding them at the moment it is added. The tests call RecalculateGround once both are
    // there.
    GroundRenderer& MakeStrip(Vector3 position = Vector3(0.0f), float steps = 10.0f) {
        Engine::GameObject* object = Engine::GameObject::Create("Cardboard");
        object->GetTransform().SetPosition(position);
        auto* strip = object->AddComponent<GroundRenderer>();
        strip->width = WIDTH;
        strip->height = HEIGHT;
        strip->uScale = U_SCALE;
        strip->initialU = INITIAL_U;
        strip->steps = steps;
        object->AddComponent<Engine::MeshFilter>();
        object->AddComponent<Engine::EdgeCollider2D>();
        return *strip;
    }
    // A straight segment from a to b whose handles sit at its thirds, so t maps linearly.
    static std::vector<GroundPoint> Straight(Vector3 a, Vector3 b) {
        const Vector3 third = (b - a) / 3.0f;
        return {{a, Vector3(0.0f), third}, {b, -third, Vector3(0.0f)}};
    }
    // Reads the mesh through the filter, which is what gets drawn, so a strip that kept a new mesh
    // to itself would be noticed.
    static const Engine::Mesh& MeshOf(const GroundRenderer& strip) {
        return *strip.GetComponent<Engine::MeshFilter>()->GetMesh();
    }
    static const std::vector<Vector2>& Outline(const GroundRenderer& strip) {
        return strip.GetComponent<Engine::EdgeCollider2D>()->Points();
    }
};

TEST_F(GroundRendererTest, TwoPointsAtTenStepsGiveElevenSamplesAndTheirBand) {
    GroundRenderer& strip = MakeStrip();
    strip.RecalculateGround(Straight(Vector3(0.0f), Vector3(10.0f, 0.0f, 0.0f)));

    // Ten steps give samples at t = 0 to 0.9, and the end point is added once. The band then has 4
    // * 11 vertices plus 8 for the caps, which is 52, and 18 indices for each of 10 segments plus
    // 12, which is 192. The outline has a top and a bottom point per sample, which is 22.
    ASSERT_EQ(strip.Points().size(), 11u);
    const Engine::Mesh& mesh = MeshOf(strip);
    EXPECT_EQ(mesh.VertexCount(), 52);
    EXPECT_EQ(mesh.IndexCount(), 192);
    EXPECT_EQ(mesh.UV().size(), 52u);
    EXPECT_EQ(mesh.Normals().size(), 52u);
    EXPECT_EQ(Outline(strip).size(), 22u);
    EXPECT_TRUE(strip.GetComponent<Engine::EdgeCollider2D>()->Closed());
    EXPECT_EQ(strip.BandMesh().get(), &mesh);
    for (size_t i = 0; i < 11; ++i) ExpectNear(strip.Points()[i], Vector3(static_cast<float>(i), 0.0f, 0.0f));
    // LengthU starts at initialU and adds the plain length; it is not divided by uScale.
    EXPECT_NEAR(strip.LengthU(), INITIAL_U + 10.0f, 1e-4f);
}

TEST_F(GroundRendererTest, StepsOfTwoAndAHalfSampleEachSegmentAtZeroPointFourAndPointEight) {
    GroundRenderer& strip = MakeStrip(Vector3(0.0f), 2.5f);
    std::vector<GroundPoint> points = Straight(Vector3(0.0f), Vector3(10.0f, 0.0f, 0.0f));
    const std::vector<GroundPoint> second = Straight(Vector3(10.0f, 0.0f, 0.0f), Vector3(20.0f, 0.0f, 0.0f));
    // The joint is one point with two handles: the left one from the first segment, the right one
    // from the second. Adding second[0] as a point of its own would put a zero-length segment
    // between them.
    points[1].rightKey = second[0].rightKey;
    points.push_back(second[1]);
    strip.RecalculateGround(points);

    // Steps of 2.5 advance t by 0.4, giving 0, 0.4 and 0.8; the next, 1.2, is past the end. Each
    // segment starts again at t = 0, so the joint at 10 appears once and the spacing does not
    // carry over. Only the last point is added separately.
    const float expected[] = {0.0f, 4.0f, 8.0f, 10.0f, 14.0f, 18.0f, 20.0f};
    ASSERT_EQ(strip.Points().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_NEAR(strip.Points()[i].x, expected[i], 1e-4f) << i;
}

TEST_F(GroundRendererTest, TheBandOfAFlatStripHasItsCrossSectionsUVsOutlineAndCapsInPlace) {
    GroundRenderer& strip = MakeStrip();
    // The two segments differ in length, 2 and 1, so a U that followed the sample's index instead
    // of the distance would not match.
    strip.RecalculateGround(std::vector<Vector3>{Vector3(0.0f), Vector3(2.0f, 0.0f, 0.0f), Vector3(3.0f, 0.0f, 0.0f)});
    const Engine::Mesh& mesh = MeshOf(strip);
    ASSERT_EQ(mesh.VertexCount(), 20);

    const float w = WIDTH * 0.5f;
    const float u[] = {INITIAL_U / U_SCALE, (INITIAL_U + 2.0f) / U_SCALE, (INITIAL_U + 3.0f) / U_SCALE};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const float x = strip.Points()[static_cast<size_t>(i)].x;
        // The corners run around the section: top and bottom at -w, then bottom and top at +w.
        // Their V values divide the texture into a top from 0.5 to 1, a side from 0.25 to 0.5 and
        // an underside from 0 to 0.25.
        const Vector3 section[] = {{x, 0.0f, -w}, {x, -HEIGHT, -w}, {x, -HEIGHT, w}, {x, 0.0f, w}};
        const float v[] = {0.5f, 0.25f, 0.0f, 1.0f};
        for (int k = 0; k < 4; ++k) {
            ExpectNear(mesh.Vertices()[static_cast<size_t>(4 * i + k)], section[k]);
            ExpectNear(mesh.UV()[static_cast<size_t>(4 * i + k)], Vector2(u[i], v[k]));
        }
    }
    // The caps repeat the end sections; the start cap's U is initialU itself.
    for (int k = 0; k < 4; ++k) {
        // The caps have vertices of their own, 12 to 15 and 16 to 19, because a corner needs
        // another UV on the cap than on the band. At the start, U is 1 on the cap but 0.25 on the
        // first section.
        ExpectNear(mesh.Vertices()[static_cast<size_t>(12 + k)], mesh.Vertices()[static_cast<size_t>(k)]);
        ExpectNear(mesh.Vertices()[static_cast<size_t>(16 + k)], mesh.Vertices()[static_cast<size_t>(8 + k)]);
        const float capV = (k == 0 || k == 3) ? 0.5f : 0.25f;
        ExpectNear(mesh.UV()[static_cast<size_t>(12 + k)], Vector2(INITIAL_U, capV));
        ExpectNear(mesh.UV()[static_cast<size_t>(16 + k)], Vector2(u[2], capV));
    }

    // Each segment has six triangles, two each for the top, the side at -w and the underside. No
    // triangles run along the side at +w. The indices of the next segment are the same plus 4. The
    // end cap is wound the opposite way to the start cap, so that the two face away from each
    // other.
    const std::vector<int32_t> expectedIndices{
        0,  7,  4,  7,  0,  3,  0,  4,  5,  5,  1,  0,  2, 1, 6,  1, 5, 6,   // segment 0
        4,  11, 8,  11, 4,  7,  4,  8,  9,  9,  5,  4,  6, 5, 10, 5, 9, 10,  // segment 1
        12, 13, 14, 14, 15, 12, 17, 16, 18, 19, 18, 16,                      // caps
    };
    EXPECT_EQ(std::vector<int32_t>(mesh.Triangles().begin(), mesh.Triangles().end()), expectedIndices);

    // Along the top in order, then back along the bottom in reverse. Closing that list gives a
    // loop that does not cross itself.
    const std::vector<Vector2> expectedOutline{{0.0f, 0.0f},    {2.0f, 0.0f},    {3.0f, 0.0f},
                                               {3.0f, -HEIGHT}, {2.0f, -HEIGHT}, {0.0f, -HEIGHT}};
    ASSERT_EQ(Outline(strip).size(), expectedOutline.size());
    for (size_t i = 0; i < expectedOutline.size(); ++i) ExpectNear(Outline(strip)[i], expectedOutline[i]);
}

TEST_F(GroundRendererTest, InnerCrossSectionsFollowTheSlopeAndTheEndsStayUpright) {
    GroundRenderer& strip = MakeStrip();
    // A 45 degree ramp between two flat ends.
    strip.RecalculateGround(std::vector<Vector3>{Vector3(0.0f), Vector3(1.0f, 1.0f, 0.0f), Vector3(2.0f, 2.0f, 0.0f),
                                                 Vector3(3.0f, 2.0f, 0.0f)});
    const Engine::Mesh& mesh = MeshOf(strip);
    const float w = WIDTH * 0.5f;
    // Sample 1 lies between (0, 0) and (2, 2), so its direction is 45 degrees and its bottom is
    // moved by (h, -h), with h about 0.354. Sample 2 lies between (1, 1) and (3, 2), direction (2,
    // 1), so its bottom is moved by HEIGHT times (1, -2) / √5. The first section stays upright
    // although its segment climbs.
    const float h = HEIGHT * std::sqrt(0.5f);
    // B of each sample: straight down at the ends, tilted by the central difference inside.
    const Vector3 bottoms[] = {{0.0f, -HEIGHT, -w},
                               {1.0f + h, 1.0f - h, -w},
                               {2.0f + HEIGHT * 0.4472136f, 2.0f - HEIGHT * 0.8944272f, -w},
                               {3.0f, 2.0f - HEIGHT, -w}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(mesh.Vertices()[static_cast<size_t>(4 * i + 1)], bottoms[i]);
        // The bottoms are stored in reverse after the four tops, so sample i is found at 2 * 4 - 1
        // - i.
        ExpectNear(Outline(strip)[static_cast<size_t>(7 - i)], Vector2(bottoms[i]));
        // The z offsets are not turned: A stays right above its sample at -w.
        ExpectNear(mesh.Vertices()[static_cast<size_t>(4 * i)],
                   strip.Points()[static_cast<size_t>(i)] + Vector3(0.0f, 0.0f, -w));
    }
    // The length follows the slope: two pieces of √2 and a flat one of 1, on top of initialU.
    EXPECT_NEAR(strip.LengthU(), INITIAL_U + 2.0f * std::sqrt(2.0f) + 1.0f, 1e-4f);
}

TEST_F(GroundRendererTest, ASinglePointGivesOnlyTheCapsAndATwoPointOutline) {
    GroundRenderer& strip = MakeStrip();
    // With no segment there is no band: 4 vertices for the one section and 8 for the caps, and the
    // 12 indices belong to the caps.
    strip.RecalculateGround(std::vector<GroundPoint>{{Vector3(1.0f, 2.0f, 0.0f)}});
    ASSERT_EQ(strip.Points().size(), 1u);
    EXPECT_EQ(MeshOf(strip).VertexCount(), 12);
    EXPECT_EQ(MeshOf(strip).IndexCount(), 12);
    EXPECT_EQ(Outline(strip).size(), 2u);
    const Vector3 nearest = strip.GetNearestPoint(Vector3(0.0f));
    // Without a segment to measure against, the result is infinite on each axis, so callers must
    // expect a point that is not finite.
    EXPECT_TRUE(std::isinf(nearest.x) && std::isinf(nearest.y) && std::isinf(nearest.z));
}

TEST_F(GroundRendererTest, TheNearestPointOfTheSampledLine) {
    // Away from zero on purpose: the query and the result are in world space while the samples are
    // relative to the strip, so a missing conversion in either direction would show.
    const Vector3 origin(10.0f, 0.0f, 5.0f);
    GroundRenderer& strip = MakeStrip(origin);
    // A U: up the left arm, across the top, down the right arm.
    strip.RecalculateGround(std::vector<Vector3>{Vector3(0.0f), Vector3(0.0f, 2.0f, 0.0f), Vector3(2.0f, 2.0f, 0.0f),
                                                 Vector3(2.0f, 0.0f, 0.0f)});
    // In the first row the feet of both arms are exactly 1 away, so a later segment must be
    // strictly nearer to win. In the third the top is 0.5 away and each arm 1, which gives the
    // middle of the top. The last query lies off the plane of the line, and the result still has
    // the line's own z.
    const struct {
        const char* name;
        Vector3 query;
        Vector3 nearest;
    } cases[] = {
        {"equally near the foot of both arms: the earlier wins", {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {"beyond the first sample", {-1.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {"inside, under the top", {1.0f, 1.5f, 0.0f}, {1.0f, 2.0f, 0.0f}},
        {"beside the right arm", {3.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 0.0f}},
        {"in front of the strip", {1.0f, 3.0f, -3.0f}, {1.0f, 2.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 nearest = strip.GetNearestPoint(c.query + origin);
        // Compared exactly, which works because these coordinates and the fractions along the
        // segments have exact float values.
        EXPECT_EQ(nearest, c.nearest + origin);
    }
}

TEST_F(GroundRendererTest, AZeroLengthSegmentYieldsItsStart) {
    GroundRenderer& strip = MakeStrip();
    // Projecting onto a segment divides by its squared length, which is zero here; the result must
    // be the start and not a NaN.
    strip.RecalculateGround(std::vector<Vector3>{Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f)});
    ExpectNear(strip.GetNearestPoint(Vector3(5.0f, 4.0f, 0.0f)), Vector3(2.0f, 0.0f, 0.0f));
}

TEST_F(GroundRendererTest, NormalsAreUnitAndInThePlaneOfTheCurve) {
    GroundRenderer& strip = MakeStrip(Vector3(3.0f, -1.0f, 2.0f));
    strip.groundPoints = Straight(Vector3(0.0f), Vector3(4.0f, 0.0f, 1.0f));
    const std::vector<GroundPoint> up = Straight(Vector3(4.0f, 0.0f, 1.0f), Vector3(4.0f, 4.0f, 1.0f));
    strip.groundPoints[1].rightKey = up[0].rightKey;
    strip.groundPoints.push_back(up[1]);
    // Repeats the last position without handles, so segment 2 has no extent and its curve has no
    // direction at any t.
    strip.groundPoints.push_back({Vector3(4.0f, 4.0f, 1.0f)});
    strip.RecalculateGround();

    // The normal is the direction turned a quarter to the left in x and y: along +x it points up,
    // and straight up it points to -x. The z slope of segment 0 does not tilt it. Segment 2 has no
    // direction and segment 3 has no end point; both give a zero vector instead of a failure.
    const struct {
        int segment;
        float t;
        Vector3 normal;
    } cases[] = {{0, 0.5f, {0.0f, 1.0f, 0.0f}},  {0, 0.0f, {0.0f, 1.0f, 0.0f}}, {0, 1.0f, {0.0f, 1.0f, 0.0f}},
                 {1, 0.5f, {-1.0f, 0.0f, 0.0f}}, {2, 0.5f, {0.0f, 0.0f, 0.0f}}, {3, 0.5f, {0.0f, 0.0f, 0.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "segment " << c.segment << " t " << c.t);
        ExpectNear(strip.CalculateNormal(c.segment, c.t), c.normal);
    }
}

TEST_F(GroundRendererTest, HandlePositionsAreInWorldSpaceWithoutTheStripsRotation) {
    GroundRenderer& strip = MakeStrip(Vector3(3.0f, -1.0f, 2.0f));
    // The rotation is there to be ignored: the expected positions are sums of the strip's
    // position, the point and the handle. The right handle of point 0 is (3, -1, 2) + (1, 2, 0) +
    // (0, 1, 0.5) = (4, 2, 2.5).
    strip.GetTransform().SetRotation(Engine::Quat::AngleAxis(40.0f, Vector3(0.0f, 0.0f, 1.0f)));
    strip.RecalculateGround(
        std::vector<GroundPoint>{{Vector3(1.0f, 2.0f, 0.0f), Vector3(-1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.5f)},
                                 {Vector3(5.0f, 0.0f, 0.0f)}});
    ExpectNear(strip.GetGroundPointPos(0), Vector3(4.0f, 1.0f, 2.0f));
    ExpectNear(strip.GetGroundPointLeft(0), Vector3(3.0f, 1.0f, 2.0f));
    ExpectNear(strip.GetGroundPointRight(0), Vector3(4.0f, 2.0f, 2.5f));
    ExpectNear(strip.GetGroundPointPos(1), Vector3(8.0f, -1.0f, 2.0f));
}

TEST_F(GroundRendererTest, ABallDroppedOnTheStripRestsOnItsTop) {
    GroundRenderer& strip = MakeStrip();
    strip.RecalculateGround(Straight(Vector3(-5.0f, 0.0f, 0.0f), Vector3(5.0f, 0.0f, 0.0f)));
    Engine::GameObject* ball = Engine::GameObject::Create("Ball");
    ball->GetTransform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    ball->AddComponent<Engine::Rigidbody2D>();
    ball->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.25f);
    // Three seconds of simulation, enough for the ball to fall and come to rest. Its centre then
    // lies one radius, 0.25, above the top of the strip at y = 0.
    Engine::PlayerLoop::Advance(0.02f, 150);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.25f, 0.02f);
}

TEST_F(GroundRendererTest, LaidAgainAlongTheSameLineItKeepsItsBandAndAChangeBuildsANewOne) {
    using Change = void (*)(GroundRenderer&, std::vector<GroundPoint>&);
    // rebuilt tells whether the second call must make a new mesh, outlineChanges whether the
    // collider's points must differ. They are separate because the outline holds x and y only:
    // width moves vertices in z and the two U settings touch just the UVs, so those three need a
    // new mesh with the same outline.
    const struct {
        const char* name;
        Change change;
        bool rebuilt;
        bool outlineChanges;
    } cases[] = {
        {"the same points", [](GroundRenderer&, std::vector<GroundPoint>&) {}, false, false},
        {"a moved point", [](GroundRenderer&, std::vector<GroundPoint>& p) { p[1].position.y = 1.0f; }, true, true},
        {"a turned handle", [](GroundRenderer&, std::vector<GroundPoint>& p) { p[0].rightKey.y = 1.0f; }, true, true},
        {"another width", [](GroundRenderer& s, std::vector<GroundPoint>&) { s.width = 3.0f; }, true, false},
        {"another height", [](GroundRenderer& s, std::vector<GroundPoint>&) { s.height = 1.0f; }, true, true},
        {"another U scale", [](GroundRenderer& s, std::vector<GroundPoint>&) { s.uScale = 2.0f; }, true, false},
        {"another initial U", [](GroundRenderer& s, std::vector<GroundPoint>&) { s.initialU = 0.0f; }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new strip for each case, so a width or scale changed by one row does not reach the
        // next.
        GroundRenderer& strip = MakeStrip();
        std::vector<GroundPoint> points = Straight(Vector3(0.0f), Vector3(10.0f, 0.0f, 0.0f));
        strip.RecalculateGround(points);
        const std::shared_ptr<Engine::Mesh> first = strip.BandMesh();  // held: a new one gets another address
        // A copy, since Outline returns a reference to the collider's own list, which would then
        // be compared with itself.
        const std::vector<Vector2> firstOutline = Outline(strip);

        c.change(strip, points);
        strip.RecalculateGround(points);
        EXPECT_EQ(strip.BandMesh() != first, c.rebuilt);
        // Whether kept or rebuilt, the mesh in the filter has to be the one the strip reports.
        EXPECT_EQ(&MeshOf(strip), strip.BandMesh().get());
        EXPECT_EQ(Outline(strip) != firstOutline, c.outlineChanges);
    }
}

}  // namespace
}  // namespace Kelvane::Testing
