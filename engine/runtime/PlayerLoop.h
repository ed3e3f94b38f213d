#pragma once

#include <functional>

namespace Engine {

// One frame of the engine, in a fixed order:
//   input -> physics steps (each: FixedUpdate callbacks, then the physics systems: world
//   steps and trigger dispatch) -> Update -> routines -> LateUpdate -> deferred destroys
//   -> render.
// Systems below the loop (physics worlds, input, the renderer) plug in as hooks so the
// loop itself stays independent of them.
class PlayerLoop {
public:
    enum class Hook { Input = 0, PhysicsStep = 1, Render = 2 };
    using HookFunction = std::function<void()>;

    // Hooks of one kind run in the order they were added. Returns an id for RemoveHook.
    static int AddHook(Hook hook, HookFunction function);
    static void RemoveHook(int id);

    // Runs one frame whose real duration was `unscaledDeltaTime` seconds.
    static void Step(float unscaledDeltaTime);
    // Runs `frames` frames of `dt` each (the manual clock).
    static void Advance(float dt, int frames);
    // Runs frames of `dt` until `seconds` of unscaled time have passed.
    static void AdvanceSeconds(float seconds, float dt = 1.0f / 60.0f);

    static void SendApplicationFocus(bool hasFocus);

    // Physics steps taken since start-up (tests and statistics).
    static long long PhysicsStepCount();
    // Clears the hooks and the step accumulator (tests).
    static void Reset();
};

}  // namespace Engine
