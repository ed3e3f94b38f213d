#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class GameObject;

// Turns the frame's pointer events (Input::FrameEvents) into UI events. Each pointer event
// is hit-tested against the raycast-target graphics of every canvas, top-most first (canvas
// layers by sorting order, then hierarchy order; canvas groups that do not block raycasts
// let it through; canvases need an enabled GraphicRaycaster). Events go to the hit object's
// handlers, bubbling up to the nearest ancestor that handles the kind:
//   down: pointer enter on the hit chain, pointer down (else the click handler takes the
//         press), initialize-potential-drag on the drag handler;
//   move: enter/exit as the hit changes; past the drag threshold begin drag, then drag on
//         each move (a press on another object than the drag handler gets its pointer up and
//         no click);
//   up:   pointer up on the pressed object, click when released over the same click
//         handler, end drag; for fingers, exit.
// One pointer at a time: while one is down, events of any other pointer are ignored until
// it lifts. The mouse also gets enter and exit while no button is down.
//
// The runtime calls ProcessFrame from the frame loop's input hook, after Input::BeginFrame.
class EventSystem {
public:
    static void ProcessFrame();

    // The top-most raycast target's object under a screen point, or nullptr.
    static GameObject* RaycastTop(const Vector2& screenPoint);
    // Whether the latest pointer (the active one, else the most recent) is over a raycast
    // target; the id form asks about one pointer (false for any other than those two).
    static bool IsPointerOverGameObject();
    static bool IsPointerOverGameObject(int pointerId);
    // The pointer that is down, if any.
    static bool HasActivePointer();
    static int ActivePointerId();

    static GameObject* CurrentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);

    // Pixels a pointer must move from its press before dragging starts (10 by default).
    static float PixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);

    // Sends one event to the handlers on `target` only; false when none handles it.
    static bool Execute(GameObject* target, PointerEventType type, PointerEventData& data);
    // The nearest object from `start` upwards with a handler of that kind, or nullptr.
    static GameObject* GetEventHandler(GameObject* start, PointerEventType type);
    // Sends to that object; returns it (nullptr when none).
    static GameObject* ExecuteHierarchy(GameObject* start, PointerEventType type, PointerEventData& data);

    // No pointer, no selection, default threshold (tests).
    static void Reset();
};

}  // namespace Engine
