#pragma once

namespace Kelvane {

// One vibration: how long (seconds) and how strong (0 ... 1).
class HapticData {
public:
    constexpr HapticData(float duration, float intensity) : Duration(duration), Intensity(intensity) {}

    float Duration = 0.05f;
    float Intensity = 0.0f;
};

}  // namespace Kelvane
