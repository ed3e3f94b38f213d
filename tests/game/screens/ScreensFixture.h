#pragma once

#include <cstdint>

#include "content/templates/PageTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

namespace Kelvane::Testing {

// A clean engine for the game screens: a 1080 x 1920 screen, input and the event system in the
// frame loop, a loaded save in a fresh data directory, the coins (registered with the coin
// cloud) and the tween engine as start-up sets them up; the static state of the screens and
// the facades they use is unloaded around each test.
class ScreensTest : public Engine::Testing::EngineTest {
protected:
    static constexpr int32_t START_COINS = 100;
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    static void Step(float dt = FRAME);
    // Frames of 1/60 s until `seconds` have passed.
    static void Advance(float seconds);
    // A press and a release a frame apart at a screen point.
    static void Tap(Engine::Vector2 screenPoint);
    static Engine::Vector2 ScreenCenter(const Engine::RectTransform& rect);
    static void Tap(const Engine::Button& button);
    static int32_t Coins();

    Engine::Testing::TempDirectory directory;
    Engine::LogCapture log;
};

// The main canvas as the game lays it out, its controller initialised as the game controller
// does it; no page shown yet.
class PagesTest : public ScreensTest {
protected:
    void SetUp() override;

    PageTemplates::GameCanvas canvas;
};

}  // namespace Kelvane::Testing
