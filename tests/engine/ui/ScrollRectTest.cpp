/*
 * Drives a vertical ScrollRect by pointer, by script and by scrollbar, and checks where its
 * content ends up. SetUp builds one scene for every test, and most checks come down to the
 * content's anchored y, which runs from 0 at the top to 600 at the end. Pointer helpers advance a
 * frame per call, so drags, inertia and spring-back play out in simulated time. The clipping test
 * also looks at the draw commands and at raycasts through the viewport's mask.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteBatch.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIRenderer.h"
#include "tests/engine/ui/UIFixture.h"

namespace Engine {
namespace {

using Testing::UIFixture;

// A 400 x 400 viewport at the centre of the 1080 x 1920 canvas (x 340..740, y 760..1160)
// scrolling a 1000 high column of ten 100 high items.
class ScrollRectTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = &MakeCanvas("Canvas");
        viewport = &MakeRect("Viewport", canvas->GetRectTransform(), Vector2(0.0f), Vector2(400.0f));
        viewport->GetGameObject().AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
        viewport->GetGameObject().AddComponent<RectMask2D>();
        scroll = viewport->GetGameObject().AddComponent<ScrollRect>();
        // The content is stretched to the viewport's width and hangs from its top edge by a top
        // pivot, so an anchored y of 0 aligns the two tops.
        content = &MakeRect("Content", *viewport, Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(0.5f, 1.0f),
                            Vector2(0.0f), Vector2(0.0f, 1000.0f));
        for (int i = 0; i < 10; ++i) {
            RectTransform& item =
                MakeRect("Item", *content, Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(0.5f, 1.0f),
                         Vector2(0.0f, -100.0f * static_cast<float>(i)), Vector2(0.0f, 100.0f));
            item.GetGameObject().AddComponent<Image>()->SetColor(
                {0.0f, 0.5f + 0.05f * static_cast<float>(i), 0.0f, 1.0f});
            items.push_back(&item);
        }
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }
    // Grows as the content moves up. The furthest in-range value is the content height less the
    // viewport height, 1000 - 400 = 600.
    float ContentY() const { return content->AnchoredPosition().y; }

    Canvas* canvas = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<RectTransform*> items;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTheContentEnds) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
    struct Case {
        float normalized, contentY;
    };
    // The normalized position counts from the bottom, so y = (1 - normalized) * 600: 0.25 gives
    // 0.75 * 600 = 450.
    const Case cases[] = {{0.0f, 600.0f}, {0.25f, 450.0f}, {1.0f, 0.0f}, {0.5f, 300.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normalized);
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(ContentY(), c.contentY, 1e-3f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalized, 1e-5f);
    }
    scroll->SetNormalizedPosition(Vector2(0.0f, 1.0f));
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndClampedStopsAtTheEnd) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    Press(Vector2(540.0f, 900.0f));
    MoveTo(Vector2(540.0f, 1100.0f));
    EXPECT_NEAR(ContentY(), 200.0f, 1e-3f);
    // The pointer is now 1000 above the press and far outside the viewport, yet the drag still
    // holds; the content stops at 600.
    MoveTo(Vector2(540.0f, 1900.0f));
    EXPECT_NEAR(ContentY(), 600.0f, 1e-3f);
    Release(Vector2(540.0f, 1900.0f));
    // Half a second of frames shows that nothing drifts after the release.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(ContentY(), 600.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
}

TEST_F(ScrollRectTest, ElasticOverscrollRubberBandsAndSpringsBack) {
    scroll->SetInertia(false);
    Press(Vector2(540.0f, 900.0f));
    MoveTo(Vector2(540.0f, 700.0f));  // pulling the top of the content down by 200
    const float pulled = ContentY();
    // The pull past the end is damped: the content follows the pointer, but by less than the full
    // 200.
    EXPECT_LT(pulled, -20.0f);
    EXPECT_GT(pulled, -200.0f);
    Release(Vector2(540.0f, 700.0f));
    Frame();
    EXPECT_GT(ContentY(), pulled);
    // Ninety frames are 1.5 seconds, enough for the spring to settle within half a unit.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, InertiaCarriesAFlingAndDecays) {
    Press(Vector2(540.0f, 800.0f));
    // Four moves of 40, one per frame, give the content a steady upward speed to carry on with.
    for (int i = 1; i <= 4; ++i) MoveTo(Vector2(540.0f, 800.0f + 40.0f * static_cast<float>(i)));
    EXPECT_NEAR(ContentY(), 160.0f, 1e-3f);
    Release(Vector2(540.0f, 960.0f));
    const float released = ContentY();
    // Release runs a frame of its own, so inertia has already moved the content past the 160 that
    // was dragged.
    EXPECT_GT(released, 160.0f);
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    Frame();
    EXPECT_GT(ContentY(), released);
    for (int i = 0; i < 600; ++i) Frame();
    // After ten seconds the velocity must be exactly zero, not merely small, or the content would
    // keep creeping and the equality check below could fail.
    EXPECT_EQ(scroll->Velocity(), Vector2(0.0f));
    const float rest = ContentY();
    Frame();
    EXPECT_EQ(ContentY(), rest);
    EXPECT_LE(rest, 600.0f + 0.5f);
}

TEST_F(ScrollRectTest, ScrollbarFollowsAndDrivesThePosition) {
    RectTransform& bar = MakeRect("Bar", canvas->GetRectTransform(), Vector2(250.0f, 0.0f), Vector2(20.0f, 400.0f));
    bar.GetGameObject().AddComponent<Image>();
    RectTransform& handle =
        MakeRect("Handle", bar, Vector2(0.0f), Vector2(1.0f), Vector2(0.5f), Vector2(0.0f), Vector2(0.0f));
    handle.GetGameObject().AddComponent<Image>();
    auto* scrollbar = bar.GetGameObject().AddComponent<Scrollbar>();
    scrollbar->SetHandleRect(&handle);
    scrollbar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(scrollbar);
    Frame();
    // The bar's size is the visible share of the content, 400 / 1000 = 0.4.
    EXPECT_NEAR(scrollbar->Size(), 0.4f, 1e-5f);
    EXPECT_NEAR(scrollbar->Value(), 1.0f, 1e-5f);
    // The handle takes 0.4 of the bar and slides over the remaining 0.6, so at value 1 it spans
    // 0.6 to 1.0.
    EXPECT_NEAR(handle.AnchorMin().y, 0.6f, 1e-5f);
    EXPECT_NEAR(handle.AnchorMax().y, 1.0f, 1e-5f);

    // Setting the bar moves the content at once. The other direction is read after a frame.
    scrollbar->SetValue(0.0f);
    EXPECT_NEAR(ContentY(), 600.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    Frame();
    EXPECT_NEAR(scrollbar->Value(), 0.5f, 1e-5f);

    scrollbar->SetNumberOfSteps(3);
    // Three steps allow 0, 0.5 and 1, and 0.8 snaps to the nearest, which is 1.
    scrollbar->SetValue(0.8f);
    EXPECT_FLOAT_EQ(scrollbar->Value(), 1.0f);
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);

    // Dragging the handle to the bottom of the bar scrolls to the end.
    Press(ScreenCenter(handle));
    // The bar is centred at x 540 + 250 = 790 and ends at y 760, so this point lies below it and
    // the value stops at 0.
    MoveTo(Vector2(790.0f, 700.0f));
    Release(Vector2(790.0f, 700.0f));
    EXPECT_FLOAT_EQ(scrollbar->Value(), 0.0f);
    EXPECT_NEAR(ContentY(), 600.0f, 1e-3f);
}

TEST_F(ScrollRectTest, TheViewportClipsDrawingAndPointerHits) {
    SpriteBatch batch;
    batch.Begin(1080, 1920);
    UIRenderer::Draw(batch);
    // The viewport's own image, then the four visible items; the six below are culled.
    EXPECT_EQ(batch.QuadCount(), 5);
    for (const SpriteBatch::Command& c : batch.Commands()) {
        EXPECT_TRUE(c.scissored);
        EXPECT_EQ(c.scissor, (Rect{340.0f, 760.0f, 400.0f, 400.0f}));
    }
    // Item 4 reaches down to y 660, but below the viewport it is clipped away.
    EXPECT_EQ(EventSystem::RaycastTop(Vector2(540.0f, 700.0f)), nullptr);
    // Item 0 covers y 1060 to 1160 here. Scrolled to the end the content is 600 higher, which puts
    // item 6 in the same place.
    EXPECT_EQ(EventSystem::RaycastTop(Vector2(540.0f, 1100.0f)), &items[0]->GetGameObject());

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(EventSystem::RaycastTop(Vector2(540.0f, 1100.0f)), &items[6]->GetGameObject());
    batch.Begin(1080, 1920);
    UIRenderer::Draw(batch);
    // Items 6 to 9 are visible now, so the total is again one viewport image and four items.
    EXPECT_EQ(batch.QuadCount(), 5);
}

TEST_F(ScrollRectTest, ADisabledScrollRectDoesNotMove) {
    scroll->SetEnabled(false);
    Press(Vector2(540.0f, 900.0f));
    MoveTo(Vector2(540.0f, 1100.0f));
    Release(Vector2(540.0f, 1100.0f));
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Engine
