#pragma once

#include <cstdint>

namespace Engine {

// What the program asks of the display: a frame-rate target and how soon the display may
// sleep. The runtime reads these and applies them as the platform allows, and reports the
// display's refresh rate here when the platform tells it.
class ScreenConfig {
public:
    // The platform's own frame pacing.
    static constexpr int kDefaultFrameRate = -1;
    static constexpr int kNeverSleep = -1;
    // The device's own display-sleep setting.
    static constexpr int kSystemSleepSetting = -2;

    // The refresh rate as a ratio; {0, 0} while unknown.
    struct RefreshRate {
        uint32_t numerator;
        uint32_t denominator;
    };

    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
    // Seconds without input before the display sleeps, or kNeverSleep, or kSystemSleepSetting.
    static int SleepTimeout() { return sleepTimeout; }
    static void SetSleepTimeout(int seconds) { sleepTimeout = seconds; }
    static RefreshRate CurrentRefreshRate() { return refreshRate; }
    static void SetCurrentRefreshRate(RefreshRate rate) { refreshRate = rate; }
    // Back to the state at start-up (tests).
    static void Reset() {
        targetFrameRate = kDefaultFrameRate;
        sleepTimeout = kSystemSleepSetting;
        refreshRate = {};
    }

private:
    static inline int targetFrameRate = kDefaultFrameRate;
    static inline int sleepTimeout = kSystemSleepSetting;
    static inline RefreshRate refreshRate{0, 0};
};

}  // namespace Engine
