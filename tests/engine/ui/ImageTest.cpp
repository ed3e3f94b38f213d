/*
 * Checks the geometry that images hand to the UI mesh builder: corners, texture coordinates,
 * texture and colour. Tests set up an image through Make, change its type or fill, and call Mesh
 * again to collect fresh quads in local space. The sprite covers a known quarter of its atlas, so
 * expected uvs can be worked out by hand. The radial test rebuilds the covered area and uvs
 * independently, since its quads may be split in various ways.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIMeshBuilder.h"
#include "tests/engine/ui/UIFixture.h"

namespace Engine {
namespace {

using Testing::UIFixture;
using Quad = UIMeshBuilder::Quad;

class ImageTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = &MakeCanvas("Canvas");
        // A 64 x 64 atlas whose sprite is its upper-right 32 x 32 quarter.
        atlas = std::make_shared<Texture>(64, 64, Color32{255, 255, 255, 255});
        // In uv space the sprite runs from 0.5 to 1.0 on both axes, so a mix-up with the whole
        // atlas shows in the numbers.
        quarter = std::make_shared<Sprite>(atlas, Rect{32.0f, 32.0f, 32.0f, 32.0f});
    }
    // The rectangle is centred on the local origin, so a 200 x 100 image runs from (-100, -50) to
    // (100, 50).
    Image& Make(const Vector2& size) {
        Image& image = MakeImage("Image", canvas->GetRectTransform(), Vector2(0.0f), size);
        image.SetSprite(quarter);
        return image;
    }
    static std::vector<Quad> Mesh(Graphic& graphic) {
        std::vector<Quad> quads;
        // The identity matrix leaves the corners in the graphic's own space. The builder appends
        // to the vector above, which must therefore exist before it.
        UIMeshBuilder builder(quads, Matrix4x4(1.0f), 1.0f);
        graphic.PopulateMesh(builder);
        return quads;
    }
    // The texture coordinate the sprite shows at a local point of a rectangle.
    static Vector2 NaturalUv(const Rect& rect, const Vector2& p) {
        // Holds for the quarter sprite alone: the left edge gives 0.5, the middle 0.75 and the
        // right edge 1.0.
        return {0.5f + (p.x - rect.x) / rect.width * 0.5f, 0.5f + (p.y - rect.y) / rect.height * 0.5f};
    }
    // The uv the overlay batch gives each corner of a quad.
    static Vector2 CornerUv(const Quad& q, int corner) {
        const Rect& uv = q.uv;
        // Corners go clockwise from the bottom left: bottom-left, top-left, top-right,
        // bottom-right.
        switch (corner) {
            case 0:
                return {uv.XMin(), uv.YMin()};
            case 1:
                return {uv.XMin(), uv.YMax()};
            case 2:
                return {uv.XMax(), uv.YMax()};
            default:
                return {uv.XMax(), uv.YMin()};
        }
    }
    static float TriangleArea(const Vector2& a, const Vector2& b, const Vector2& c) {
        // Half the absolute cross product of two edges, so winding does not matter and points on
        // one line give 0.
        return 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    static bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
        const float total = TriangleArea(a, b, c);
        // A collapsed triangle draws nothing and must not claim points along its line.
        if (total < 1e-4f) return false;
        // Inside the triangle the three smaller areas add up to the whole; outside they exceed it.
        // The tolerance lets points on an edge count as inside.
        return std::fabs(TriangleArea(p, a, b) + TriangleArea(p, b, c) + TriangleArea(p, c, a) - total) < 1e-2f;
    }
    // Triangles as drawn: (0, 1, 2) and (2, 3, 0) of every quad.
    static bool Covers(const std::vector<Quad>& quads, const Vector2& p) {
        for (const Quad& q : quads)
            if (InTriangle(p, q.corners[0], q.corners[1], q.corners[2]) ||
                InTriangle(p, q.corners[2], q.corners[3], q.corners[0]))
                return true;
        return false;
    }

    Canvas* canvas = nullptr;
    std::shared_ptr<Texture> atlas;
    std::shared_ptr<Sprite> quarter;
};

TEST_F(ImageTest, SimpleDrawsTheSpriteOverTheRectangle) {
    Image& image = Make(Vector2(200.0f, 100.0f));
    std::vector<Quad> quads = Mesh(image);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, atlas.get());
    EXPECT_EQ(quads[0].uv, (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(quads[0].corners[0], Vector2(-100.0f, -50.0f));
    EXPECT_EQ(quads[0].corners[2], Vector2(100.0f, 50.0f));

    image.SetPreserveAspect(true);
    quads = Mesh(image);
    // The sprite is square, so it shrinks to the height of 100 and is centred across the width of
    // 200.
    EXPECT_EQ(quads[0].corners[0], Vector2(-50.0f, -50.0f));
    EXPECT_EQ(quads[0].corners[2], Vector2(50.0f, 50.0f));

    image.SetSprite(nullptr);
    image.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    quads = Mesh(image);
    EXPECT_EQ(quads[0].texture, nullptr);
    EXPECT_EQ(quads[0].color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // Aspect is still to be preserved, but with no sprite there is none to follow, and the full
    // rectangle returns as an untextured quad.
    EXPECT_EQ(quads[0].corners[0], Vector2(-100.0f, -50.0f));
}

TEST_F(ImageTest, NativeSizeFollowsPixelsPerUnit) {
    Image& image = Make(Vector2(10.0f));
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), Vector2(32.0f));
    image.SetSprite(std::make_shared<Sprite>(atlas, Rect{0.0f, 0.0f, 64.0f, 32.0f}, Vector2(0.5f), 200.0f));
    // Twice the pixel density halves the size: 64 x 32 pixels become 32 x 16 units.
    EXPECT_EQ(image.NativeSize(), Vector2(32.0f, 16.0f));
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 32.0f);
}

TEST_F(ImageTest, LinearFillsCutTheQuadAndItsUvTogether) {
    // An origin of 1 fills from the far edge. Horizontally 30 % of 200 is 60, so the piece starts
    // at 100 - 60 = 40, and its uv starts at 0.5 + 0.7 x 0.5 = 0.85. Position and uv must be cut
    // by the same share or the picture would be squeezed.
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect rect, uv;
    };
    // A 200 x 100 rectangle filled 30 %.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, Rect{-100.0f, -50.0f, 60.0f, 100.0f}, Rect{0.5f, 0.5f, 0.15f, 0.5f}},
        {Image::FillMethod::Horizontal, 1, Rect{40.0f, -50.0f, 60.0f, 100.0f}, Rect{0.85f, 0.5f, 0.15f, 0.5f}},
        {Image::FillMethod::Vertical, 0, Rect{-100.0f, -50.0f, 200.0f, 30.0f}, Rect{0.5f, 0.5f, 0.5f, 0.15f}},
        {Image::FillMethod::Vertical, 1, Rect{-100.0f, 20.0f, 200.0f, 30.0f}, Rect{0.5f, 0.85f, 0.5f, 0.15f}},
    };
    Image& image = Make(Vector2(200.0f, 100.0f));
    image.SetType(Image::Type::Filled);
    image.SetFillAmount(0.3f);
    for (const Case& c : cases) {
        // Failures are labelled with the method in the tens and the origin in the units.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        const std::vector<Quad> quads = Mesh(image);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_NEAR(quads[0].corners[0].x, c.rect.XMin(), 1e-3f);
        EXPECT_NEAR(quads[0].corners[0].y, c.rect.YMin(), 1e-3f);
        EXPECT_NEAR(quads[0].corners[2].x, c.rect.XMax(), 1e-3f);
        EXPECT_NEAR(quads[0].corners[2].y, c.rect.YMax(), 1e-3f);
        EXPECT_NEAR(quads[0].uv.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(quads[0].uv.y, c.uv.y, 1e-5f);
        EXPECT_NEAR(quads[0].uv.width, c.uv.width, 1e-5f);
        EXPECT_NEAR(quads[0].uv.height, c.uv.height, 1e-5f);
    }
    // An empty fill produces no quad at all, not one of zero width.
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(Mesh(image).empty());
}

TEST_F(ImageTest, RadialFillCoversExactlyTheSweptAngle) {
    struct Case {
        Image::Origin360 origin;
        bool clockwise;
        float amount;
    };
    // The amounts range from less than a quarter turn to a full one, in both directions, to reach
    // different ways of splitting the rectangle.
    const Case cases[] = {
        {Image::Origin360::Top, true, 0.1f},     {Image::Origin360::Top, true, 0.3f},
        {Image::Origin360::Bottom, true, 0.62f}, {Image::Origin360::Right, false, 0.45f},
        {Image::Origin360::Left, false, 0.9f},   {Image::Origin360::Bottom, false, 1.0f},
    };
    const Vector2 size(200.0f, 100.0f);
    Image& image = Make(size);
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Radial360);
    const Rect rect{-100.0f, -50.0f, 200.0f, 100.0f};
    // Angles clockwise from straight up of each origin.
    const float originAngle[4] = {180.0f, 90.0f, 0.0f, 270.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.origin)) + (c.clockwise ? " cw " : " ccw ") +
                     std::to_string(c.amount));
        image.SetFillOrigin(static_cast<int>(c.origin));
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        const std::vector<Quad> quads = Mesh(image);

        float area = 0.0f;
        for (const Quad& q : quads) {
            // Summing both triangles of each quad counts any overlap twice, which the comparison
            // with the grid below would reveal.
            area += TriangleArea(q.corners[0], q.corners[1], q.corners[2]) +
                    TriangleArea(q.corners[2], q.corners[3], q.corners[0]);
            // Every drawn corner shows the part of the sprite that lies there.
            const int triangles[2][3] = {{0, 1, 2}, {2, 3, 0}};
            for (const auto& t : triangles) {
                // A quad can have one triangle collapsed to nothing; the corners of that half are
                // not drawn, so their uvs are not checked through it.
                if (TriangleArea(q.corners[t[0]], q.corners[t[1]], q.corners[t[2]]) < 1e-4f) continue;
                for (int k : t) {
                    const Vector2 expected = NaturalUv(rect, q.corners[k]);
                    EXPECT_NEAR(CornerUv(q, k).x, expected.x, 1e-5f);
                    EXPECT_NEAR(CornerUv(q, k).y, expected.y, 1e-5f);
                }
            }
        }
        // A point is in the fill when its angle, measured in the rectangle's normalised space
        // from the origin in the fill direction, is within the sweep.
        auto swept = [&](float x, float y) {
            // Dividing by the half sizes makes the rectangle square before measuring, so its
            // corner (100, 50) lies at exactly 45 degrees.
            const float angle = std::atan2(x / 100.0f, y / 50.0f) * 180.0f / 3.14159265f;  // clockwise from up
            const float s = c.clockwise ? angle - originAngle[static_cast<int>(c.origin)]
                                        : originAngle[static_cast<int>(c.origin)] - angle;
            // The difference can be as low as -450, and fmod keeps the sign of its input, so two
            // full turns are added first. -450 becomes 270.
            return std::fmod(s + 720.0f, 360.0f);
        };
        const float limit = c.amount * 360.0f;
        // The pieces do not overlap: their area is the swept area, counted on a unit grid.
        int inside = 0;
        // Samples sit at the centres of 200 x 100 unit cells, so the count approximates an area of
        // up to 20000. Cells cut by the edge of the sweep cause the small error allowed below.
        for (float y = -49.5f; y < 50.0f; y += 1.0f)
            for (float x = -99.5f; x < 100.0f; x += 1.0f) inside += swept(x, y) < limit ? 1 : 0;
        EXPECT_NEAR(area, static_cast<float>(inside), 60.0f);
        for (float y = -47.5f; y < 50.0f; y += 5.0f)
            for (float x = -97.5f; x < 100.0f; x += 10.0f) {
                const float s = swept(x, y);
                // Within 2 degrees of the start or the end of the sweep rounding could decide
                // either way, so those points are left out.
                if (std::fabs(s - limit) < 2.0f || s < 2.0f || s > 358.0f) continue;  // on an edge
                EXPECT_EQ(Covers(quads, Vector2(x, y)), s < limit) << x << ", " << y;
            }
    }
}

TEST_F(ImageTest, SlicedKeepsBordersAndStretchesTheMiddle) {
    auto sprite = std::make_shared<Sprite>(atlas, Rect{0.0f, 0.0f, 32.0f, 32.0f}, Vector2(0.5f), 100.0f,
                                           Vector4(8.0f, 8.0f, 8.0f, 8.0f));
    Image& image = Make(Vector2(100.0f, 60.0f));
    image.SetSprite(sprite);
    image.SetType(Image::Type::Sliced);
    std::vector<Quad> quads = Mesh(image);
    // Three rows of three pieces, counted from the bottom left, which makes index 4 the centre.
    ASSERT_EQ(quads.size(), 9u);
    // Bottom-left corner piece: 8 x 8 units showing the sprite's 8 x 8 corner pixels.
    EXPECT_EQ(quads[0].corners[0], Vector2(-50.0f, -30.0f));
    EXPECT_EQ(quads[0].corners[2], Vector2(-42.0f, -22.0f));
    EXPECT_NEAR(quads[0].uv.width, 8.0f / 64.0f, 1e-6f);
    // The centre stretches over 84 x 44.
    EXPECT_EQ(quads[4].corners[0], Vector2(-42.0f, -22.0f));
    // The borders take 8 units on each side: 100 - 16 = 84 and 60 - 16 = 44. The uv still spans
    // just the 16 middle pixels, which is what stretches them.
    EXPECT_EQ(quads[4].corners[2], Vector2(42.0f, 22.0f));
    EXPECT_NEAR(quads[4].uv.width, 16.0f / 64.0f, 1e-6f);
    // The left and right borders, 8 + 8, are the narrowest the image can be without squashing
    // them.
    EXPECT_FLOAT_EQ(image.MinWidth(), 16.0f);
    // Leaving out the centre drops one quad and keeps the eight of the frame.
    image.SetFillCenter(false);
    EXPECT_EQ(Mesh(image).size(), 8u);
}

TEST_F(ImageTest, RawImageShowsItsUvRectangle) {
    RectTransform& rect = MakeRect("Raw", canvas->GetRectTransform(), Vector2(0.0f), Vector2(100.0f));
    auto* raw = rect.GetGameObject().AddComponent<RawImage>();
    raw->SetTexture(atlas);
    raw->SetUvRect({0.25f, 0.0f, 0.5f, 1.0f});
    const std::vector<Quad> quads = Mesh(*raw);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, atlas.get());
    // The rectangle is passed on as given, with no sprite to map it into.
    EXPECT_EQ(quads[0].uv, (Rect{0.25f, 0.0f, 0.5f, 1.0f}));
}

}  // namespace
}  // namespace Engine
