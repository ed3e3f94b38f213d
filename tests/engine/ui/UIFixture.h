#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Engine::Testing {

// A clean engine with a 1080 x 1920 screen, the input and event system steps hooked into
// the frame loop, and helpers that build small UI trees.
class UIFixture : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void SetScreen(int width, int height);
    // A root canvas with a scaler (1080 x 1920 reference, matching `match`) and a raycaster.
    static Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, float match = 0.0f);
    // A child with anchors, pivot, anchored position and size delta.
    static RectTransform& MakeRect(const std::string& name, Transform& parent, const Vector2& anchorMin,
                                   const Vector2& anchorMax, const Vector2& pivot, const Vector2& anchoredPosition,
                                   const Vector2& size);
    // A centred child of that size at that anchored position.
    static RectTransform& MakeRect(const std::string& name, Transform& parent, const Vector2& anchoredPosition,
                                   const Vector2& size);
    static Image& MakeImage(const std::string& name, Transform& parent, const Vector2& anchoredPosition,
                            const Vector2& size, const Color& color = Color::White());

    // One frame of the manual clock.
    static void Frame();
    // Injected taps and drags, each step followed by a frame.
    static void Tap(const Vector2& position, int pointerId = -1);
    static void Press(const Vector2& position, int pointerId = -1);
    static void MoveTo(const Vector2& position, int pointerId = -1);
    static void Release(const Vector2& position, int pointerId = -1);

    // The screen-space centre of a rectangle.
    static Vector2 ScreenCenter(const RectTransform& rect);
    // A texture of that size filled with one colour, and a sprite of all of it.
    static std::shared_ptr<Sprite> SolidSprite(int width, int height, Color32 color);
};

}  // namespace Engine::Testing
