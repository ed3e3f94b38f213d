#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace Engine {

// Pointer and touch state. Every source (SDL mouse and finger events, synthetic injection
// from tests and the autopilot) becomes a queue of pointer events; BeginFrame, the frame
// loop's input step, applies the queue in order, so state changes only at frame starts and
// headless runs are exactly as deterministic as their injections.
//
// Positions are screen pixels with the origin at the bottom-left corner, y up (the same
// convention as camera screen points and UI world space).
//
// Pointer ids: kMousePointerId (-1) is the mouse, 0 and up are fingers. The mouse state
// (GetMouseButton*, MousePosition) follows the mouse and also the first finger down, as on
// a phone, where a tap reads as a left click.
class Input {
public:
    static constexpr int kMousePointerId = -1;
    static constexpr int kMaxTouches = 10;

    enum class PointerEventKind { Down = 0, Move = 1, Up = 2 };
    struct PointerEvent {
        PointerEventKind kind;
        int pointerId;
        Vector2 position;
    };

    // Runs at the start of each frame (the runtime adds it as the frame loop's input hook):
    // applies the queued events and starts the frame's down/up flags.
    static void BeginFrame();

    // The windowed runtime hands every polled SDL event here; mouse motion and buttons and
    // finger events are queued, the rest is ignored. Mouse events that SDL synthesises from
    // touches are dropped, fingers are taken as fingers.
    static void HandleSdlEvent(const SDL_Event& event);

    // Synthetic pointer input, queued like device events (seen from the next BeginFrame).
    static void InjectPointerDown(const Vector2& position, int pointerId = kMousePointerId);
    static void InjectPointerMove(const Vector2& position, int pointerId = kMousePointerId);
    static void InjectPointerUp(const Vector2& position, int pointerId = kMousePointerId);

    // The pointer events applied by the last BeginFrame, in order; consecutive moves of one
    // pointer are merged into the last.
    static std::span<const PointerEvent> FrameEvents();

    // Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // z is always 0.
    static Vector3 MousePosition();
    // A mouse has been seen (a real one or injected pointer -1), or the runtime said so.
    static bool MousePresent();
    static void SetMousePresent(bool present);

    static int TouchCount();
    // The index-th finger on the screen this frame (fingers that lifted this frame report
    // phase Ended once); out of range gives a default Touch.
    static Touch GetTouch(int index);

    // Back to no pointers, nothing queued (tests).
    static void Reset();
};

}  // namespace Engine
