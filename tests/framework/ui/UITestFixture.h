#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Tween.h"
#include "tests/support/EngineTest.h"

namespace Kelvane::Testing {

// A clean engine for the framework's UI: a 1080 x 1920 screen, input and the event system
// hooked into the frame loop, the tween component set up as start-up does, and every static
// UI facade unloaded after each test.
class UITestFixture : public Engine::Testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static void SetScreen(int width, int height);
    // One frame of the manual clock.
    static void Step(float dt);
    // A root canvas with a 1080 x 1920 scaler and a raycaster.
    static Engine::Canvas& MakeCanvas(const std::string& name);
    // A centred child of that size at that anchored position.
    static Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform& parent,
                                           const Engine::Vector2& anchoredPosition, const Engine::Vector2& size);
    static Engine::Image& MakeImage(const std::string& name, Engine::Transform& parent,
                                    const Engine::Vector2& anchoredPosition, const Engine::Vector2& size,
                                    const Engine::Color& color = Engine::Color::White());
    // A tap (press and release, a frame each) at a screen point.
    static void Tap(const Engine::Vector2& screenPoint);
    static Engine::Vector2 ScreenCenter(const Engine::RectTransform& rect);
    // The alpha a graphic is drawn with this frame (its colour's alpha times the canvas groups
    // above it), or -1 when it is not drawn at all.
    static float DrawnAlpha(const Engine::Graphic& graphic);

    Tween* tween = nullptr;
};

}  // namespace Kelvane::Testing
