/*
 * Checks the message layer: timed toasts, the loading panel, and how the loading panel shuts
 * toasts out. BuildMessageLayer serves as a template that makes the panels and wires them to the
 * layer; the fixture instantiates it and calls Init, which makes it the instance behind the static
 * calls. The tests then use those static calls, move time on with Step and read the panels through
 * the fixture's accessors.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/SystemMessage.h"
#include "tests/framework/ui/UITestFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// The message layer: a toast panel (image and text) near the bottom, and a loading panel
// (background, spinning icon, status text) over the middle, both under the layer's canvas.
void BuildMessageLayer(GameObject& root) {
    root.UseTransform<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>()->SetSortingOrder(500);
    root.AddComponent<Engine::CanvasScaler>();
    root.AddComponent<Engine::GraphicRaycaster>();
    // The layer's reference fields are filled in below as the children are made. They must be set
    // before Init, which hides both panels.
    auto* layer = root.AddComponent<SystemMessage>();

    auto child = [](const char* name, Engine::Transform& parent, Vector2 position, Vector2 size) -> GameObject& {
        GameObject* object = GameObject::Create<Engine::RectTransform>(name, &parent);
        auto& rect = static_cast<Engine::RectTransform&>(object->GetTransform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return *object;
    };
    GameObject& toast = child("Message Panel", root.GetTransform(), {0, -600}, {900, 200});
    toast.AddComponent<Engine::Image>()->SetColor({0.1f, 0.1f, 0.1f, 0.9f});
    GameObject& toastText = child("Message Text", toast.GetTransform(), {0, 0}, {860, 160});
    layer->messagePanelRectTransform = &static_cast<Engine::RectTransform&>(toast.GetTransform());
    layer->messageText = toastText.AddComponent<Engine::Text>();

    GameObject& loading = child("Loading Panel", root.GetTransform(), {0, 0}, {800, 800});
    loading.AddComponent<Engine::Image>()->SetColor(Engine::Color::Black());
    GameObject& icon = child("Loading Icon", loading.GetTransform(), {0, 100}, {200, 200});
    icon.AddComponent<Engine::Image>();
    GameObject& status = child("Loading Status", loading.GetTransform(), {0, -200}, {700, 100});
    layer->loadingPanelObject = &loading;
    layer->loadingIconRectTransform = &static_cast<Engine::RectTransform&>(icon.GetTransform());
    layer->loadingStatusText = status.AddComponent<Engine::Text>();
}

class SystemMessageTest : public UITestFixture {
protected:
    void SetUp() override {
        UITestFixture::SetUp();
        Engine::Template::Register("System Messages", BuildMessageLayer);
        layer = Engine::Instantiate("System Messages")->GetComponent<SystemMessage>();
        layer->Init();
    }

    GameObject& Toast() const { return layer->messagePanelRectTransform->GetGameObject(); }
    const Engine::Text& ToastText() const { return *layer->messageText; }
    GameObject& Loading() const { return *layer->loadingPanelObject; }
    // The template adds no CanvasGroup, so the layer has to provide the toast's own.
    float ToastAlpha() const { return layer->MessagePanelCanvasGroup()->Alpha(); }

    SystemMessage* layer = nullptr;
    // As a member it already listens during SetUp, so a test that counts entries also relies on
    // SetUp logging nothing.
    Engine::LogCapture log;
};

TEST_F(SystemMessageTest, InitRegistersOneLayerAndHidesBothPanels) {
    EXPECT_EQ(SystemMessage::Instance(), layer);
    EXPECT_FALSE(Toast().ActiveSelf());
    EXPECT_FALSE(Loading().ActiveSelf());

    // A second layer may be created and initialised, but the first one stays registered.
    SystemMessage* second = Engine::Instantiate("System Messages")->GetComponent<SystemMessage>();
    second->Init();

    EXPECT_EQ(SystemMessage::Instance(), layer);
}

TEST_F(SystemMessageTest, ANewToastReplacesTheOldAndRestartsItsTiming) {
    SystemMessage::ShowMessage("Network error. Please try again later", 2.5f);
    EXPECT_TRUE(Toast().ActiveSelf());
    EXPECT_EQ(ToastText().GetText(), "Network error. Please try again later");
    Step(1.0f);
    SystemMessage::ShowMessage("Second", 2.5f);
    EXPECT_EQ(ToastText().GetText(), "Second");

    // This is 3.4 s after the first toast, whose fade would have begun at 2.5 s, but only 2.4 s
    // after the second, so alpha is still full.
    Step(2.4f);
    EXPECT_FLOAT_EQ(ToastAlpha(), 1.0f) << "the first toast's fade never starts";
    // This step uses up the 2.5 s hold. The next is half of the 0.5 s fade, where circ out has
    // covered sqrt(1 - 0.25), about 0.87, leaving alpha near 0.13.
    Step(0.1f);
    Step(0.25f);
    EXPECT_GT(ToastAlpha(), 0.0f);
    EXPECT_LT(ToastAlpha(), 0.5f) << "circ out: most of the fade is early";
    EXPECT_TRUE(Toast().ActiveSelf());
    Step(0.25f);

    EXPECT_FLOAT_EQ(ToastAlpha(), 0.0f);
    EXPECT_FALSE(Toast().ActiveSelf());
}

TEST_F(SystemMessageTest, ToastsKeepTheirTimingWhileTheGameIsPaused) {
    Engine::Time::SetTimeScale(0.0f);

    SystemMessage::ShowMessage("Paused", 1.0f);
    // The first step uses up the hold and the second the fade, both with the time scale at 0.
    Step(1.0f);
    Step(0.5f);

    EXPECT_FALSE(Toast().ActiveSelf());
}

TEST_F(SystemMessageTest, AClickOnTheToastFadesItOutEarly) {
    SystemMessage::ShowMessage("Tap me", 5.0f);
    Step(0.1f);

    // The tap lands on the text, a child of the toast panel, and must still count as a click on
    // the toast.
    Tap(ScreenCenter(layer->messageText->GetRectTransform()));
    // The toast had nearly 5 s to go, so being off after 0.3 s can only come from the tap.
    Step(0.3f);

    EXPECT_FALSE(Toast().ActiveSelf());
}

TEST_F(SystemMessageTest, ToastsAreIgnoredWhileTheLoadingPanelIsUp) {
    SystemMessage::ShowMessage("Before", 5.0f);
    SystemMessage::ShowLoadingPanel();
    EXPECT_FALSE(Toast().ActiveSelf()) << "the loading panel cancels the toast";
    EXPECT_TRUE(Loading().ActiveSelf());

    SystemMessage::ShowMessage("During", 1.0f);
    EXPECT_FALSE(Toast().ActiveSelf());
    SystemMessage::HideLoadingPanel();
    // Half a second gives the loading panel time to close, and a toast that had been queued
    // instead of dropped time to appear.
    Step(0.5f);

    EXPECT_FALSE(Loading().ActiveSelf());
    EXPECT_FALSE(Toast().ActiveSelf()) << "nothing is shown for a suppressed toast";
    // The suppressed message does not even reach the text, which still holds the earlier toast's
    // words.
    EXPECT_EQ(ToastText().GetText(), "Before");
}

TEST_F(SystemMessageTest, TheLoadingTextCanBeSetBeforeThePanelIsShown) {
    SystemMessage::ChangeLoadingMessage("Payment in progress..");
    SystemMessage::ShowLoadingPanel();

    // Showing the panel keeps the text set earlier instead of resetting it.
    EXPECT_EQ(layer->loadingStatusText->GetText(), "Payment in progress..");
    EXPECT_TRUE(layer->IsLoadingActive());
}

TEST_F(SystemMessageTest, TheLoadingIconSpinsClockwiseOnUnscaledTime) {
    Engine::Time::SetTimeScale(0.0f);
    SystemMessage::ShowLoadingPanel();

    Step(0.5f);
    Step(0.5f);

    // One second of turning at -50 degrees per second gives -50, which reads as 310 in the 0 to
    // 360 range.
    EXPECT_NEAR(layer->loadingIconRectTransform->LocalEulerAngles().z, 310.0f, 1e-2f);
    SystemMessage::HideLoadingPanel();
    Step(0.5f);
    // The angle has not moved after another half second, so hiding the panel also stops the spin.
    EXPECT_NEAR(layer->loadingIconRectTransform->LocalEulerAngles().z, 310.0f, 1e-2f);
}

TEST_F(SystemMessageTest, AfterAToastHasFadedTheLoadingPanelIsDrawnOpaque) {
    SystemMessage::ShowMessage("Gone soon", 0.5f);
    // One step for the hold and one for the fade, which leaves the toast's alpha at 0.
    Step(0.5f);
    Step(0.5f);
    ASSERT_FALSE(Toast().ActiveSelf());

    SystemMessage::ShowLoadingPanel();

    const auto& background = *Loading().GetComponent<Engine::Image>();
    // The faded alpha must stay on the toast: if both panels shared one canvas group, the loading
    // panel would now be drawn invisible.
    EXPECT_FLOAT_EQ(DrawnAlpha(background), 1.0f);
    EXPECT_FLOAT_EQ(DrawnAlpha(*layer->loadingStatusText), 1.0f);
}

TEST_F(SystemMessageTest, AShownToastIsDrawnOverTheLayer) {
    SystemMessage::ShowMessage("Visible", 1.0f);

    // No Step has run since the call, so the toast is at full alpha at once, without fading in.
    EXPECT_FLOAT_EQ(DrawnAlpha(ToastText()), 1.0f);
    // A result of -1 stands for a graphic that is not drawn at all, as opposed to one drawn with
    // alpha 0.
    EXPECT_FLOAT_EQ(DrawnAlpha(*Loading().GetComponent<Engine::Image>()), -1.0f) << "the loading panel is hidden";
}

TEST_F(SystemMessageTest, WithoutALayerMessagesAreLoggedAndNothingElseHappens) {
    // This drops the registered instance but not the layer object, which is why layer can still be
    // read below.
    SystemMessage::UnloadStatic();

    SystemMessage::ShowMessage("Lost", 1.0f);
    SystemMessage::ShowLoadingPanel();
    SystemMessage::ChangeLoadingMessage("Nobody");
    SystemMessage::HideLoadingPanel();

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[System Message]: Lost"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[System Message]: ShowMessage() method has called, but module isn't initialized!"));
    // Both entries come from ShowMessage, the text as info and the missing layer as an error; the
    // three loading calls log nothing.
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_FALSE(Loading().ActiveSelf());
    EXPECT_FALSE(layer->IsLoadingActive());
}

}  // namespace
}  // namespace Kelvane::Testing
