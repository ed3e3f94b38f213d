#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

// The engine's seeded random source. One generator serves every draw, so a run with the
// same seed and the same inputs repeats exactly.
class Random {
public:
    static void InitState(uint32_t seed);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int maxExclusive);
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    // A uniformly distributed direction of length 1.
    static Vector3 OnUnitSphere();
    // Raw 32 random bits.
    static uint32_t NextUInt();
};

}  // namespace Engine
