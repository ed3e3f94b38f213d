/*
 * Runs a small state machine over the frame's pointer events: Press, Move and Release each update
 * one shared pointer record, hit-test the position through Track, then send UI events through
 * EventSystem::Execute. The record carries the pressed object, the drag handler and the hovered
 * object from one event to the next, so the order of steps inside each function decides what
 * handlers see. Between presses the record belongs to the mouse, which lets hovering continue
 * without a button down.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIDrawList.h"

namespace Engine {
namespace {

struct State {
    bool active = false;
    PointerEventData pointer;  // the active pointer, and the mouse between presses
    bool hasLatest = false;
    int latestId = Input::kMousePointerId;
    Vector2 latestPosition{0.0f};
    Handle<GameObject> selected;
    float dragThreshold = 10.0f;
};

State& S() {
    static State* state = new State;
    return *state;
}

void Dispatch(IPointerHandler& h, PointerEventType type, PointerEventData& d) {
    switch (type) {
        case PointerEventType::PointerEnter:
            h.OnPointerEnter(d);
            return;
        case PointerEventType::PointerExit:
            h.OnPointerExit(d);
            return;
        case PointerEventType::PointerDown:
            h.OnPointerDown(d);
            return;
        case PointerEventType::PointerUp:
            h.OnPointerUp(d);
            return;
        case PointerEventType::PointerClick:
            h.OnPointerClick(d);
            return;
        case PointerEventType::InitializePotentialDrag:
            h.OnInitializePotentialDrag(d);
            return;
        case PointerEventType::BeginDrag:
            h.OnBeginDrag(d);
            return;
        case PointerEventType::Drag:
            h.OnDrag(d);
            return;
        case PointerEventType::EndDrag:
            h.OnEndDrag(d);
            return;
    }
}

// Yields the component as a handler only if it is active, enabled and reports this kind in its
// mask. Both the search for a handler and the dispatch go through here, so they agree on who
// handles an event.
IPointerHandler* HandlerAt(const GameObject& object, int index, PointerEventType type) {
    Component* c = object.GetComponentAt(index);
    auto* h = dynamic_cast<IPointerHandler*>(c);
    if (!h || !c->IsActiveAndEnabled() || (h->HandledPointerEvents() & PointerEventBit(type)) == 0) return nullptr;
    return h;
}

bool HasHandler(const GameObject& object, PointerEventType type) {
    if (!object.ActiveInHierarchy()) return false;
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (HandlerAt(object, i, type)) return true;
    return false;
}

// An object counts as its own ancestor, so if one argument lies above the other, that one is the
// result. Null when either is null or the two share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->ParentObject())
        for (GameObject* y = b; y; y = y->ParentObject())
            if (x == y) return x;
    return nullptr;
}

// Only the parts of the two chains below their common ancestor get events. Moving from A/B/C to
// A/D sends exit to C, then B, and enter to D, while A hears nothing. With a null target there is
// no common ancestor, so the whole old chain gets exit.
void EnterExit(PointerEventData& d, GameObject* target) {
    GameObject* old = d.pointerEnter.Get();
    if (old == target) return;
    GameObject* root = CommonRoot(old, target);
    for (GameObject* t = old; t && t != root; t = t->ParentObject())
        EventSystem::Execute(t, PointerEventType::PointerExit, d);
    // Set between the loops, so exit handlers still find the old object in the data and enter
    // handlers find the new one.
    d.pointerEnter = target;
    for (GameObject* t = target; t && t != root; t = t->ParentObject())
        EventSystem::Execute(t, PointerEventType::PointerEnter, d);
}

GameObject* Track(PointerEventData& d, int id, const Vector2& position) {
    State& s = S();
    d.pointerId = id;
    // Must come before the position is overwritten, since it measures from the previous event's
    // position.
    d.delta = position - d.position;
    d.position = position;
    s.hasLatest = true;
    s.latestId = id;
    s.latestPosition = position;
    GameObject* hit = EventSystem::RaycastTop(position);
    d.hit = hit;
    return hit;
}

void Press(int id, const Vector2& position) {
    State& s = S();
    PointerEventData& d = s.pointer;
    // The record survives only when the mouse presses and the record already belongs to the mouse;
    // its hovered object then spares that chain a second enter.
    if (id != Input::kMousePointerId || d.pointerId != Input::kMousePointerId) {
        // A finger starts afresh; the mouse keeps what it hovers.
        d = PointerEventData{};
        d.position = position;
    }
    GameObject* hit = Track(d, id, position);
    // A press is not movement, yet the mouse's kept position may have given Track a non-zero
    // difference.
    d.delta = Vector2(0.0f);
    EnterExit(d, hit);
    d.eligibleForClick = true;
    d.dragging = false;
    d.pressPosition = position;
    GameObject* press = EventSystem::ExecuteHierarchy(hit, PointerEventType::PointerDown, d);
    // Without a pointer-down handler the nearest click handler becomes the pressed object, so it
    // still gets pointer up and can be clicked.
    if (!press) press = EventSystem::GetEventHandler(hit, PointerEventType::PointerClick);
    d.pointerPress = press;
    d.rawPointerPress = hit;
    d.pointerDrag = EventSystem::GetEventHandler(hit, PointerEventType::Drag);
    if (GameObject* drag = d.pointerDrag.Get())
        EventSystem::Execute(drag, PointerEventType::InitializePotentialDrag, d);
    s.active = true;
}

void Drag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    // Measured from the press, not from the last move: pressed at (100, 100) with threshold 10, a
    // move to (106, 108) is exactly 10 away and starts the drag. That same move then also sends
    // the first Drag event.
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= S().dragThreshold) {
        EventSystem::Execute(drag, PointerEventType::BeginDrag, d);
        d.dragging = true;
    }
    if (!d.dragging) return;
    // The pressed object loses its press once another object takes the drag. Later moves enter
    // this block again with a null press, which Execute ignores.
    if (d.pointerPress.Get() != drag) {
        EventSystem::Execute(d.pointerPress.Get(), PointerEventType::PointerUp, d);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    EventSystem::Execute(drag, PointerEventType::Drag, d);
}

void Move(int id, const Vector2& position) {
    State& s = S();
    // While a pointer is down only its own moves count; otherwise only the mouse may hover. A
    // record left by a finger is cleared before the mouse reuses it.
    if (s.active && id != s.pointer.pointerId) return;
    if (!s.active && id != Input::kMousePointerId) return;
    if (!s.active && s.pointer.pointerId != Input::kMousePointerId) s.pointer = PointerEventData{};
    GameObject* hit = Track(s.pointer, id, position);
    EnterExit(s.pointer, hit);
    if (s.active) Drag(s.pointer);
}

void Release(int id, const Vector2& position) {
    State& s = S();
    if (!s.active || id != s.pointer.pointerId) return;
    PointerEventData& d = s.pointer;
    GameObject* hit = Track(d, id, position);
    GameObject* press = d.pointerPress.Get();
    EventSystem::Execute(press, PointerEventType::PointerUp, d);
    // A click needs the release to resolve to the same click handler that took the press. Dragging
    // alone does not cancel it: an object that is both pressed object and drag handler is still
    // clicked if released over itself.
    if (press && press == EventSystem::GetEventHandler(hit, PointerEventType::PointerClick) && d.eligibleForClick)
        EventSystem::Execute(press, PointerEventType::PointerClick, d);
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        EventSystem::Execute(drag, PointerEventType::EndDrag, d);
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
    s.active = false;
    // Runs after the press is cleared, so these handlers see no active pointer. The mouse goes on
    // hovering what lies beneath it, whereas a lifted finger hovers nothing and its chain gets
    // exit.
    EnterExit(d, id == Input::kMousePointerId ? hit : nullptr);
}

}  // namespace

void EventSystem::ProcessFrame() {
    for (const Input::PointerEvent& e : Input::FrameEvents()) {
        switch (e.kind) {
            case Input::PointerEventKind::Down:
                // A second pointer's press is dropped here, and Release later drops its lift
                // because the ids differ.
                if (!S().active) Press(e.pointerId, e.position);
                break;
            case Input::PointerEventKind::Move:
                Move(e.pointerId, e.position);
                break;
            case Input::PointerEventKind::Up:
                Release(e.pointerId, e.position);
                break;
        }
    }
}

GameObject* EventSystem::RaycastTop(const Vector2& screenPoint) { return UIDrawList::RaycastTop(screenPoint); }

bool EventSystem::IsPointerOverGameObject() {
    const State& s = S();
    // Tests the stored position again instead of reusing the last hit, so UI that appeared or
    // vanished since the last event is taken into account.
    if (s.active) return RaycastTop(s.pointer.position) != nullptr;
    return s.hasLatest && RaycastTop(s.latestPosition) != nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    const State& s = S();
    if (s.active && s.pointer.pointerId == pointerId) return RaycastTop(s.pointer.position) != nullptr;
    return s.hasLatest && s.latestId == pointerId && RaycastTop(s.latestPosition) != nullptr;
}

bool EventSystem::HasActivePointer() { return S().active; }
// Returns the mouse id when nothing is down, so only HasActivePointer tells the two cases apart.
int EventSystem::ActivePointerId() { return S().active ? S().pointer.pointerId : Input::kMousePointerId; }

GameObject* EventSystem::CurrentSelectedGameObject() { return S().selected.Get(); }
// Only remembers the object; no event is sent to the old or the new selection.
void EventSystem::SetSelectedGameObject(GameObject* object) { S().selected = object; }

float EventSystem::PixelDragThreshold() { return S().dragThreshold; }
void EventSystem::SetPixelDragThreshold(float pixels) { S().dragThreshold = pixels; }

bool EventSystem::Execute(GameObject* target, PointerEventType type, PointerEventData& data) {
    if (!target || !target->ActiveInHierarchy()) return false;
    bool handled = false;
    // Indexed: a handler may add components to its own object.
    for (int i = 0; i < target->ComponentCount(); ++i)
        if (IPointerHandler* h = HandlerAt(*target, i, type)) {
            Dispatch(*h, type, data);
            handled = true;
        }
    return handled;
}

GameObject* EventSystem::GetEventHandler(GameObject* start, PointerEventType type) {
    for (GameObject* o = start; o; o = o->ParentObject())
        if (HasHandler(*o, type)) return o;
    return nullptr;
}

GameObject* EventSystem::ExecuteHierarchy(GameObject* start, PointerEventType type, PointerEventData& data) {
    GameObject* handler = GetEventHandler(start, type);
    if (handler) Execute(handler, type, data);
    return handler;
}

void EventSystem::Reset() { S() = State{}; }

}  // namespace Engine
