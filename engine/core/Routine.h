#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace Engine {

class Component;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind : uint8_t { NextFrame, ScaledSeconds, RealSeconds, Condition };
    Kind kind = Kind::NextFrame;
    uint64_t readyFrame = 0;  // NextFrame: first frame count that may resume it
    double readyTime = 0.0;   // seconds on the scaled or the real clock
    std::function<bool()> condition;
};

// The return type of a routine: a C++20 coroutine on the main thread.
//   Routine Blink(...) { for (;;) { co_await WaitForSeconds{0.5f}; ... } }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame to the caller (the scheduler).
    std::coroutine_handle<promise_type> Release() {
        auto h = handle;
        handle = {};
        return h;
    }

private:
    std::coroutine_handle<promise_type> handle;
};

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's routine pass.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const;
};
// Resumes once the scaled clock has advanced by this many seconds.
struct WaitForSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const;
};
// Resumes once the real (unscaled) clock has advanced by this many seconds.
struct WaitForSecondsRealtime {
    float seconds;
    detail::WaitAwaiter operator co_await() const;
};
// Resumes in the first routine pass in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const;
};

// Owns every running routine and resumes them once per frame.
class RoutineScheduler {
public:
    static RoutineHandle Start(Routine routine, Component* owner);
    static void Stop(RoutineHandle handle);
    static void StopAllOwnedBy(const Component* owner);
    // Resumes every routine whose wait is over; the frame loop calls it after Update.
    static void ResumeReady();
    static bool IsRunning(RoutineHandle handle);
    static int Count();
    // Destroys every routine (tests and shutdown).
    static void Clear();
};

}  // namespace Engine
