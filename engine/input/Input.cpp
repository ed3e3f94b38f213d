/*
 * Collects SDL events and injected pointer calls in one queue and replays it once per frame into
 * the polled mouse, button and finger state. BeginFrame first clears the last frame's flags and
 * events and ages the fingers, then passes each entry to Press or Apply, which change the State
 * that the getters read. All functions share the one State behind S(), without locking. Finger
 * slots are assigned and freed as SDL events arrive, not at the frame start, because later events
 * of the same batch need the right slot.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <array>
#include <vector>

#include "engine/render/Display.h"

namespace Engine {
namespace {

constexpr int kButtonCount = 3;
// Differs from the mouse id -1 and from the finger ids 0 to 9, so it equals no valid pointer id.
constexpr int kNoFinger = -2;

// A queued device event: pointer events drive button 0 and the fingers; the other mouse
// buttons only change their press state.
struct Queued {
    Input::PointerEventKind kind;
    int pointerId;
    Vector2 position;
    int button;
};

// `active` stays true through the frame of the lift, with `ended` set beside it, so the finger is
// still counted and reported once more; the next BeginFrame resets the entry.
struct Finger {
    bool active = false;
    bool ended = false;
    Vector2 position{0.0f};
    Vector2 previous{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// The index of an entry in the array is the pointer id its finger gets in the queue.
struct SdlFinger {
    bool used = false;
    SDL_FingerID id = 0;
};

struct State {
    State() {
        queue.reserve(64);
        frameEvents.reserve(64);
    }
    std::vector<Queued> queue;
    std::vector<Input::PointerEvent> frameEvents;
    // `held` lasts across frames, while `down` and `up` cover one. A press and release applied in
    // the same frame leave both flags set and `held` false.
    std::array<bool, kButtonCount> held{};
    std::array<bool, kButtonCount> down{};
    std::array<bool, kButtonCount> up{};
    Vector2 mousePosition{0.0f};
    bool mousePresent = false;
    std::array<Finger, Input::kMaxTouches> fingers{};
    std::array<SdlFinger, Input::kMaxTouches> sdlFingers{};
    int primaryFinger = kNoFinger;
};

// Created on first use and never deleted, so it stays usable during static destruction at exit.
State& S() {
    static State* state = new State;
    return *state;
}

bool IsFinger(int pointerId) { return pointerId >= 0 && pointerId < Input::kMaxTouches; }

// Does no range check: callers pass 0 or an index that MouseButtonIndex accepted.
void Press(int button, bool pressed) {
    State& s = S();
    s.held[static_cast<size_t>(button)] = pressed;
    (pressed ? s.down : s.up)[static_cast<size_t>(button)] = true;
}

// Applies one pointer event; false when it means nothing in the current state (a move or
// lift of a finger that is not down) and so is not reported.
bool Apply(const Queued& e) {
    State& s = S();
    if (e.pointerId == Input::kMousePointerId) {
        s.mousePresent = true;
        s.mousePosition = e.position;
        if (e.kind != Input::PointerEventKind::Move) Press(0, e.kind == Input::PointerEventKind::Down);
        return true;
    }
    if (!IsFinger(e.pointerId)) return false;
    Finger& f = s.fingers[static_cast<size_t>(e.pointerId)];
    const bool primary = s.primaryFinger == e.pointerId;
    switch (e.kind) {
        case Input::PointerEventKind::Down:
            f = Finger{true, false, e.position, e.position, TouchPhase::Began};
            // Only a finger going down while no other is primary drives the mouse. With fingers 0
            // and 1 down, lifting 0 releases button 0 and finger 1 does not inherit the role; the
            // next finger to go down takes it.
            if (s.primaryFinger == kNoFinger) {
                s.primaryFinger = e.pointerId;
                s.mousePosition = e.position;
                Press(0, true);
            }
            return true;
        case Input::PointerEventKind::Move:
            if (!f.active || f.ended) return false;
            f.position = e.position;
            // Began here means the finger went down in this same batch; it is kept so that the
            // frame still shows the start of the touch.
            if (f.phase != TouchPhase::Began) f.phase = TouchPhase::Moved;
            if (primary) s.mousePosition = e.position;
            return true;
        case Input::PointerEventKind::Up:
            if (!f.active || f.ended) return false;
            f.position = e.position;
            f.phase = TouchPhase::Ended;
            f.ended = true;
            if (primary) {
                s.mousePosition = e.position;
                s.primaryFinger = kNoFinger;
                Press(0, false);
            }
            return true;
    }
    return false;
}

void Queue(Input::PointerEventKind kind, int pointerId, const Vector2& position, int button = 0) {
    S().queue.push_back({kind, pointerId, position, button});
}

// SDL measures y from the top, the engine from the bottom. With 2 pixels per point and a display
// height of 1200, (100, 50) becomes (200, 1100).
Vector2 WindowPointToPixels(float x, float y) {
    const float ppp = Display::PixelsPerPoint();
    return {x * ppp, static_cast<float>(Display::Height()) - y * ppp};
}

// SDL finger coordinates are fractions of the window: on an 800 by 600 display (0.25, 0.1) becomes
// (200, 540).
Vector2 NormalizedToPixels(float x, float y) {
    return {x * static_cast<float>(Display::Width()), (1.0f - y) * static_cast<float>(Display::Height())};
}

int MouseButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// The pointer id of an SDL finger: the slot it holds, taking a free one when it goes down.
int FingerSlot(SDL_FingerID id, bool allocate) {
    // A known id is looked up first, so it never holds two slots. The result is -1 when all slots
    // are taken, or for a motion or lift whose finger has no slot; the caller then ignores the
    // event.
    State& s = S();
    for (int i = 0; i < Input::kMaxTouches; ++i)
        if (s.sdlFingers[static_cast<size_t>(i)].used && s.sdlFingers[static_cast<size_t>(i)].id == id) return i;
    if (!allocate) return -1;
    for (int i = 0; i < Input::kMaxTouches; ++i)
        if (!s.sdlFingers[static_cast<size_t>(i)].used) {
            s.sdlFingers[static_cast<size_t>(i)] = {true, id};
            return i;
        }
    return -1;
}

}  // namespace

void Input::BeginFrame() {
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.frameEvents.clear();
    for (Finger& f : s.fingers) {
        if (f.ended) f = Finger{};
        if (!f.active) continue;
        // Taken before the queue is applied, so the delta from GetTouch spans the whole frame:
        // moves from x 100 to 104 and then 110 give 10.
        f.previous = f.position;
        f.phase = TouchPhase::Stationary;
    }
    for (const Queued& e : s.queue) {
        // Buttons 1 and 2 stop here: they do not move the mouse position and do not appear in
        // FrameEvents.
        if (e.button != 0) {
            Press(e.button, e.kind == PointerEventKind::Down);
            continue;
        }
        if (!Apply(e)) continue;
        // Only neighbouring moves merge. Move, Down, Move stays three events, so the place of a
        // press within a drag is kept.
        if (e.kind == PointerEventKind::Move && !s.frameEvents.empty()) {
            PointerEvent& last = s.frameEvents.back();
            if (last.kind == PointerEventKind::Move && last.pointerId == e.pointerId) {
                last.position = e.position;
                continue;
            }
        }
        s.frameEvents.push_back({e.kind, e.pointerId, e.position});
    }
    s.queue.clear();
}

void Input::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Queue(PointerEventKind::Move, kMousePointerId,
                  WindowPointToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const int button = MouseButtonIndex(event.button.button);
            if (button < 0) return;
            const PointerEventKind kind =
                event.type == SDL_MOUSEBUTTONDOWN ? PointerEventKind::Down : PointerEventKind::Up;
            Queue(kind, kMousePointerId,
                  WindowPointToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), button);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int slot = FingerSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (slot < 0) return;
            const Vector2 position = NormalizedToPixels(event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN) {
                Queue(PointerEventKind::Down, slot, position);
            } else if (event.type == SDL_FINGERMOTION) {
                Queue(PointerEventKind::Move, slot, position);
            } else {
                Queue(PointerEventKind::Up, slot, position);
                // Freed only after the Up is queued with its number. A finger going down later in
                // the batch may take the same slot, and its Down then follows that Up in the
                // queue.
                S().sdlFingers[static_cast<size_t>(slot)].used = false;
            }
            return;
        }
        default:
            return;
    }
}

// Injected ids address the finger entries directly, without an SDL slot. An id outside -1 to 9 is
// queued but dropped by Apply.
void Input::InjectPointerDown(const Vector2& position, int pointerId) {
    Queue(PointerEventKind::Down, pointerId, position);
}
void Input::InjectPointerMove(const Vector2& position, int pointerId) {
    Queue(PointerEventKind::Move, pointerId, position);
}
void Input::InjectPointerUp(const Vector2& position, int pointerId) {
    Queue(PointerEventKind::Up, pointerId, position);
}

// The span views the stored vector, so it is valid only until the next BeginFrame or Reset.
std::span<const Input::PointerEvent> Input::FrameEvents() { return S().frameEvents; }

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kButtonCount && S().held[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kButtonCount && S().down[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kButtonCount && S().up[static_cast<size_t>(button)];
}

Vector3 Input::MousePosition() { return Vector3(S().mousePosition, 0.0f); }
bool Input::MousePresent() { return S().mousePresent; }
void Input::SetMousePresent(bool present) { S().mousePresent = present; }

int Input::TouchCount() {
    int n = 0;
    for (const Finger& f : S().fingers) n += f.active ? 1 : 0;
    return n;
}

// Counts active fingers in slot order, not in the order they went down: with slots 2 and 5 active,
// index 1 returns finger 5.
Touch Input::GetTouch(int index) {
    const State& s = S();
    int n = 0;
    for (int i = 0; i < kMaxTouches; ++i) {
        const Finger& f = s.fingers[static_cast<size_t>(i)];
        if (!f.active) continue;
        if (n++ == index) return {i, f.position, f.position - f.previous, f.phase};
    }
    return {};
}

// Also forgets the SDL finger slots and the mouse-present flag.
void Input::Reset() { S() = State{}; }

}  // namespace Engine
