/*
 * Exercises the full-screen overlay: which panel it picks, how it shows and hides over time, and
 * how the fade and swap panels behave. The order matters: authored panels are added to the host
 * first and BindOverlay comes after, because the overlay looks for its panel when it is built and
 * makes a dummy if there is none. The static Show, Hide and Clear then act on the bound overlay,
 * and Step moves its transitions on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/ColorMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Ease.h"
#include "framework/ui/DummyOverlayPanel.h"
#include "framework/ui/FadeOverlayPanel.h"
#include "framework/ui/Overlay.h"
#include "framework/ui/SwapOverlayPanel.h"
#include "tests/framework/ui/UITestFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector2;

class OverlayTest : public UITestFixture {
protected:
    void SetUp() override {
        UITestFixture::SetUp();
        host = GameObject::Create("Host");
    }

    // Builds the overlay on the host and binds it, as start-up does.
    void BindOverlay() { Overlay::Bind(std::make_unique<Overlay>(*host)); }

    // A panel child of the host with its own canvas.
    template <class TPanel>
    TPanel& AddPanel(const char* name) {
        GameObject* object = GameObject::Create<Engine::RectTransform>(name, &host->GetTransform());
        // The panel component goes on last, so its canvas and raycaster are already there when it
        // is added.
        object->AddComponent<Engine::Canvas>();
        object->AddComponent<Engine::GraphicRaycaster>();
        return *object->AddComponent<TPanel>();
    }

    GameObject* host = nullptr;
};

TEST_F(OverlayTest, WithoutAnAuthoredPanelAFullScreenDummyIsMade) {
    BindOverlay();

    GameObject* temp = Overlay::Instance()->TempCanvasObject();
    // An assertion that stops the test, since the lines below dereference the pointer.
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->Name(), "[TEMP OVERLAY]");
    EXPECT_EQ(temp->Layer(), Overlay::UI_LAYER);
    EXPECT_EQ(temp->GetTransform().Parent(), &host->GetTransform());
    EXPECT_EQ(Overlay::Instance()->ParentObject(), host);
    const auto* canvas = temp->GetComponent<Engine::Canvas>();
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 999);
    EXPECT_NE(temp->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    const auto* panel = temp->GetComponent<DummyOverlayPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Overlay::Instance()->Panel(), panel);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(panel->OverlayImage()->GetGameObject().Name(), "Overlay Image");
    // The image starts fully transparent, so the first fade begins from alpha 0.
    EXPECT_EQ(panel->OverlayImage()->GetColor(), Engine::Color::Clear());
}

TEST_F(OverlayTest, TheDummyFadesInOnUnscaledTimeAndBlocksInputWhileShown) {
    BindOverlay();
    const auto& panel = *Overlay::Instance()->TempCanvasObject()->GetComponent<DummyOverlayPanel>();
    const Vector2 centre(540.0f, 960.0f);
    int shown = 0;

    // Scaled time stands still from here, so any progress below must come from unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    Overlay::Show(0.4f, [&shown] { ++shown; });
    // The panel is on before the first step. Half of the 0.4 s gives alpha 0.5, and the callback
    // waits for the rest.
    EXPECT_TRUE(panel.IsActive());
    Step(0.2f);
    EXPECT_NEAR(panel.OverlayImage()->GetColor().a, 0.5f, 1e-4f);
    EXPECT_EQ(shown, 0);
    Step(0.2f);

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(panel.OverlayImage()->GetColor(), Engine::Color::Black());
    // The image is the topmost hit, so a press at the centre no longer reaches what lies under it.
    EXPECT_EQ(Engine::EventSystem::RaycastTop(centre), &panel.OverlayImage()->GetGameObject());
}

TEST_F(OverlayTest, HideFadesOutThenSwitchesThePanelOff) {
    BindOverlay();
    const auto& panel = *Overlay::Instance()->TempCanvasObject()->GetComponent<DummyOverlayPanel>();
    Overlay::Show(0.2f);
    Step(0.2f);
    bool hidden = false;

    // The callback records the panel's state at the moment it runs, so hidden proves both that it
    // ran and that the panel was already off.
    Overlay::Hide(0.2f, [&hidden, &panel] { hidden = !panel.IsActive(); });
    Step(0.1f);
    EXPECT_TRUE(panel.IsActive());
    Step(0.1f);

    EXPECT_TRUE(hidden) << "off before the callback runs";
    EXPECT_EQ(Engine::EventSystem::RaycastTop(Vector2(540.0f, 960.0f)), nullptr);
}

TEST_F(OverlayTest, ShowingAShownOverlayOrHidingAHiddenOneStillCallsBack) {
    BindOverlay();
    int calls = 0;
    Overlay::Show(0.2f);
    Step(0.2f);

    Overlay::Show(0.2f, [&calls] { ++calls; });
    // There is no Step in between: asking for a state already reached calls back inside the call
    // itself.
    EXPECT_EQ(calls, 1);
    Overlay::Hide(0.2f);
    Step(0.2f);
    Overlay::Hide(0.2f, [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    // With no overlay bound, Show and Hide still call back at once, so code that continues in the
    // callback is not left waiting.
    Overlay::Unbind();
    Overlay::Show(0.2f, [&calls] { ++calls; });
    Overlay::Hide(0.2f, [&calls] { ++calls; });

    EXPECT_EQ(calls, 4);
}

TEST_F(OverlayTest, AnAuthoredFadePanelIsUsedWithItsEasingsAndLoadingIndicator) {
    auto& panel = AddPanel<FadeOverlayPanel>("Fade Panel");
    panel.showEasingType = Ease::Type::QuadIn;
    GameObject* spinner = GameObject::Create<Engine::RectTransform>("Spinner", &panel.GetTransform());
    // Assigned before binding, because binding is what switches the indicator off.
    panel.loadingObject = spinner;

    BindOverlay();
    EXPECT_EQ(Overlay::Instance()->Panel(), &panel);
    EXPECT_EQ(Overlay::Instance()->TempCanvasObject(), nullptr);
    EXPECT_FALSE(spinner->ActiveSelf());
    // The test adds no CanvasGroup, so the panel has to have its own by the time it is bound.
    const auto& group = *panel.GetComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);

    // The third argument asks for the loading indicator. Half-way through, quad in gives 0.5 * 0.5
    // = 0.25.
    Overlay::Show(1.0f, {}, true);
    EXPECT_TRUE(spinner->ActiveSelf());
    Step(0.5f);
    EXPECT_NEAR(group.Alpha(), 0.25f, 1e-4f) << "quad in";
    Step(0.5f);
    Overlay::Hide(0.5f);
    Step(0.5f);

    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(spinner->ActiveSelf());
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(OverlayTest, ClearStopsTheRunningTransition) {
    BindOverlay();
    const auto& panel = *Overlay::Instance()->TempCanvasObject()->GetComponent<DummyOverlayPanel>();
    bool shown = false;
    Overlay::Show(0.4f, [&shown] { shown = true; });
    Step(0.2f);

    Overlay::Clear();
    // The fade had 0.2 s left, so this step would have finished it and called back had it still
    // been running. Alpha stays where Clear stopped it.
    Step(0.4f);

    EXPECT_FALSE(shown);
    EXPECT_NEAR(panel.OverlayImage()->GetColor().a, 0.5f, 1e-4f);
}

// A band whose middle half is opaque, over a 1080 x 2400 phone: the band is as wide as the
// reference plus 10 and twice the screen's height in canvas units, and sits centred to cover.
TEST_F(OverlayTest, TheSwapPanelSweepsABandSizedFromItsGradient) {
    // The screen is set before binding, since the band's size is worked out from it then.
    SetScreen(1080, 2400);
    auto& panel = AddPanel<SwapOverlayPanel>("Swap Panel");
    GameObject* band = GameObject::Create<Engine::RectTransform>("Band", &panel.GetTransform());
    panel.image = band->AddComponent<Engine::RawImage>();
    panel.gradient.colorKeys = {{Engine::Color::Red(), 0.0f}, {Engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, 1.0f}};
    panel.gradient.alphaKeys = {{0.0f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.75f}, {0.0f, 1.0f}};

    BindOverlay();
    // The opaque half has to span the 2400 units of height, so the band is 2400 / 0.5 = 4800 tall;
    // the width is 1080 + 10. The opaque part is centred, which leaves the centre at 0.
    EXPECT_EQ(panel.Size(), Vector2(1090.0f, 4800.0f));
    EXPECT_EQ(panel.Center(), Vector2(0.0f));
    const auto& rect = static_cast<const Engine::RectTransform&>(band->GetTransform());
    // Waiting one band height up, the band spans 2400 to 7200, clear of a screen that spans -1200
    // to 1200.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0.0f, 4800.0f));
    const Engine::Texture& texture = *panel.image->GetTexture();
    ASSERT_EQ(texture.Width(), 1);
    ASSERT_EQ(texture.Height(), 100);
    // The gradient runs along the texture's height: row 0 holds the first keys, row 99 the last,
    // and row 50 lies in the opaque part.
    EXPECT_EQ(texture.GetPixel(0, 0), Engine::ToColor32({1.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(texture.GetPixel(0, 99), Engine::ToColor32({0.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(texture.GetPixel(0, 50).a, 255);

    Overlay::Show(1.0f);
    Step(0.5f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 2400.0f, 1e-2f);
    Step(0.5f);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0.0f));
    Overlay::Hide(1.0f);
    Step(1.0f);

    // Hiding carries on in the same direction, from 0 down to -4800, instead of going back up.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0.0f, -4800.0f));
}

TEST_F(OverlayTest, AnOffCentreOpaquePartMovesWhereTheBandRests) {
    auto& panel = AddPanel<SwapOverlayPanel>("Swap Panel");
    panel.image =
        GameObject::Create<Engine::RectTransform>("Band", &panel.GetTransform())->AddComponent<Engine::RawImage>();
    // Alpha is full from 0.6 to 1, which is 0.4 of the band with its middle at 0.8. That gives
    // 1920 / 0.4 = 4800 for the height and 0.3 * 4800 = 1440 for the centre.
    panel.gradient.alphaKeys = {{0.0f, 0.4f}, {1.0f, 0.6f}, {1.0f, 1.0f}};

    BindOverlay();

    EXPECT_FLOAT_EQ(panel.Size().x, 1090.0f);
    EXPECT_NEAR(panel.Size().y, 4800.0f, 1e-2f) << "the opaque 0.4 of the band covers the 1920 units";
    EXPECT_NEAR(panel.Center().y, (0.8f - 0.5f) * 4800.0f, 1e-2f);
}

}  // namespace
}  // namespace Kelvane::Testing
