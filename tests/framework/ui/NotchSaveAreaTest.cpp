/*
 * Checks how the screen's safe-area insets and a banner's height turn into anchors on full-screen
 * panels. The fixture stretches one panel over a 1080 x 2400 canvas; a test simulates insets,
 * hands over panels before or after Init, and compares the anchors as fractions of the screen.
 * Init receives the canvas size, and the static calls then work on what it set up.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/ui/NotchSaveArea.h"
#include "tests/framework/ui/UITestFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector2;

class NotchSaveAreaTest : public UITestFixture {
protected:
    void SetUp() override {
        UITestFixture::SetUp();
        SetScreen(1080, 2400);
        Engine::Canvas& canvas = MakeCanvas("Canvas");
        panel = &MakeRect("Safe Panel", canvas.GetRectTransform(), Vector2(0.0f), Vector2(0.0f));
        // Stretched over the whole parent, the panel already has the anchors expected when there
        // are no insets.
        panel->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    }

    void ExpectAnchors(const Engine::RectTransform& rect, Vector2 min, Vector2 max) const {
        EXPECT_NEAR(rect.AnchorMin().x, min.x, 1e-6f);
        EXPECT_NEAR(rect.AnchorMin().y, min.y, 1e-6f);
        EXPECT_NEAR(rect.AnchorMax().x, max.x, 1e-6f);
        EXPECT_NEAR(rect.AnchorMax().y, max.y, 1e-6f);
    }

    Engine::RectTransform* panel = nullptr;
    NotchSaveArea area;
};

TEST_F(NotchSaveAreaTest, ABannerPushesTheContentUpByItsHeightAndAMargin) {
    NotchSaveArea::SetBannerHeightProvider([] { return 150.0f; });
    area.safePanels.emplace_back(panel);

    area.Init(Vector2(1080.0f, 2400.0f));

    // The banner's 150 plus a margin of 10 lift the bottom edge by 160 of 2400, about 0.067.
    ExpectAnchors(*panel, {0.0f, 160.0f / 2400.0f}, {1.0f, 1.0f});
    EXPECT_FLOAT_EQ(NotchSaveArea::TopOffset(), 0.0f);
}

TEST_F(NotchSaveAreaTest, ANotchKeepsContentBelowItAndSetsTheTopOffsetInCanvasUnits) {
    Engine::Screen::SimulateSafeArea(120.0f, 0.0f);
    area.Init(Vector2(540.0f, 1200.0f));

    // Registering after Init has to set the anchors by itself, as no Refresh follows.
    NotchSaveArea::RegisterRectTransform(*panel);

    // The anchor is a fraction of the screen, 2280 / 2400 = 0.95, whatever the canvas size; only
    // the top offset is converted to canvas units.
    ExpectAnchors(*panel, {0.0f, 0.0f}, {1.0f, 2280.0f / 2400.0f});
    EXPECT_NEAR(NotchSaveArea::TopOffset(), 60.0f, 1e-3f) << "120 pixels of a UI half the screen's size";
}

TEST_F(NotchSaveAreaTest, WithoutConformYTheVerticalInsetsAreIgnored) {
    Engine::Screen::SimulateSafeArea(120.0f, 40.0f);
    // With conformY left on, these insets would give anchors from 40 / 2400 to 2280 / 2400.
    area.conformY = false;
    area.safePanels.emplace_back(panel);

    area.Init(Vector2(1080.0f, 2400.0f));

    ExpectAnchors(*panel, {0.0f, 0.0f}, {1.0f, 1.0f});
}

TEST_F(NotchSaveAreaTest, RefreshReappliesOnlyWhenForcedOrWhenTheScreenChanged) {
    area.safePanels.emplace_back(panel);
    area.Init(Vector2(1080.0f, 2400.0f));
    // These anchors match no safe area, so they act as a marker: if they survive a Refresh, it
    // wrote nothing.
    panel->SetAnchors(Vector2(0.2f), Vector2(0.8f));

    NotchSaveArea::Refresh();
    ExpectAnchors(*panel, Vector2(0.2f), Vector2(0.8f));
    NotchSaveArea::Refresh(true);
    ExpectAnchors(*panel, Vector2(0.0f), Vector2(1.0f));
    panel->SetAnchors(Vector2(0.2f), Vector2(0.8f));
    Engine::Screen::SimulateSafeArea(240.0f, 0.0f);
    NotchSaveArea::Refresh();

    // The inset of 240 takes a tenth of 2400 off the top, and is applied without the force flag.
    ExpectAnchors(*panel, Vector2(0.0f), {1.0f, 0.9f});
}

TEST_F(NotchSaveAreaTest, DestroyedElementsAreDroppedAndTheRestStillFollow) {
    Engine::RectTransform& other = MakeRect("Other", *panel->Parent(), Vector2(0.0f), Vector2(10.0f));
    area.safePanels.emplace_back(panel);
    area.safePanels.emplace_back(&other);
    area.Init(Vector2(1080.0f, 2400.0f));
    Engine::Object::Destroy(&panel->GetGameObject());
    // An empty frame lets the destruction take effect before Refresh goes through the panels;
    // panel must not be read after this.
    Step(0.0f);

    Engine::Screen::SimulateSafeArea(240.0f, 0.0f);
    NotchSaveArea::Refresh();

    ExpectAnchors(other, Vector2(0.0f), {1.0f, 0.9f});
}

}  // namespace
}  // namespace Kelvane::Testing
