#pragma once

namespace Engine::Testing {

// The pointer path of a UI test: no pointers down, no event system, screen or display state
// left from an earlier test.
void ResetPointerInput();
// Makes each frame's input step apply the queued pointer events and hand them to the event
// system, as the runtime does.
void HookPointerInput();

}  // namespace Engine::Testing
