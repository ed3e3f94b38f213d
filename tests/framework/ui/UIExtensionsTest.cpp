/*
 * Tests the UI helpers for simulated button clicks, pointer event subscriptions and canvas scaler
 * matching. The click and event tests share a fixture with one 300 by 300 image: a click is
 * requested in code and followed over several frames, while pointer events come from an injected
 * tap. The scaler test is parameterised by screen size and compares the match value with the
 * wide-screen check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIExtensions.h"
#include "framework/ui/UIUtils.h"
#include "tests/framework/ui/UITestFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector2;

class UIExtensionsTest : public UITestFixture {
protected:
    void SetUp() override {
        UITestFixture::SetUp();
        Engine::Canvas& canvas = MakeCanvas("Canvas");
        image = &MakeImage("Element", canvas.GetRectTransform(), Vector2(0.0f), Vector2(300.0f));
    }

    Engine::Image* image = nullptr;
};

TEST_F(UIExtensionsTest, ClickButtonSelectsClicksOnTheNextFrameAndDeselectsLater) {
    auto* button = image->GetGameObject().AddComponent<Engine::Button>();
    int clicks = 0;
    button->onClick.Subscribe([&clicks] { ++clicks; });

    // Selection happens inside the call, but the click waits for a later frame, so the count is
    // still 0 right after it.
    UIExtensions::ClickButton(*button);
    EXPECT_EQ(Engine::EventSystem::CurrentSelectedGameObject(), &button->GetGameObject());
    EXPECT_EQ(clicks, 0);
    Step(0.05f);
    Step(0.05f);
    EXPECT_EQ(clicks, 1);
    // The steps add up to 0.2 seconds here, with the button still selected, and to 0.35 after the
    // last one, when the selection has been cleared.
    Step(0.1f);
    EXPECT_EQ(Engine::EventSystem::CurrentSelectedGameObject(), &button->GetGameObject());
    Step(0.15f);

    EXPECT_EQ(Engine::EventSystem::CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIExtensionsTest, AddEventSubscribesToOnePointerKindThroughOneTrigger) {
    std::vector<Engine::PointerEventType> received;
    UIExtensions::AddEvent(*image, Engine::EventTriggerType::PointerClick, [&received](Engine::PointerEventData&) {
        received.push_back(Engine::PointerEventType::PointerClick);
    });
    // Goes through the game object overload on the same object, which must reuse the trigger added
    // by the first call instead of adding another.
    UIExtensions::AddEvent(
        image->GetGameObject(), Engine::EventTriggerType::PointerDown,
        [&received](Engine::PointerEventData&) { received.push_back(Engine::PointerEventType::PointerDown); });
    std::vector<Engine::EventTrigger*> triggers;
    image->GetGameObject().GetComponents(triggers);
    EXPECT_EQ(triggers.size(), 1u);

    Tap(ScreenCenter(image->GetRectTransform()));

    // Press comes before click although click was subscribed first: the order follows the input,
    // not the subscriptions.
    EXPECT_EQ(received, (std::vector<Engine::PointerEventType>{Engine::PointerEventType::PointerDown,
                                                               Engine::PointerEventType::PointerClick}));
}

struct AspectCase {
    int width;
    int height;
    float match;
};

class MatchSizeTest : public UITestFixture, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(MatchSizeTest, WideScreensMatchTheHeight) {
    // The size is set before the scaler is matched, because MatchSize is given no screen
    // dimensions.
    SetScreen(GetParam().width, GetParam().height);
    auto* scaler = MakeCanvas("Canvas").GetComponent<Engine::CanvasScaler>();

    UIUtils::MatchSize(*scaler);

    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), GetParam().match);
    EXPECT_EQ(UIUtils::IsWideScreen(), GetParam().match == 1.0f);
}

// Width over height is 0.45 and 0.5625 for the two cases matching the width, and 0.75 and about
// 2.22 for those matching the height.
INSTANTIATE_TEST_SUITE_P(Screens, MatchSizeTest,
                         ::testing::Values(AspectCase{1080, 2400, 0.0f}, AspectCase{1080, 1920, 0.0f},
                                           AspectCase{1536, 2048, 1.0f}, AspectCase{2400, 1080, 1.0f}),
                         [](const ::testing::TestParamInfo<AspectCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Kelvane::Testing
