#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

// The kinds of pointer events the event system sends (also the event trigger types).
enum class PointerEventType : uint8_t {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    InitializePotentialDrag = 5,
    BeginDrag = 6,
    Drag = 7,
    EndDrag = 8,
};
inline constexpr uint32_t PointerEventBit(PointerEventType type) { return 1u << static_cast<uint32_t>(type); }

// The state of the one active pointer, handed to every handler. Positions are screen pixels,
// origin bottom-left, y up.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position{0.0f};
    // Movement since the previous event of this pointer.
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    // The top-most raycast target under the pointer at this event.
    Handle<GameObject> hit;
    // The object under the pointer that received enter.
    Handle<GameObject> pointerEnter;
    // The object that took the press (down or click handler), the raw hit at press time, and
    // the object receiving drag events.
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
};

}  // namespace Engine
