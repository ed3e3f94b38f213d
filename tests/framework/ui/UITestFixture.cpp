/*
 * Gives the UI tests a known starting state and small helpers to build, click and measure
 * elements. SetUp starts the engine fixture, clears static state, fixes the screen at 1080x1920
 * and creates the tween runner; TearDown destroys the objects and then clears the statics again.
 * In between, tests advance frames with Step, on which Tap relies to deliver its input.
 */
#include "tests/framework/ui/UITestFixture.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/runtime/PlayerLoop.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UIDrawList.h"
#include "framework/tween/Ease.h"
#include "framework/ui/NotchSaveArea.h"
#include "framework/ui/Overlay.h"
#include "framework/ui/SystemMessage.h"
#include "framework/ui/UIController.h"
#include "tests/support/PointerInput.h"

namespace Kelvane::Testing {
namespace {

// These facades keep static state that outlives a single test, so a newly added one needs its
// reset here too, or tests would influence one another.
void ResetStatics() {
    UIController::UnloadStatic();
    NotchSaveArea::UnloadStatic();
    Overlay::UnloadStatic();
    SystemMessage::UnloadStatic();
    Tween::UnloadStatic();
    Ease::UnloadStatic();
    Engine::Testing::ResetPointerInput();
}

}  // namespace

void UITestFixture::SetUp() {
    EngineTest::SetUp();
    ResetStatics();
    SetScreen(1080, 1920);
    Engine::Testing::HookPointerInput();
    tween = Engine::GameObject::Create("Initializer")->AddComponent<Tween>();
    // The runner has to be initialised before a test starts its first animation.
    tween->Init(300, 30, 0, false);
}

void UITestFixture::TearDown() {
    // Objects go first: their destruction callbacks still see the facades.
    EngineTest::TearDown();
    ResetStatics();
}

void UITestFixture::SetScreen(int width, int height) { Engine::Display::SetSize(width, height); }

void UITestFixture::Step(float dt) { Engine::PlayerLoop::Step(dt); }

Engine::Canvas& UITestFixture::MakeCanvas(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>(name);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasScaler>();
    object->AddComponent<Engine::GraphicRaycaster>();
    return *canvas;
}

Engine::RectTransform& UITestFixture::MakeRect(const std::string& name, Engine::Transform& parent,
                                               const Engine::Vector2& anchoredPosition, const Engine::Vector2& size) {
    Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
    // The cast is valid because the object was created with a RectTransform as its transform.
    auto& rect = static_cast<Engine::RectTransform&>(object->GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

Engine::Image& UITestFixture::MakeImage(const std::string& name, Engine::Transform& parent,
                                        const Engine::Vector2& anchoredPosition, const Engine::Vector2& size,
                                        const Engine::Color& color) {
    Engine::RectTransform& rect = MakeRect(name, parent, anchoredPosition, size);
    auto* image = rect.GetGameObject().AddComponent<Engine::Image>();
    image->SetColor(color);
    return *image;
}

void UITestFixture::Tap(const Engine::Vector2& screenPoint) {
    // Press and release go into separate frames, so the press is processed before the release
    // arrives.
    Engine::Input::InjectPointerDown(screenPoint);
    Step(1.0f / 60.0f);
    Engine::Input::InjectPointerUp(screenPoint);
    Step(1.0f / 60.0f);
}

Engine::Vector2 UITestFixture::ScreenCenter(const Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre, whatever the
    // rectangle's pivot.
    return Engine::Vector2((corners[0] + corners[2]) * 0.5f);
}

float UITestFixture::DrawnAlpha(const Engine::Graphic& graphic) {
    // Rebuilt on each call so that the result reflects the current state. An entry alpha of 0.5
    // with a colour alpha of 0.5 gives 0.25.
    Engine::UIDrawList::Build();
    for (const Engine::UIDrawList::Entry& entry : Engine::UIDrawList::Entries())
        if (entry.graphic == &graphic) return entry.alpha * graphic.GetColor().a;
    // A negative value can't be mistaken for a fully transparent graphic, which is in the list
    // with alpha 0.
    return -1.0f;
}

}  // namespace Kelvane::Testing
