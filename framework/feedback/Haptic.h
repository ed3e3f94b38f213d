/*
 * Offers three vibration presets of equal length, 0.14 seconds, that differ only in strength, from
 * 0.4 to 0.8.
 */
#pragma once

#include "framework/feedback/HapticData.h"

namespace Kelvane {

// Short vibrations as feedback.
class Haptic {
public:
    static constexpr HapticData HAPTIC_LIGHT{0.14f, 0.4f};
    static constexpr HapticData HAPTIC_MEDIUM{0.14f, 0.6f};
    static constexpr HapticData HAPTIC_HARD{0.14f, 0.8f};

    static void Play(const HapticData& hapticData);
};

}  // namespace Kelvane
