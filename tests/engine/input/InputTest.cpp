/*
 * Feeds pointer, mouse and finger events to the input layer and checks what a frame sees of them.
 * Events wait in a queue, whether injected directly or passed in as SDL events, until BeginFrame
 * turns them into button flags, touches and an ordered event list. Each test therefore queues
 * events, begins a frame and only then reads. Input and display size are shared static state,
 * reset around every test.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace Engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // SDL positions are converted with this size, so the expected pixel values depend on it.
        Display::SetSize(1080, 1920);
    }
    void TearDown() override {
        Input::Reset();
        Display::Reset();
    }
    // Reduces the frame's events to their kinds, so a test can compare the whole order in one
    // check.
    static std::vector<Input::PointerEventKind> Kinds() {
        std::vector<Input::PointerEventKind> out;
        for (const Input::PointerEvent& e : Input::FrameEvents()) out.push_back(e.kind);
        return out;
    }
};

TEST_F(InputTest, MouseFlagsChangeAtFrameStartsAndLastOneFrame) {
    Input::InjectPointerDown(Vector2(100.0f, 1800.0f));
    EXPECT_FALSE(Input::GetMouseButton(0));  // queued until the frame starts
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(100.0f, 1800.0f, 0.0f));
    EXPECT_TRUE(Input::MousePresent());
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectPointerMove(Vector2(120.0f, 1700.0f));
    Input::InjectPointerUp(Vector2(130.0f, 1650.0f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The position is that of the release, the last event in the queue, not that of the move
    // before it.
    EXPECT_EQ(Input::MousePosition(), Vector3(130.0f, 1650.0f, 0.0f));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // Asking for a button number that has had no events, even a high one, reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(7));
    // A pointer injected without an id is the mouse, which doesn't appear among the touches.
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameShowBothFlags) {
    Input::InjectPointerDown(Vector2(10.0f, 10.0f));
    Input::InjectPointerUp(Vector2(10.0f, 10.0f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The button is already up again when the frame begins, so code that looks only at the held
    // state would miss this click.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Kinds(),
              (std::vector<Input::PointerEventKind>{Input::PointerEventKind::Down, Input::PointerEventKind::Up}));
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
    Input::InjectPointerDown(Vector2(100.0f, 100.0f), 0);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectPointerMove(Vector2(110.0f, 90.0f), 0);
    Input::InjectPointerMove(Vector2(130.0f, 80.0f), 0);
    Input::InjectPointerDown(Vector2(500.0f, 500.0f), 3);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // Copies are taken, so both touches can be checked as they stood in this frame.
    const Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
    EXPECT_EQ(first.phase, TouchPhase::Moved);
    // Both moves count: from (100, 100) to (130, 80) in one frame is (30, -20), not just the last
    // move.
    EXPECT_EQ(first.deltaPosition, Vector2(30.0f, -20.0f));
    EXPECT_EQ(second.fingerId, 3);
    EXPECT_EQ(second.phase, TouchPhase::Began);
    Input::InjectPointerUp(Vector2(130.0f, 80.0f), 0);
    Input::BeginFrame();
    // A lifted finger stays listed for one frame, so its Ended phase can be read; it is dropped at
    // the next BeginFrame.
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // Touch indices close up when a finger goes, so finger 3 is now at index 0. Code that follows
    // a finger must use fingerId, not the index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
    EXPECT_FALSE(Input::MousePresent());
}

TEST_F(InputTest, TheFirstFingerActsAsTheMouse) {
    Input::InjectPointerDown(Vector2(100.0f, 200.0f), 2);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(100.0f, 200.0f, 0.0f));
    // A second finger neither presses the button again nor moves the mouse position while the
    // first is down.
    Input::InjectPointerDown(Vector2(900.0f, 900.0f), 4);
    Input::InjectPointerMove(Vector2(910.0f, 900.0f), 4);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(100.0f, 200.0f, 0.0f));
    Input::InjectPointerUp(Vector2(910.0f, 900.0f), 4);
    Input::BeginFrame();
    // Lifting the second finger must not release the button that the first one holds.
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectPointerMove(Vector2(150.0f, 250.0f), 2);
    Input::InjectPointerUp(Vector2(150.0f, 250.0f), 2);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(150.0f, 250.0f, 0.0f));
}

TEST_F(InputTest, FrameEventsKeepOrderMergeMovesAndDropStrays) {
    Input::InjectPointerMove(Vector2(1.0f, 1.0f), 5);  // a finger that is not down
    Input::InjectPointerUp(Vector2(1.0f, 1.0f), 6);
    Input::InjectPointerDown(Vector2(10.0f, 10.0f), 0);
    Input::InjectPointerMove(Vector2(11.0f, 10.0f), 0);
    Input::InjectPointerMove(Vector2(12.0f, 10.0f), 0);
    Input::InjectPointerMove(Vector2(50.0f, 50.0f), Input::kMousePointerId);
    Input::InjectPointerMove(Vector2(13.0f, 10.0f), 0);
    Input::InjectPointerUp(Vector2(13.0f, 10.0f), 0);
    Input::BeginFrame();
    const std::span<const Input::PointerEvent> events = Input::FrameEvents();
    // Two strays are dropped and the moves to 11 and 12 merge into one, leaving down, move, mouse
    // move, move and up.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, Input::PointerEventKind::Down);
    EXPECT_EQ(events[1].kind, Input::PointerEventKind::Move);
    EXPECT_EQ(events[1].position, Vector2(12.0f, 10.0f));
    EXPECT_EQ(events[2].pointerId, Input::kMousePointerId);
    // The move to 13 isn't merged with the one to 12, because the mouse move stands between them
    // and the order is kept.
    EXPECT_EQ(events[3].position, Vector2(13.0f, 10.0f));
    EXPECT_EQ(events[4].kind, Input::PointerEventKind::Up);
    Input::BeginFrame();
    EXPECT_TRUE(Input::FrameEvents().empty());
}

// SDL gives mouse positions in window points counted from the top left. The which argument names
// the source device, and SDL_TOUCH_MOUSEID marks mouse events that SDL makes from touches.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL finger positions run from 0 to 1 across the window, with y pointing down.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(InputTest, SdlMouseEventsBecomePixelPositionsWithYUp) {
    Display::SetSize(1080, 1920, 2.0f);  // a 540 x 960 point window
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 200));
    // The finger behind such an event reports itself separately, so accepting this one would count
    // the same touch twice.
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 300, SDL_TOUCH_MOUSEID));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 110;
    motion.motion.y = 220;
    Input::HandleSdlEvent(motion);
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    Input::HandleSdlEvent(other);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The right button sets its flag but adds nothing to the pointer event list.
    EXPECT_TRUE(Input::GetMouseButton(1));
    // At two pixels per point, (110, 220) becomes (220, 440); y is then counted from the bottom,
    // which gives 1480.
    EXPECT_EQ(Input::MousePosition(), Vector3(220.0f, 1920.0f - 440.0f, 0.0f));
    ASSERT_EQ(Input::FrameEvents().size(), 2u);  // left down and the move; no right button, no synthetic
    EXPECT_EQ(Input::FrameEvents()[0].position, Vector2(200.0f, 1520.0f));
}

TEST_F(InputTest, SdlFingersTakeSlotsAndNormalisedPositions) {
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.75f));
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger ids are replaced by small slot numbers in order of arrival: 9001 gets 0 and 42 gets
    // 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // x is 0.25 * 1080 = 270, and y is flipped: (1 - 0.75) * 1920 = 480.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(270.0f, 480.0f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 9001, 0.25f, 0.75f));
    Input::HandleSdlEvent(Finger(SDL_FINGERMOTION, 7, 0.1f, 0.1f));  // never went down
    // This frame handles the release, so slot 0 is free by the time the next finger goes down.
    Input::BeginFrame();
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 77, 1.0f, 0.0f));
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // the freed slot is taken again
    // SDL's (1, 0) is the top right corner, which is the largest x and y once y points up.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(1080.0f, 1920.0f));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

}  // namespace
}  // namespace Engine
