/*
 * Draws a UI page offscreen and checks the resulting pixels, so the page controller, layout, text
 * and renderer are tested together. SetUp opens the window, then creates the renderer, registers
 * the page as a template and builds a canvas with a controller around it. The test shows and hides
 * the page and calls Capture after each change, which steps a frame, renders it and reads it back
 * into the pixels that the checks look at.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/runtime/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIPage.h"
#include "tests/framework/ui/UITestFixture.h"
#include "tests/support/GlDriverPin.h"

namespace Kelvane::Testing {
namespace {

using Engine::Color32;
using Engine::GameObject;
using Engine::Vector2;

// A quarter of the reference resolution: one canvas unit is a quarter pixel.
constexpr int WIDTH = 270;
constexpr int HEIGHT = 480;

// A page that opens and closes without animating.
class LevelPage final : public UIPage {
public:
    void Init() override {}
    // With no animation to wait for, the page reports itself opened from inside the show call, so
    // one captured frame after ShowPage is enough.
    void PlayShowAnimation() override { UIController::OnPageOpened(*this); }
    void PlayHideAnimation() override { UIController::OnPageClosed(*this); }
};

// Position and size are in canvas units, and the position is measured from the middle of the
// parent.
GameObject& Child(const char* name, GameObject& parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create<Engine::RectTransform>(name, &parent.GetTransform());
    auto& rect = static_cast<Engine::RectTransform&>(object->GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return *object;
}

// A dark blue panel of 800 x 1000 units with a green button below the middle and a white
// label above it.
void BuildLevelPage(GameObject& root) {
    // Filling the parent makes the page as large as the canvas above it, so the children's
    // positions count from the middle of the screen.
    root.UseTransform<Engine::RectTransform>().FillParent();
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::GraphicRaycaster>();
    root.AddComponent<LevelPage>();
    // Made first, the panel is drawn first, and the button and label appear over it.
    Child("Panel", root, {0, 0}, {800, 1000}).AddComponent<Engine::Image>()->SetColor({0.1f, 0.15f, 0.4f, 1.0f});
    // In pixels the centre is (135, 240 - 300 / 4 = 165) and the size 100 x 40, which gives x
    // 85..185 and y 145..185.
    GameObject& button = Child("Play Button", root, {0, -300}, {400, 160});
    button.AddComponent<Engine::Image>()->SetColor({0.2f, 0.8f, 0.3f, 1.0f});
    button.AddComponent<Engine::Button>();
    auto* label = Child("Title", root, {0, 250}, {700, 200}).AddComponent<Engine::Text>();
    label->SetText("LEVEL 3");
    label->SetFontSize(120.0f);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
}

// A machine that cannot make an offscreen GL ES context fails this test, unless the
// environment variable ROVER_ALLOW_NO_GL is set to skip it instead.
bool MaySkipWithoutGl() {
    const char* allow = std::getenv("ROVER_ALLOW_NO_GL");
    // Unset, empty and "0" all mean no; any other text means yes. The null check has to come
    // first, as a string_view cannot be made from a null pointer.
    return allow && *allow && std::string_view(allow) != "0";
}

class PageScreenshotTest : public UITestFixture {
protected:
    void SetUp() override {
        UITestFixture::SetUp();
        Engine::WindowSettings settings;
        settings.width = WIDTH;
        settings.height = HEIGHT;
        settings.offscreen = true;
        settings.vsync = false;
        // Both macros return from SetUp. The test body is then not run but TearDown still is, so
        // it has to cope with a renderer that was never made.
        if (!window.Open(settings)) {
            if (MaySkipWithoutGl()) GTEST_SKIP() << "no offscreen GL ES context";
            FAIL() << "no offscreen GL ES context (set ROVER_ALLOW_NO_GL=1 to skip)";
        }
        Engine::Testing::PinGlDriver();
        SetScreen(WIDTH, HEIGHT);
        // The renderer needs the GL context, so it is made only after the window has opened.
        renderer = std::make_unique<Engine::ForwardRenderer>();
        ASSERT_TRUE(renderer->IsValid());
        Engine::UIRenderer::Install();

        Engine::Template::Register("Level Page", BuildLevelPage);
        GameObject* root = GameObject::Create<Engine::RectTransform>("Main Canvas");
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::CanvasScaler>();
        root->AddComponent<Engine::GraphicRaycaster>();
        // The page is put under the canvas before the controller is initialised, so it is there
        // when InitPages runs.
        Engine::Instantiate("Level Page", &root->GetTransform());
        auto* controller = root->AddComponent<UIController>();
        controller->Init();
        controller->InitPages();
    }
    void TearDown() override {
        // Undone in reverse: the renderer goes while the window still holds the GL context its
        // resources belong to.
        Engine::UIRenderer::Uninstall();
        renderer.reset();
        window.Close();
        UITestFixture::TearDown();
    }

    void Capture() {
        Step(1.0f / 60.0f);
        renderer->Render();
        ASSERT_TRUE(renderer->ReadPixels(0, 0, WIDTH, HEIGHT, pixels));
    }
    // Rows are stored from the bottom up, so (5, 5) is element 5 * 270 + 5 = 1355. The coordinates
    // must lie inside the image, and a Capture must have filled it.
    Color32 Pixel(int x, int y) const { return pixels[static_cast<size_t>(y * WIDTH + x)]; }
    // Pixels whose red channel is above 200 in a rectangle: the white glyphs.
    int BrightPixels(int x0, int y0, int x1, int y1) const {
        // The upper bounds are not included. The panel's red is 26 and the button's 51, so neither
        // counts as bright.
        int bright = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) bright += Pixel(x, y).r > 200 ? 1 : 0;
        return bright;
    }
    void ExpectPixel(int x, int y, Color32 expected) const {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        // The tolerance of 3 allows for rounding in the colour conversion; alpha is not compared.
        const Color32 c = Pixel(x, y);
        EXPECT_NEAR(c.r, expected.r, 3);
        EXPECT_NEAR(c.g, expected.g, 3);
        EXPECT_NEAR(c.b, expected.b, 3);
    }

    Engine::Window window;
    std::unique_ptr<Engine::ForwardRenderer> renderer;
    std::vector<Color32> pixels;
};

// In pixels (origin bottom-left): the panel spans x 35..235, y 115..365; the button
// x 85..185, y 145..185; the label's box x 47..222, y 277..327.
TEST_F(PageScreenshotTest, APageShownThroughTheControllerIsDrawnAndGoneWhenHidden) {
    // Without a default font the label would draw no glyphs, so the test stops here with a clearer
    // failure.
    ASSERT_NE(Engine::Font::Default(), nullptr);
    constexpr Color32 BLACK{0, 0, 0, 255};
    // The page's colours times 255, rounded: 0.1 becomes 26, 0.15 becomes 38 and 0.4 becomes 102.
    constexpr Color32 PANEL{26, 38, 102, 255};
    constexpr Color32 BUTTON{51, 204, 77, 255};

    Capture();
    // The page already exists here but has not been shown, so the spots it will cover must still
    // be black.
    ExpectPixel(135, 165, BLACK);
    ExpectPixel(50, 130, BLACK);
    EXPECT_EQ(BrightPixels(50, 280, 220, 325), 0);

    UIController::ShowPage<LevelPage>();
    Capture();
    ExpectPixel(5, 5, BLACK);
    ExpectPixel(50, 130, PANEL);
    ExpectPixel(230, 360, PANEL);
    ExpectPixel(135, 165, BUTTON);
    ExpectPixel(90, 150, BUTTON);
    // Five pixels under the button's lower edge the panel shows again, which pins the button's
    // position and height.
    ExpectPixel(135, 140, PANEL);
    EXPECT_GT(BrightPixels(50, 280, 220, 325), 150);
    EXPECT_EQ(BrightPixels(40, 120, 230, 270), 0) << "no text outside the label";

    UIController::HidePage<LevelPage>();
    Capture();
    ExpectPixel(50, 130, BLACK);
    ExpectPixel(135, 165, BLACK);
    EXPECT_EQ(BrightPixels(50, 280, 220, 325), 0);
}

}  // namespace
}  // namespace Kelvane::Testing
