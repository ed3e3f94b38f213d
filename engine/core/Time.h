#pragma once

#include <cstdint>
#include <ctime>

namespace Engine {

// The frame clock. The frame loop advances it once per frame with the real (unscaled)
// frame time: measured from a steady clock in windowed runs, given by the caller on the
// manual clock (tests, headless play), so those runs are deterministic.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // At most this much scaled time is turned into physics steps in one frame.
    static constexpr float kMaximumStepTimePerFrame = 0.1f;

    // Scaled frame time; inside a physics step, the step time.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    // The physics step time on the unscaled clock.
    static float FixedUnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);

    // Scaled seconds since start-up.
    static float GetTime() { return static_cast<float>(TimeAsDouble()); }
    static double TimeAsDouble();
    static float UnscaledTime();
    // Real seconds since start-up: the wall clock, or the sum of manual frame times.
    static float RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }
    static double RealtimeSinceStartupAsDouble();
    static float TimeSinceLevelLoad();
    static uint64_t FrameCount();
    static bool InFixedStep();

    // Local wall-clock date and time (no time-zone conversion applied to stored stamps).
    static std::tm LocalNow();

    // Clock control, used by the frame loop.
    static void UseManualClock(bool manual);
    static bool IsManualClock();
    static void BeginFrame(float unscaledDeltaTime);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void MarkLevelLoaded();
    // Back to the state at start-up (tests).
    static void Reset();
};

}  // namespace Engine
