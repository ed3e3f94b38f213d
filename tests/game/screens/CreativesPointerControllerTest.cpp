/*
 * Checks the on-screen pointer that trails the mouse: the spring arithmetic behind its motion, the
 * ripple on a click, and the fades when it is switched on and off. Injected mouse events are
 * followed by a frame before anything is checked, so a test injects, runs the loop and then reads
 * the controller's objects. The CreativesPointerTest cases use the controller that comes with the
 * main canvas of PagesTest; the last test wires up its own so that it can start switched off.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/CreativesPointerController.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Kelvane::Testing {
namespace {

using Dynamics = CreativesPointerController::SecondOrderDynamics;

class CreativesPointerTest : public PagesTest {
protected:
    // Asks the static accessor on every call, so no pointer is kept from one test to the next. A
    // live controller is needed, since the result is dereferenced.
    static CreativesPointerController& Pointer() { return *CreativesPointerController::PointerController(); }
    static bool Shown() { return Pointer().pointerContainerObject->ActiveInHierarchy(); }
    static float PointerAlpha() { return Pointer().pointerImage->GetColor().a; }
    // The ripple counts as running while its own object is active, even under a hidden parent,
    // whereas Shown() needs the parents active too.
    static bool Rippling() { return Pointer().clickImage->GetGameObject().ActiveSelf(); }
    // The mouse is seen once it has moved.
    static void MouseAt(Engine::Vector2 position) {
        Engine::Input::InjectPointerMove(position);
        Step();
    }
};

TEST(SecondOrderDynamicsTest, ThePointerConstantsGiveTheirFactors) {
    const Dynamics dynamics(CreativesPointerController::MOVEMENT_F, CreativesPointerController::MOVEMENT_Z,
                            CreativesPointerController::MOVEMENT_R, 3.0f);
    // The numbers equal 0.5 / pi, 1 / (2 * pi)^2 and 0.1 / (2 * pi). The start value goes into
    // both the last input and the position while the speed is zero, so a follower begins at rest
    // on its target.
    EXPECT_NEAR(dynamics.k1, 0.15915494f, 1e-7f);
    EXPECT_NEAR(dynamics.k2, 0.025330294f, 1e-8f);
    EXPECT_NEAR(dynamics.k3, 0.015915494f, 1e-8f);
    EXPECT_EQ(dynamics.xp, 3.0f);
    EXPECT_EQ(dynamics.y, 3.0f);
    EXPECT_EQ(dynamics.yd, 0.0f);
}

TEST(SecondOrderDynamicsTest, AStepMovesByTheOldSpeedThenAcceleratesTowardTheInput) {
    Dynamics dynamics(1.0f, 0.5f, 0.2f, 0.0f);
    // The position moves with the speed from before the step, which is zero, so the first result
    // stays at 0 although the input has jumped to 1.
    EXPECT_EQ(dynamics.Update(0.1f, 1.0f), 0.0f) << "no speed yet";
    // yd = 0.1 * (1 + k3 * 1 / 0.1 - 0 - 0) / k2
    const float speed = 0.1f * (1.0f + dynamics.k3 * 10.0f) / dynamics.k2;
    // The input's own speed is (1 - 0) / 0.1 = 10, weighted by k3. With k2 near 0.0253 and k3 near
    // 0.0159 the speed comes to about 4.58, and the second step then moves the position by 0.1 *
    // 4.58 = 0.458.
    EXPECT_NEAR(dynamics.yd, speed, 1e-3f);
    EXPECT_NEAR(dynamics.Update(0.1f, 1.0f), 0.1f * speed, 1e-4f);
    EXPECT_EQ(dynamics.xp, 1.0f);
}

TEST_F(CreativesPointerTest, OnlyAShortClickShowsTheRipple) {
    ASSERT_TRUE(CreativesPointerController::IsPointerEnabled());
    struct Case {
        float held;
        bool ripple;
    };
    for (const Case c : {Case{0.1f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.held);
        const Engine::Vector2 at(540.0f, 700.0f);
        MouseAt(at);
        Engine::Input::InjectPointerDown(at);
        Step();
        // The step after the press has already held the button for one frame, so taking FRAME off
        // keeps it down for c.held in all.
        Advance(c.held - FRAME);
        Engine::Input::InjectPointerUp(at);
        Step();
        EXPECT_EQ(Rippling(), c.ripple);
        Advance(0.3f);
        EXPECT_FALSE(Rippling()) << "the ripple ends with its fade";
    }
}

TEST_F(CreativesPointerTest, EnablingDuringTheFadeOutKeepsThePointerShown) {
    CreativesPointerController::DisablePointer();
    // This stops inside the fade-out. The hiding due at the end of that fade must not happen once
    // the pointer is enabled again, so a full second passes before the check.
    Advance(0.2f);
    EXPECT_LT(PointerAlpha(), 1.0f);
    CreativesPointerController::EnablePointer();
    Advance(1.0f);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(PointerAlpha(), 1.0f);
    EXPECT_TRUE(CreativesPointerController::IsPointerEnabled());
}

TEST_F(CreativesPointerTest, DisablingFadesThePointerOutThenHidesTheOverlayOnce) {
    CreativesPointerController::DisablePointer();
    // The second call comes while the first fade is running and must not disturb it: the overlay
    // is still there after 0.3 s and gone by 0.5 s.
    CreativesPointerController::DisablePointer();
    Advance(0.3f);
    EXPECT_TRUE(Shown());
    Advance(0.2f);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(PointerAlpha(), 0.0f);
}

// The pointer follows the mouse a tenth of a second at a time, in unscaled time.
TEST_F(CreativesPointerTest, ThePointerFollowsTheMouseAlsoWhileTheGameIsPaused) {
    // At a time scale of zero, motion driven by scaled time would stand still, so reaching the
    // target proves the unscaled clock.
    Engine::Time::SetTimeScale(0.0f);
    const Engine::Vector2 target(800.0f, 300.0f);
    MouseAt(target);
    Advance(1.0f);
    const Engine::Vector3 position = Pointer().pointerHolderRectTransform->Position();
    EXPECT_NEAR(position.x, target.x, 1.0f);
    EXPECT_NEAR(position.y, target.y, 1.0f);
}

// Rests on ScreensTest, which builds no canvas, so the controller made in the test is the one the
// static accessor returns.
class HiddenPointerTest : public ScreensTest {};

TEST_F(HiddenPointerTest, WithoutAutoEnableThePointerStartsHiddenAndComesInBelowTheMouse) {
    Engine::GameObject* container = nullptr;
    Engine::RectTransform* holder = nullptr;
    Engine::Image* image = nullptr;
    {
        // The controller's start is put off until this scope closes. Its fields, autoEnable among
        // them, are set after AddComponent and have to be in place by then.
        Engine::GameObject::ConstructionScope scope;
        // A canvas without a scaler: one unit is one pixel.
        Engine::GameObject* overlay = Engine::GameObject::Create<Engine::RectTransform>("Overlay");
        overlay->AddComponent<Engine::Canvas>();
        container = Engine::GameObject::Create<Engine::RectTransform>("Container", &overlay->GetTransform());
        Engine::GameObject* pointer =
            Engine::GameObject::Create<Engine::RectTransform>("Pointer", &container->GetTransform());
        holder = &pointer->UseTransform<Engine::RectTransform>();
        image = pointer->AddComponent<Engine::Image>();
        auto* controller = overlay->AddComponent<CreativesPointerController>();
        controller->autoEnable = false;
        controller->pointerContainerObject = container;
        controller->pointerHolderRectTransform = holder;
        controller->pointerImage = image;
    }
    EXPECT_FALSE(CreativesPointerController::IsPointerEnabled());
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_EQ(image->GetColor().a, 0.0f);

    Engine::Input::InjectPointerMove(Engine::Vector2(400.0f, 900.0f));
    Step();
    CreativesPointerController::EnablePointer();
    EXPECT_TRUE(container->ActiveSelf());
    // The pointer is placed at once, 200 units below the mouse: 900 - 200 = 700. The vertical
    // follower starts from the same height, so it does not swing in from an older position.
    EXPECT_NEAR(holder->Position().x, 400.0f, 1e-3f);
    EXPECT_NEAR(holder->Position().y, 700.0f, 1e-3f);
    const CreativesPointerController& controller = *CreativesPointerController::PointerController();
    EXPECT_NEAR(controller.PositionYSecondOrderDynamics().y, 700.0f, 1e-3f);
    Advance(0.45f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
}

}  // namespace
}  // namespace Kelvane::Testing
