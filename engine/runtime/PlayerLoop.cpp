/*
 * Advances the engine one frame per Step, turning uneven frame times into physics steps of fixed
 * length. An accumulator carries the time left over from one frame to the next. It shares a single
 * process-wide State with the hooks and the step count, so there is one loop for the whole
 * program.
 */
#include "engine/runtime/PlayerLoop.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct HookEntry {
    int id;
    PlayerLoop::HookFunction function;
};

struct State {
    std::array<std::vector<HookEntry>, 3> hooks;
    int nextHookId = 1;
    float accumulator = 0.0f;
    long long physicsSteps = 0;
};

// Allocated once and never deleted, so it stays usable while other static objects are destroyed at
// exit.
State& S() {
    static State* state = new State;
    return *state;
}

// Walks the live list, so a hook must not add or remove hooks of its own kind while running.
void RunHooks(PlayerLoop::Hook hook) {
    for (const HookEntry& h : S().hooks[static_cast<size_t>(hook)]) h.function();
}

}  // namespace

int PlayerLoop::AddHook(Hook hook, HookFunction function) {
    const int id = S().nextHookId++;
    S().hooks[static_cast<size_t>(hook)].push_back({id, std::move(function)});
    return id;
}

void PlayerLoop::RemoveHook(int id) {
    for (auto& list : S().hooks) std::erase_if(list, [id](const HookEntry& h) { return h.id == id; });
}

void PlayerLoop::Step(float unscaledDeltaTime) {
    Time::BeginFrame(unscaledDeltaTime);
    SceneManager::ProcessPendingLoads();
    RunHooks(Hook::Input);
    Component::RunPendingStarts();

    State& s = S();
    const float step = Time::kFixedDeltaTime;
    // The cap limits how many physics steps one slow frame can cause; time above it is dropped.
    // With a step of 0.02 s and frames of 1/60 s, the first frame takes no step and the next five
    // take one each.
    s.accumulator += std::min(Time::DeltaTime(), Time::kMaximumStepTimePerFrame);
    // A small tolerance keeps frames of exactly 0.02 s from drifting into a skipped step.
    while (s.accumulator >= step - 1e-6f) {
        s.accumulator -= step;
        Time::BeginFixedStep();
        Component::RunPass(CallbackList::FixedUpdate);
        RunHooks(Hook::PhysicsStep);
        Time::EndFixedStep();
        ++s.physicsSteps;
        // Starts components created during this step before the next step or Update reaches them.
        Component::RunPendingStarts();
    }
    // The tolerance can leave the accumulator just below zero.
    if (s.accumulator < 0.0f) s.accumulator = 0.0f;

    Component::RunPendingStarts();
    Component::RunPass(CallbackList::Update);
    RoutineScheduler::ResumeReady();
    Component::RunPass(CallbackList::LateUpdate);
    ProcessPendingDestroys();
    RunHooks(Hook::Render);
}

void PlayerLoop::Advance(float dt, int frames) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

// Runs whole frames, so it can overshoot: 0.05 s in frames of 0.02 s takes three.
void PlayerLoop::AdvanceSeconds(float seconds, float dt) {
    const double end = Time::UnscaledTime() + seconds - 1e-6;
    while (Time::UnscaledTime() < end) Step(dt);
}

void PlayerLoop::SendApplicationFocus(bool hasFocus) { Component::SendApplicationFocus(hasFocus); }

long long PlayerLoop::PhysicsStepCount() { return S().physicsSteps; }

// Ids keep counting up, so an id from before the reset cannot match a newer hook.
void PlayerLoop::Reset() {
    for (auto& list : S().hooks) list.clear();
    S().accumulator = 0.0f;
}

}  // namespace Engine
