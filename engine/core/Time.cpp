/*
 * Holds the frame clock in one static state block. BeginFrame adds a frame's time to the scaled,
 * unscaled and manual totals, which the getters then report. Between BeginFixedStep and
 * EndFixedStep the delta getters give the step length instead of the frame's, while the totals
 * stand still.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

struct State {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double manualRealtime = 0.0;
    double levelLoadTime = 0.0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    bool manualClock = true;
    Clock::time_point start = Clock::now();
};

State state;

}  // namespace

float Time::DeltaTime() { return state.inFixedStep ? kFixedDeltaTime : state.deltaTime; }
float Time::UnscaledDeltaTime() { return state.inFixedStep ? FixedUnscaledDeltaTime() : state.unscaledDeltaTime; }
float Time::FixedUnscaledDeltaTime() {
    // At scale 0.5 a step of 0.02 s covers 0.04 s of unscaled time. At scale 0 the plain step
    // length is returned, which avoids a division by zero.
    return state.timeScale > 0.0f ? kFixedDeltaTime / state.timeScale : kFixedDeltaTime;
}
float Time::TimeScale() { return state.timeScale; }
void Time::SetTimeScale(float scale) { state.timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::TimeAsDouble() { return state.time; }
float Time::UnscaledTime() { return static_cast<float>(state.unscaledTime); }

double Time::RealtimeSinceStartupAsDouble() {
    if (state.manualClock) return state.manualRealtime;
    return std::chrono::duration<double>(Clock::now() - state.start).count();
}

float Time::TimeSinceLevelLoad() { return static_cast<float>(state.time - state.levelLoadTime); }
uint64_t Time::FrameCount() { return state.frameCount; }
bool Time::InFixedStep() { return state.inFixedStep; }

std::tm Time::LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void Time::UseManualClock(bool manual) { state.manualClock = manual; }
bool Time::IsManualClock() { return state.manualClock; }

void Time::BeginFrame(float unscaledDeltaTime) {
    ++state.frameCount;
    state.unscaledDeltaTime = unscaledDeltaTime;
    // The scale is applied once per frame, so a later SetTimeScale changes DeltaTime from the next
    // frame on. A frame of 0.1 s at scale 0.5 adds 0.05 s to the scaled total.
    state.deltaTime = unscaledDeltaTime * state.timeScale;
    state.time += state.deltaTime;
    state.unscaledTime += unscaledDeltaTime;
    state.manualRealtime += unscaledDeltaTime;
}

void Time::BeginFixedStep() { state.inFixedStep = true; }
void Time::EndFixedStep() { state.inFixedStep = false; }
void Time::MarkLevelLoaded() { state.levelLoadTime = state.time; }

void Time::Reset() {
    const bool manual = state.manualClock;
    // A fresh State also takes a new start point, so the steady clock restarts from zero too; the
    // choice of clock is carried over.
    state = State{};
    state.manualClock = manual;
}

}  // namespace Engine
