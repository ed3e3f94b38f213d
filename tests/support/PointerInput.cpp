/*
 * Clears the global pointer and screen state between UI tests and connects input handling to the
 * player loop.
 */
#include "tests/support/PointerInput.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/runtime/PlayerLoop.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace Engine::Testing {

void ResetPointerInput() {
    Input::Reset();
    EventSystem::Reset();
    Screen::Reset();
    Display::Reset();
}

void HookPointerInput() {
    PlayerLoop::AddHook(PlayerLoop::Hook::Input, [] {
        // Must come first, so the event system works on this frame's pointers.
        Input::BeginFrame();
        EventSystem::ProcessFrame();
    });
}

}  // namespace Engine::Testing
