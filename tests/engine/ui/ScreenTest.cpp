/*
 * Checks the rectangle Screen reports as safe, the option text that simulates one, and the
 * orientation and density taken from the display. Each test sizes the screen through the fixture
 * and then reads Screen's static state, so a simulation stays in force until it is cleared. The
 * last test turns the safe area into panel anchors and measures the resulting corners in pixels.
 */
#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/UIFixture.h"

namespace Engine {
namespace {

using Testing::UIFixture;

class ScreenTest : public UIFixture {};

TEST_F(ScreenTest, SafeAreaIsTheWholeScreenUnlessSimulated) {
    SetScreen(1080, 2400);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0.0f, 0.0f, 1080.0f, 2400.0f}));
    Screen::SimulateSafeArea(80.0f, 150.0f);
    // The first inset is cut from the top and the second from the bottom, with y counted up from
    // the bottom edge: y is 150 and the height is 2400 - 80 - 150 = 2170.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0.0f, 150.0f, 1080.0f, 2170.0f}));
    SetScreen(720, 1600);  // the simulation is in pixels and follows the screen
    EXPECT_EQ(Screen::SafeArea(), (Rect{0.0f, 150.0f, 720.0f, 1370.0f}));
    Screen::ClearSafeAreaSimulation();
    EXPECT_EQ(Screen::SafeArea(), (Rect{0.0f, 0.0f, 720.0f, 1600.0f}));
}

TEST_F(ScreenTest, SafeAreaOptionParsing) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {{"80,150", true}, {"0,0", true},   {"12.5,40", true}, {"80", false},
                          {"a,b", false},   {"-5,3", false}, {"", false},       {"80,150,3", false}};
    SetScreen(1080, 2400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // An accepted text leaves its simulation active. Without this reset a rejected case would
        // see the previous insets instead of the full screen.
        Screen::ClearSafeAreaSimulation();
        EXPECT_EQ(Screen::ParseSafeAreaOption(c.text), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(Screen::SafeArea(), (Rect{0.0f, 0.0f, 1080.0f, 2400.0f}));
        }
    }
    ASSERT_TRUE(Screen::ParseSafeAreaOption("80,150"));
    EXPECT_EQ(Screen::SafeArea(), (Rect{0.0f, 150.0f, 1080.0f, 2170.0f}));
}

TEST_F(ScreenTest, OrientationAndDensity) {
    SetScreen(1080, 1920);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    SetScreen(1920, 1080);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
    Display::SetSize(1080, 1920, 2.0f);
    // A density of 2 reads as 160 * 2 = 320 dpi until SetDpi replaces it.
    EXPECT_FLOAT_EQ(Screen::Dpi(), 320.0f);
    Screen::SetDpi(440.0f);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 440.0f);
}

// A panel anchored by the safe area's fractions of the screen, as a safe-area adapter sets
// it, covers exactly the safe pixels on any screen and canvas scale.
TEST_F(ScreenTest, PanelsAnchoredToTheSafeAreaStayClearOfNotchAndBanner) {
    const int sizes[][2] = {{1080, 1920}, {720, 1600}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size[0]);
        SetScreen(size[0], size[1]);
        Screen::SimulateSafeArea(90.0f, 160.0f);
        Canvas& canvas = MakeCanvas("Canvas");
        const Rect safe = Screen::SafeArea();
        const float w = static_cast<float>(size[0]), h = static_cast<float>(size[1]);
        RectTransform& panel = MakeRect("Safe", canvas.GetRectTransform(), Vector2(0.0f), Vector2(1.0f), Vector2(0.5f),
                                        Vector2(0.0f), Vector2(0.0f));
        // At 1080 x 1920 the safe pixels run from y 160 to 1830, so the anchors are about 0.083
        // and 0.953. Position and size delta are zero, which makes the panel equal its anchor span
        // at any scale.
        panel.SetAnchors(Vector2(safe.x / w, safe.y / h), Vector2(safe.XMax() / w, safe.YMax() / h));
        RectTransform& topBar = MakeRect("TopBar", panel, Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(0.5f, 1.0f),
                                         Vector2(0.0f), Vector2(0.0f, 100.0f));
        const auto corners = topBar.GetWorldCorners();
        EXPECT_NEAR(corners[2].y, h - 90.0f, 0.01f);
        // The bar is 100 canvas units high, so only that term takes the scale factor; the insets
        // are already pixels.
        EXPECT_NEAR(corners[0].y, h - 90.0f - 100.0f * canvas.ScaleFactor(), 0.01f);
        EXPECT_NEAR(panel.GetWorldCorners()[0].y, 160.0f, 0.01f);
        Object::DestroyImmediate(&canvas.GetGameObject());
    }
}

}  // namespace
}  // namespace Engine
