/*
 * Snaps a scroll view to chosen rows and checks where its content comes to rest. The fixture
 * builds the view, content and rows, and each test hands a started snap to Settle, which steps
 * time and returns the final position. Moving the content up by some amount raises each row by the
 * same amount, so an expected y is the wanted height minus the row's present height.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/tween/TweenExtensions.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::RectTransform;
using Engine::Vector2;

RectTransform& MakeRect(const char* name, Engine::Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 size,
                        Vector2 position) {
    auto& rect = static_cast<RectTransform&>(Engine::GameObject::Create<RectTransform>(name, parent)->GetTransform());
    // Both anchor corners get the same point, so the size delta below is the full size.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A vertical list: a 100 x 200 view over six 100-unit rows. In the view's space (origin at
// its centre) the view spans y -100..100, the content starts at 100 and row i is centred at
// 50 - 100 i, so the content can move up by at most 400.
class SnapToTargetTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        RectTransform& view = MakeRect("View", nullptr, Vector2(0.5f), Vector2(0.5f), {100, 200}, {0, 0});
        scroll = view.GetGameObject().AddComponent<Engine::ScrollRect>();
        // Leaves vertical scrolling alone, so snaps must keep x at 0.
        scroll->SetHorizontal(false);
        // Anchored and pivoted at the top centre, so position 0 lines the content's top up with
        // the view's top.
        content = &MakeRect("Content", &view, {0.5f, 1.0f}, {0.5f, 1.0f}, {100, 600}, {0, 0});
        scroll->SetContent(content);
        // Row positions are measured from the content's top, which lies at 100 in the view: row 3
        // is at -350 here and at -250 there.
        for (int i = 0; i < 6; ++i)
            rows.push_back(
                &MakeRect("Row", content, {0.5f, 1.0f}, Vector2(0.5f), {100, 100}, {0, -50.0f - 100.0f * i}));
    }

    // Where the content ends up, after the 0.5 s snap and with its midpoint checked.
    Vector2 Settle(TweenCaseHandle snap, Vector2 expected) {
        EXPECT_TRUE(snap);
        Step(0.25f);
        const Vector2 half = content->AnchoredPosition();
        // The content starts at 0, so half the time means half the final distance.
        EXPECT_NEAR(half.y, expected.y * 0.5f, 1e-3f);
        Step(0.25f);
        // One step beyond the end, to show that the content stays put.
        Step(0.25f);
        return content->AnchoredPosition();
    }

    Engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<RectTransform*> rows;
};

TEST_F(SnapToTargetTest, SnapToTargetCentresTheRowPlusTheOffset) {
    // Row 3 has to rise from -250 to 20, which is 270. The 30 passed before the 20 leaves x
    // unchanged.
    const Vector2 end = Settle(TweenExtensions::SnapToTarget(*scroll, *rows[3], 0.5f, 30.0f, 20.0f), {0, 270});

    EXPECT_NEAR(end.y, 270.0f, 1e-3f) << "row 3 at -250 brought to +20";
    EXPECT_NEAR(end.x, 0.0f, 1e-3f) << "the view does not scroll sideways";
}

TEST_F(SnapToTargetTest, SnapTopPutsTheRowsTopEdgeBelowTheViewsTop) {
    // Row 2 is centred at -150 with its top at -100. The goal is 10 under the view's top, 90, so
    // the content moves 190.
    const Vector2 end = Settle(TweenExtensions::DoSnapTargetTop(*scroll, *rows[2], 0.5f, 10.0f), {0, 190});

    EXPECT_NEAR(end.y, 190.0f, 1e-3f) << "row 2's top at -100 brought to 90";
}

TEST_F(SnapToTargetTest, SnapBottomPutsTheRowsBottomEdgeAboveTheViewsBottom) {
    // Row 3's bottom edge is at -250 - 50 = -300 and the view's bottom is at -100, so the move is
    // 200.
    const Vector2 end = Settle(TweenExtensions::DoSnapTargetBottom(*scroll, *rows[3], 0.5f), {0, 200});

    EXPECT_NEAR(end.y, 200.0f, 1e-3f) << "row 3's bottom at -300 brought to -100";
}

TEST_F(SnapToTargetTest, TheContentKeepsCoveringTheView) {
    // The last row sits at -450, but content 600 high over a view of 200 can move only 400 before
    // its lower edge would enter the view.
    const Vector2 end = Settle(TweenExtensions::SnapToTarget(*scroll, *rows[5], 0.5f), {0, 400});

    EXPECT_NEAR(end.y, 400.0f, 1e-3f) << "centring the last row would need 450";
}

}  // namespace
}  // namespace Kelvane::Testing
