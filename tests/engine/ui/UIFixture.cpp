/*
 * Gives UI tests a known screen, short ways to build canvases, rectangles and images, and a
 * simulated pointer. SetUp resets the shared static state and hooks input and event processing
 * into the player loop; TearDown resets that state again for the next test. The pointer helpers
 * inject an event and then step one frame, so the hook has handled it by the time they return.
 */
#include "tests/engine/ui/UIFixture.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/runtime/PlayerLoop.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteAtlas.h"

namespace Engine::Testing {

void UIFixture::SetUp() {
    EngineTest::SetUp();
    Input::Reset();
    EventSystem::Reset();
    Screen::Reset();
    SpriteAtlas::SetDefault(nullptr);
    SetScreen(1080, 1920);
    // BeginFrame has to come first, so that the event system works on the input of the current
    // frame.
    PlayerLoop::AddHook(PlayerLoop::Hook::Input, [] {
        Input::BeginFrame();
        EventSystem::ProcessFrame();
    });
}

void UIFixture::TearDown() {
    // The base tears down first, and the static UI state is reset after it.
    EngineTest::TearDown();
    Input::Reset();
    EventSystem::Reset();
    Screen::Reset();
    SpriteAtlas::SetDefault(nullptr);
    Display::Reset();
}

void UIFixture::SetScreen(int width, int height) { Display::SetSize(width, height); }

Canvas& UIFixture::MakeCanvas(const std::string& name, int sortingOrder, float match) {
    // Created with a RectTransform, so the canvas can serve as the parent of anchored rectangles.
    GameObject* object = GameObject::Create<RectTransform>(name);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    object->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(match);
    object->AddComponent<GraphicRaycaster>();
    return *canvas;
}

RectTransform& UIFixture::MakeRect(const std::string& name, Transform& parent, const Vector2& anchorMin,
                                   const Vector2& anchorMax, const Vector2& pivot, const Vector2& anchoredPosition,
                                   const Vector2& size) {
    GameObject* object = GameObject::Create<RectTransform>(name, &parent);
    // The cast is unchecked and relies on the object having been created with a RectTransform just
    // above.
    auto& rect = static_cast<RectTransform&>(object->GetTransform());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    // The size is added to the span of the anchors: with equal anchors it is the real size, and
    // with anchors 0 to 1 a size of 0 fills the parent.
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

RectTransform& UIFixture::MakeRect(const std::string& name, Transform& parent, const Vector2& anchoredPosition,
                                   const Vector2& size) {
    // All anchors and the pivot are at the centre, so the position is the offset between the two
    // centres.
    return MakeRect(name, parent, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), anchoredPosition, size);
}

Image& UIFixture::MakeImage(const std::string& name, Transform& parent, const Vector2& anchoredPosition,
                            const Vector2& size, const Color& color) {
    RectTransform& rect = MakeRect(name, parent, anchoredPosition, size);
    auto* image = rect.GetGameObject().AddComponent<Image>();
    image->SetColor(color);
    return *image;
}

// A fixed step of a sixtieth of a second makes timing repeatable: 60 calls are one simulated
// second.
void UIFixture::Frame() { PlayerLoop::Step(1.0f / 60.0f); }

// Takes two frames, so the press and the release are never handled in the same one.
void UIFixture::Tap(const Vector2& position, int pointerId) {
    Press(position, pointerId);
    Release(position, pointerId);
}

void UIFixture::Press(const Vector2& position, int pointerId) {
    Input::InjectPointerDown(position, pointerId);
    Frame();
}

void UIFixture::MoveTo(const Vector2& position, int pointerId) {
    Input::InjectPointerMove(position, pointerId);
    Frame();
}

void UIFixture::Release(const Vector2& position, int pointerId) {
    Input::InjectPointerUp(position, pointerId);
    Frame();
}

Vector2 UIFixture::ScreenCenter(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 are opposite, so their mean is the centre. A handle from (780, 1000) to
    // (800, 1160) gives (790, 1080).
    return Vector2((corners[0] + corners[2]) * 0.5f);
}

std::shared_ptr<Sprite> UIFixture::SolidSprite(int width, int height, Color32 color) {
    // Every call makes a new texture, so sprites from separate calls do not share one as atlas
    // sprites do.
    return Sprite::Create(std::make_shared<Texture>(width, height, color));
}

}  // namespace Engine::Testing
