/*
 * Verifies generated primitive meshes and the Mesh class itself. One parameterised test runs over
 * a table of shapes and compares counts, winding and normals, using the two helpers to get a
 * triangle's facing and its middle. The plain tests then build small meshes by hand to pin down
 * how normals are weighted, when the version moves and what happens to invalid triangle lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace Engine {
namespace {

// Here t is the position of the triangle's first entry in the index list, not the triangle's
// number. The result is not normalised: its length is twice the area. Corners (0,0,0), (0,1,0),
// (1,0,0) give (0, 0, -1), so a face that runs clockwise for the viewer points at that viewer.
Vector3 FaceNormal(const Mesh& mesh, size_t t) {
    const auto tri = mesh.Triangles();
    const auto v = mesh.Vertices();
    const Vector3 a = v[static_cast<size_t>(tri[t])], b = v[static_cast<size_t>(tri[t + 1])],
                  c = v[static_cast<size_t>(tri[t + 2])];
    return glm::cross(b - a, c - a);
}

// For a convex solid around the origin this point also serves as the outward direction of the
// face.
Vector3 Centroid(const Mesh& mesh, size_t t) {
    const auto tri = mesh.Triangles();
    const auto v = mesh.Vertices();
    return (v[static_cast<size_t>(tri[t])] + v[static_cast<size_t>(tri[t + 1])] + v[static_cast<size_t>(tri[t + 2])]) /
           3.0f;
}

// The name becomes the suffix of the test's name, so it must be unique and hold just letters,
// digits and underscores.
struct PrimitiveCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    int vertices;
    int indices;
    bool closed;  // every face points away from the centre
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, CountsWindingAndNormalsAgree) {
    const PrimitiveCase& c = GetParam();
    const std::shared_ptr<Mesh> mesh = c.make();
    ASSERT_EQ(mesh->VertexCount(), c.vertices);
    ASSERT_EQ(mesh->IndexCount(), c.indices);
    ASSERT_EQ(mesh->Normals().size(), mesh->Vertices().size());
    ASSERT_EQ(mesh->UV().size(), mesh->Vertices().size());
    // Has to pass before the loop below, which uses these indices to look up vertices and normals.
    for (const int32_t index : mesh->Triangles()) ASSERT_LT(index, mesh->VertexCount());

    for (size_t t = 0; t < mesh->Triangles().size(); t += 3) {
        const Vector3 n = FaceNormal(*mesh, t);
        // A triangle without area has a zero normal, and its direction checks would mean nothing.
        ASSERT_GT(glm::length(n), 1e-7f) << "degenerate triangle " << t / 3;
        // Front faces point outwards (the quad: towards the camera at -z).
        const Vector3 outward = c.closed ? Centroid(*mesh, t) : Vector3(0, 0, -1);
        EXPECT_GT(glm::dot(n, outward), 0.0f) << "triangle " << t / 3 << " faces inwards";
        // The authored vertex normals lean the same way as the face.
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(glm::dot(mesh->Normals()[static_cast<size_t>(mesh->Triangles()[t + k])], n), 0.0f);
    }

    // Recomputing from the triangles comes close to the authored normals (seams and poles,
    // with faces on one side only, lean by half a segment).
    const std::vector<Vector3> authored(mesh->Normals().begin(), mesh->Normals().end());
    // The authored normals were copied first because this overwrites them. For unit vectors 0.9
    // allows about 25.8 degrees; half a segment of an 8-sided shape is 22.5 degrees, with a cosine
    // of 0.924.
    mesh->RecalculateNormals();
    for (size_t i = 0; i < authored.size(); ++i)
        EXPECT_GT(glm::dot(authored[i], mesh->Normals()[i]), 0.9f) << "vertex " << i;
}

// The counts fit a seam column that is doubled. Cylinder8 has 9 * 2 side vertices and 9 for each
// cap, 36 in all, and 16 side plus 16 cap triangles, 96 indices. Sphere8x4 has 9 * 5 - 2 = 43
// vertices and 8 * 3 * 2 = 48 triangles, 144 indices.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveTest,
    ::testing::Values(PrimitiveCase{"Box", [] { return Primitives::CreateBox(Vector3(1, 2, 3)); }, 24, 36, true},
                      PrimitiveCase{"Quad", [] { return Primitives::CreateQuad(2, 1); }, 4, 6, false},
                      PrimitiveCase{"Cylinder8", [] { return Primitives::CreateCylinder(0.5f, 2, 8); }, 36, 96, true},
                      PrimitiveCase{"Cylinder24", [] { return Primitives::CreateCylinder(); }, 100, 288, true},
                      PrimitiveCase{"Sphere8x4", [] { return Primitives::CreateSphere(1, 8, 4); }, 43, 144, true},
                      PrimitiveCase{"Sphere24x16", [] { return Primitives::CreateSphere(); }, 423, 2160, true}),
    [](const auto& info) { return info.param.name; });

TEST(MeshTest, RecalculateNormalsWeightsSharedVerticesByArea) {
    // Two triangles sharing vertex 0: a large one facing -z, a small one facing +x.
    Mesh mesh;
    const std::vector<Vector3> v{{0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    mesh.SetVertices(v);
    const std::vector<int32_t> t{0, 1, 2, 0, 3, 4};
    mesh.SetTriangles(t);
    // The unnormalised face normals are (0, 0, -16) and (1, 0, 0). Their sum (1, 0, -16) has
    // length sqrt(257), so the shared normal is about (0.062, 0, -0.998).
    mesh.RecalculateNormals();
    const Vector3 shared = mesh.Normals()[0];
    EXPECT_NEAR(glm::length(shared), 1.0f, 1e-5f);
    // Areas 8 and 0.5: the big face dominates.
    EXPECT_NEAR(shared.z, -16.0f / std::sqrt(16.0f * 16.0f + 1.0f), 1e-5f);
    EXPECT_GT(shared.x, 0.0f);
    // Vertices 1 and 3 belong to one triangle each, so they take its normal unmixed.
    EXPECT_NEAR(mesh.Normals()[1].z, -1.0f, 1e-6f);
    EXPECT_NEAR(mesh.Normals()[3].x, 1.0f, 1e-6f);
}

TEST(MeshTest, UnusedVertexGetsTheCameraFacingNormal) {
    Mesh mesh;
    const std::vector<Vector3> v{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}};
    mesh.SetVertices(v);
    const std::vector<int32_t> t{0, 1, 2};
    mesh.SetTriangles(t);
    mesh.RecalculateNormals();
    // No triangle adds to vertex 3, and normalising its zero sum would divide by zero, so a fixed
    // normal is expected instead.
    EXPECT_EQ(mesh.Normals()[3], Vector3(0, 0, -1));
}

TEST(MeshTest, EveryChangeMovesTheVersionAndBadTrianglesAreRejected) {
    Mesh mesh("strip");
    uint64_t version = mesh.Version();
    // Each call also moves the baseline, so it answers just for the steps since the previous call.
    auto changed = [&] {
        const bool moved = mesh.Version() != version;
        version = mesh.Version();
        return moved;
    };
    const std::vector<Vector3> v{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh.SetVertices(v);
    EXPECT_TRUE(changed());
    const std::vector<Vector2> uv{{0, 0}, {0, 1}, {1, 0}};
    mesh.SetUVs(uv);
    EXPECT_TRUE(changed());
    const std::vector<Color> colors(3, Color::Red());
    mesh.SetColors(colors);
    EXPECT_TRUE(changed());
    const std::vector<int32_t> good{0, 1, 2};
    mesh.SetTriangles(good);
    EXPECT_TRUE(changed());

    LogCapture log;
    const std::vector<int32_t> outOfRange{0, 1, 3};
    mesh.SetTriangles(outOfRange);
    const std::vector<int32_t> notTriangles{0, 1};
    mesh.SetTriangles(notTriangles);
    // One check covers both rejected lists: index 3 is past the last of three vertices, and two
    // indices make no whole triangle. The earlier list stays in place.
    EXPECT_FALSE(changed());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'strip'"));
    EXPECT_EQ(mesh.IndexCount(), 3);

    mesh.Clear();
    EXPECT_TRUE(changed());
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.IndexCount(), 0);
}

}  // namespace
}  // namespace Engine
