/*
 * Checks PixelCanvas at single pixels picked from the geometry of the painted shapes. Pixel (x, y)
 * has its centre at (x + 0.5, y + 0.5), which decides whether it is inside, outside or on an edge.
 */
#include <gtest/gtest.h>

#include "content/templates/PixelCanvas.h"
#include "engine/render/Texture.h"

namespace Kelvane {
namespace {

using Engine::Color32;
using Engine::Vector2;

constexpr Color32 RED{200, 20, 20, 255};
constexpr Color32 BLUE{20, 20, 200, 255};

TEST(PixelCanvasTest, ShapesCoverTheirInsideWithASoftEdgeThatKeepsTheirColour) {
    PixelCanvas canvas(32, 32);
    canvas.Paint(PixelCanvas::Circle({16.5f, 16.5f}, 8.0f), RED);
    EXPECT_EQ(canvas.At(16, 16), RED);
    EXPECT_EQ(canvas.At(2, 2).a, 0);
    // The pixel whose centre sits on the edge is half covered, in full colour.
    const Color32 edge = canvas.At(24, 16);
    EXPECT_GT(edge.a, 80);
    EXPECT_LT(edge.a, 180);
    // The centre (24.5, 16.5) is exactly 8 from the circle's. Only alpha may drop there: a blend
    // with clear black would pull red from 200 to about 100.
    EXPECT_EQ(edge.r, RED.r);
    EXPECT_EQ(edge.b, RED.b);

    const auto texture = canvas.ToTexture();
    EXPECT_EQ(texture->GetPixel(16, 16), RED);
    EXPECT_EQ(texture->Width(), 32);
}

TEST(PixelCanvasTest, LaterPaintCoversEarlierAndHolesAndOutlinesLeaveTheMiddle) {
    PixelCanvas canvas(40, 20);
    canvas.Paint(PixelCanvas::Box({20.0f, 10.0f}, {18.0f, 8.0f}), RED);
    canvas.Paint(PixelCanvas::Subtract(PixelCanvas::Box({10.0f, 10.0f}, {6.0f, 6.0f}),
                                       PixelCanvas::Circle({10.0f, 10.0f}, 3.0f)),
                 BLUE);
    // The second size is a half extent, so the blue box spans 4 to 16. Pixel 10 falls in its hole
    // and stays red; pixel 5 is 4.5 from the middle, outside the hole.
    EXPECT_EQ(canvas.At(10, 10), RED);
    EXPECT_EQ(canvas.At(5, 10), BLUE);
    EXPECT_EQ(canvas.At(30, 10), RED);

    PixelCanvas ring(20, 20);
    ring.Paint(PixelCanvas::Outline(PixelCanvas::Circle({10.5f, 10.5f}, 6.0f), 2.0f), BLUE);
    EXPECT_EQ(ring.At(10, 10).a, 0);
    // Centre 16.5 is 6 from the middle, right on the circle, yet fully blue: the outline covers
    // both sides of the edge.
    EXPECT_EQ(ring.At(16, 10), BLUE);
    EXPECT_EQ(ring.At(19, 10).a, 0);
}

}  // namespace
}  // namespace Kelvane
