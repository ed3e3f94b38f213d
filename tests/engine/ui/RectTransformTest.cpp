/*
 * Checks where rectangles end up on the screen, given anchors, pivot, position and size, and how
 * they respond to changes of screen, parent or transform type. Most tests build a canvas, place
 * rectangles on it and compare two opposite corners through ExpectCorners with positions worked
 * out by hand. Sizes and positions are set in canvas units while corners come back in screen
 * pixels, so the two agree only at scale 1. The last two tests leave geometry aside and cover
 * swapping an object's transform and the counter that records changes to the object tree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UIFixture.h"

namespace Engine {
namespace {

using Testing::UIFixture;

class RectTransformTest : public UIFixture {};

// Takes the lower left corner, then the upper right, in pixels with y growing upwards. Two
// opposite corners settle an unrotated rectangle, so the other two are not compared.
void ExpectCorners(const RectTransform& rect, float x0, float y0, float x1, float y1, float tolerance = 0.01f) {
    const auto c = rect.GetWorldCorners();
    EXPECT_NEAR(c[0].x, x0, tolerance);
    EXPECT_NEAR(c[0].y, y0, tolerance);
    EXPECT_NEAR(c[2].x, x1, tolerance);
    EXPECT_NEAR(c[2].y, y1, tolerance);
}

struct ScreenCase {
    int width, height;
    // Weighs width against height: 0 scales by width / 1080, 1 by height / 1920. At 0.5 the result
    // is the geometric mean of both, about 0.745 for 720 x 1600, not their average.
    float match;
    float scale;
};

TEST_F(RectTransformTest, RootCanvasCoversTheScreenAtTheScalerFactor) {
    const ScreenCase cases[] = {
        {1080, 1920, 0.0f, 1.0f},
        {720, 1600, 0.0f, 720.0f / 1080.0f},
        {720, 1600, 1.0f, 1600.0f / 1920.0f},
        {1536, 2048, 1.0f, 2048.0f / 1920.0f},
        {720, 1600, 0.5f, std::sqrt((720.0f / 1080.0f) * (1600.0f / 1920.0f))},
    };
    for (const ScreenCase& s : cases) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " match " + std::to_string(s.match));
        SetScreen(s.width, s.height);
        Canvas& canvas = MakeCanvas("Canvas", 0, s.match);
        EXPECT_NEAR(canvas.ScaleFactor(), s.scale, 1e-4f);
        const Rect rect = canvas.GetRectTransform().GetRect();
        // The canvas rectangle is in canvas units, so it is the screen divided by the scale: 720 x
        // 1600 at 2 / 3 gives 1080 x 2400. The corners checked below are in pixels and match the
        // screen itself.
        EXPECT_NEAR(rect.width, static_cast<float>(s.width) / s.scale, 0.01f);
        EXPECT_NEAR(rect.height, static_cast<float>(s.height) / s.scale, 0.01f);
        ExpectCorners(canvas.GetRectTransform(), 0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
        // The next case changes the screen and builds its own canvas with another match value.
        Object::DestroyImmediate(&canvas.GetGameObject());
    }
}

TEST_F(RectTransformTest, CanvasFollowsAScreenResize) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& corner = MakeRect("Corner", canvas.GetRectTransform(), Vector2(1.0f), Vector2(1.0f), Vector2(1.0f),
                                     Vector2(0.0f), Vector2(100.0f));
    ExpectCorners(corner, 980.0f, 1820.0f, 1080.0f, 1920.0f);
    SetScreen(540, 1200);  // scale 0.5: the canvas becomes 1080 x 2400
    // The rectangle stays pinned to the top right corner, and its 100 units now cover 50 pixels.
    // No frame runs in between, so the read alone must pick up the new screen.
    ExpectCorners(corner, 490.0f, 1150.0f, 540.0f, 1200.0f);
    EXPECT_FLOAT_EQ(canvas.GetRectTransform().GetRect().height, 2400.0f);
}

struct PlacementCase {
    const char* name;
    // The size is added to the span between the anchors. With equal anchors it is the plain size;
    // with anchors 0 and 1, a width of -40 leaves margins of 20 at both sides.
    Vector2 anchorMin, anchorMax, pivot, position, size;
    // Expected rectangle in canvas units, as fractions of the canvas size plus offsets.
    float x0Fraction, x0, y0Fraction, y0, x1Fraction, x1, y1Fraction, y1;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleOnBothScreens) {
    // In the last case the anchors span a quarter to three quarters of the width and the size adds
    // nothing, so the rectangle is half the canvas wide. Its pivot is at the bottom, so it rises
    // from 100 to 180 above the middle.
    const PlacementCase cases[] = {
        {"centred", Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0.0f), Vector2(200.0f, 100.0f), 0.5f, -100.0f,
         0.5f, -50.0f, 0.5f, 100.0f, 0.5f, 50.0f},
        {"top-right inset", Vector2(1.0f), Vector2(1.0f), Vector2(1.0f), Vector2(-20.0f, -30.0f),
         Vector2(200.0f, 100.0f), 1.0f, -220.0f, 1.0f, -130.0f, 1.0f, -20.0f, 1.0f, -30.0f},
        {"bottom-left", Vector2(0.0f), Vector2(0.0f), Vector2(0.0f), Vector2(10.0f, 20.0f), Vector2(50.0f, 60.0f), 0.0f,
         10.0f, 0.0f, 20.0f, 0.0f, 60.0f, 0.0f, 80.0f},
        {"stretched with margins", Vector2(0.0f), Vector2(1.0f), Vector2(0.5f), Vector2(0.0f), Vector2(-40.0f, -100.0f),
         0.0f, 20.0f, 0.0f, 50.0f, 1.0f, -20.0f, 1.0f, -50.0f},
        {"bottom band", Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f),
         Vector2(0.0f, 150.0f), 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 150.0f},
        {"middle half, pivot low", Vector2(0.25f, 0.5f), Vector2(0.75f, 0.5f), Vector2(0.5f, 0.0f),
         Vector2(0.0f, 100.0f), Vector2(0.0f, 80.0f), 0.25f, 0.0f, 0.5f, 100.0f, 0.75f, 0.0f, 0.5f, 180.0f},
    };
    // The second screen differs in both scale and shape, a canvas of 1080 x 2400, so mixing up
    // units or assuming a fixed height would show.
    const ScreenCase screens[] = {{1080, 1920, 0.0f, 1.0f}, {720, 1600, 0.0f, 720.0f / 1080.0f}};
    for (const ScreenCase& s : screens) {
        SetScreen(s.width, s.height);
        Canvas& canvas = MakeCanvas("Canvas");
        const float w = static_cast<float>(s.width) / s.scale, h = static_cast<float>(s.height) / s.scale;
        for (const PlacementCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(s.width) + "x" + std::to_string(s.height));
            RectTransform& rect =
                MakeRect(c.name, canvas.GetRectTransform(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
            // Edges are computed in canvas units and then scaled to pixels. The top-right inset on
            // 720 x 1600 has its left edge at (1080 - 220) * 2 / 3 = 573.33.
            ExpectCorners(rect, (c.x0Fraction * w + c.x0) * s.scale, (c.y0Fraction * h + c.y0) * s.scale,
                          (c.x1Fraction * w + c.x1) * s.scale, (c.y1Fraction * h + c.y1) * s.scale, 0.02f);
            // The position must read back as it was set, whether the anchors coincide or stretch.
            EXPECT_NEAR(rect.AnchoredPosition().x, c.position.x, 1e-3f);
            EXPECT_NEAR(rect.AnchoredPosition().y, c.position.y, 1e-3f);
        }
        Object::DestroyImmediate(&canvas.GetGameObject());
    }
}

TEST_F(RectTransformTest, ChildrenKeepAnchoredPositionsWhenTheParentChanges) {
    Canvas& canvas = MakeCanvas("Canvas");
    // The children cover three kinds of attachment: badge hangs from the panel's top left corner,
    // inner stretches with a margin of 10, and dot sits on the right edge of inner, two levels
    // down.
    RectTransform& panel = MakeRect("Panel", canvas.GetRectTransform(), Vector2(0.0f), Vector2(400.0f));
    RectTransform& badge = MakeRect("Badge", panel, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f),
                                    Vector2(10.0f, -10.0f), Vector2(50.0f));
    RectTransform& inner =
        MakeRect("Inner", panel, Vector2(0.0f), Vector2(1.0f), Vector2(0.5f), Vector2(0.0f), Vector2(-20.0f));
    RectTransform& dot = MakeRect("Dot", inner, Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f),
                                  Vector2(-5.0f, 0.0f), Vector2(10.0f));

    // Only the panel is touched from here on; its descendants must follow when they are read.
    panel.SetSizeDelta(Vector2(600.0f, 200.0f));
    panel.SetAnchoredPosition(Vector2(100.0f, 0.0f));
    // The panel spans x 340..940, y 860..1060 on the 1080 x 1920 canvas.
    ExpectCorners(panel, 340.0f, 860.0f, 940.0f, 1060.0f);
    ExpectCorners(badge, 350.0f, 1000.0f, 400.0f, 1050.0f);
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(10.0f, -10.0f));
    ExpectCorners(inner, 350.0f, 870.0f, 930.0f, 1050.0f);
    // Inner ends at 930, so with an offset of -5 the dot's right edge is 925. Its height follows
    // the panel's middle, 960.
    ExpectCorners(dot, 915.0f, 955.0f, 925.0f, 965.0f);

    panel.SetPivot(Vector2(0.0f, 0.0f));  // the local position stays: the rectangle moves up-right
    // The pivot point stays at (640, 960), but it is now the lower left corner instead of the
    // centre, which shifts the panel by half its size, 300 and 100.
    ExpectCorners(panel, 640.0f, 960.0f, 1240.0f, 1160.0f);
    ExpectCorners(badge, 650.0f, 1100.0f, 700.0f, 1150.0f);
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsets) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Stretch", canvas.GetRectTransform(), Vector2(0.0f), Vector2(1.0f), Vector2(0.5f),
                                   Vector2(0.0f), Vector2(0.0f));
    rect.SetOffsetMin(Vector2(30.0f, 40.0f));
    // Moving the upper right corner must leave the lower left where the previous call put it; both
    // are read back below.
    rect.SetOffsetMax(Vector2(-50.0f, -60.0f));
    ExpectCorners(rect, 30.0f, 40.0f, 1030.0f, 1860.0f);
    EXPECT_NEAR(rect.OffsetMin().x, 30.0f, 1e-3f);
    EXPECT_NEAR(rect.OffsetMax().y, -60.0f, 1e-3f);

    struct EdgeCase {
        RectTransform::Edge edge;
        float x0, y0, x1, y1;
    };
    // Pinning affects one axis: x for Left and Right, y for Top and Bottom. The other keeps the
    // centred span, 490 to 590 across or 910 to 1010 up. For Right, the far edge is 1080 - 10 =
    // 1070.
    const EdgeCase edges[] = {
        {RectTransform::Edge::Left, 10.0f, 910.0f, 110.0f, 1010.0f},
        {RectTransform::Edge::Right, 970.0f, 910.0f, 1070.0f, 1010.0f},
        {RectTransform::Edge::Top, 490.0f, 1810.0f, 590.0f, 1910.0f},
        {RectTransform::Edge::Bottom, 490.0f, 10.0f, 590.0f, 110.0f},
    };
    for (const EdgeCase& e : edges) {
        SCOPED_TRACE(static_cast<int>(e.edge));
        RectTransform& r = MakeRect("Edge", canvas.GetRectTransform(), Vector2(0.0f, 0.0f), Vector2(100.0f));
        r.SetAnchoredPosition(Vector2(0.0f, 0.0f));
        // A 100 x 100 square centred on the canvas, then pinned 10 units from one edge.
        r.SetInsetAndSizeFromParentEdge(e.edge, 10.0f, 100.0f);
        ExpectCorners(r, e.x0, e.y0, e.x1, e.y1);
    }
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceAndRederivesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& left = MakeRect("Left", canvas.GetRectTransform(), Vector2(-300.0f, 0.0f), Vector2(200.0f));
    RectTransform& right = MakeRect("Right", canvas.GetRectTransform(), Vector2(300.0f, 0.0f), Vector2(200.0f));
    RectTransform& item = MakeRect("Item", left, Vector2(0.0f), Vector2(40.0f));
    ExpectCorners(item, 220.0f, 940.0f, 260.0f, 980.0f);
    item.SetParent(&right, true);
    ExpectCorners(item, 220.0f, 940.0f, 260.0f, 980.0f);
    // The item stays at x 240 while its new parent is centred at 840, so its position relative to
    // the anchors becomes 240 - 840 = -600.
    EXPECT_NEAR(item.AnchoredPosition().x, -600.0f, 1e-3f);
    item.SetAnchoredPosition(Vector2(0.0f));
    // Zero now means the centre of the new parent, which proves that the anchors are resolved
    // against it.
    ExpectCorners(item, 820.0f, 940.0f, 860.0f, 980.0f);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoRotatedAndScaledRectangles) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Turned", canvas.GetRectTransform(), Vector2(0.0f), Vector2(200.0f, 100.0f));
    rect.SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    rect.SetLocalScale(Vector3(2.0f));
    // Turned a quarter anticlockwise and doubled: local +x points up the screen.
    Vector2 local;
    ASSERT_TRUE(rect.ScreenPointToLocalPoint(Vector2(540.0f, 960.0f + 150.0f), local));
    // Local coordinates start at the pivot, and the scale is divided out: 150 pixels up the screen
    // are 75 units along local x.
    EXPECT_NEAR(local.x, 75.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    // On screen the rectangle is 200 wide and 400 tall, so it reaches 200 above its centre but
    // only 100 to the side. An unrotated box would give the opposite answers for 190 up and 110
    // right.
    EXPECT_TRUE(rect.ContainsScreenPoint(Vector2(540.0f, 960.0f + 190.0f)));
    EXPECT_FALSE(rect.ContainsScreenPoint(Vector2(540.0f + 110.0f, 960.0f)));
    EXPECT_TRUE(rect.ContainsScreenPoint(Vector2(540.0f + 90.0f, 960.0f)));
}

TEST_F(RectTransformTest, UiObjectsGetARectTransformInPlaceOfTheirTransform) {
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_EQ(dynamic_cast<RectTransform*>(&plain->GetTransform()), nullptr);
    GameObject* ui = GameObject::Create<RectTransform>("UI", &plain->GetTransform());
    EXPECT_NE(dynamic_cast<RectTransform*>(&ui->GetTransform()), nullptr);
    EXPECT_EQ(ui->ParentObject(), plain);

    GameObject* child = GameObject::Create("Child", &plain->GetTransform());
    // Values other than the defaults, so that a swap which failed to carry them over would be
    // noticed.
    plain->GetTransform().SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    plain->GetTransform().SetLocalScale(Vector3(2.0f));
    // Taken before the swap because a raw pointer could not be tested afterwards; the handle turns
    // false once the old transform is gone.
    const Handle<Transform> old(&plain->GetTransform());
    RectTransform& rect = plain->UseTransform<RectTransform>();
    EXPECT_EQ(&plain->GetTransform(), &rect);
    EXPECT_FALSE(old);
    EXPECT_EQ(rect.LocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(rect.LocalScale(), Vector3(2.0f));
    // Children and their order survive the swap: the UI object was created first, so this one has
    // index 1.
    EXPECT_EQ(rect.GetChild(1), &child->GetTransform());
    // Asking for a type that is already in place returns the same transform and does not build
    // another.
    EXPECT_EQ(&plain->UseTransform<RectTransform>(), &rect);
    EXPECT_EQ(plain->GetComponentAt(0), &rect);
    // The transform sits at index 0, and an index one past the end yields null.
    EXPECT_EQ(plain->GetComponentAt(plain->ComponentCount()), nullptr);
}

TEST_F(RectTransformTest, HierarchyVersionMarksTreeChanges) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    // The counter is shared by all objects, so the test compares successive readings and expects
    // no particular value or step.
    uint64_t v = GameObject::HierarchyVersion();
    a->SetActive(false);
    EXPECT_GT(GameObject::HierarchyVersion(), v);
    v = GameObject::HierarchyVersion();
    b->GetTransform().SetParent(&a->GetTransform());
    EXPECT_GT(GameObject::HierarchyVersion(), v);
    v = GameObject::HierarchyVersion();
    // Moving and renaming leave the tree's shape and activity as they were, so neither may advance
    // the counter.
    a->GetTransform().SetLocalPosition(Vector3(5.0f));
    b->SetName("Renamed");
    EXPECT_EQ(GameObject::HierarchyVersion(), v);
    Object::DestroyImmediate(b);
    EXPECT_GT(GameObject::HierarchyVersion(), v);
}

}  // namespace
}  // namespace Engine
