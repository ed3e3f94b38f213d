/*
 * Holds shared checks for vectors and for the rover's queued forces. Vectors are compared per
 * component with an absolute tolerance, so a failure names the axis that is off, and a failed
 * component does not stop the test or the remaining components.
 */
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "engine/core/Math.h"
#include "game/vehicle/ForceData.h"

namespace Kelvane::Testing {

inline void ExpectNear(Engine::Vector2 actual, Engine::Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The queued entries of one mode, in queue order.
inline int CountMode(std::span<const ForceData> forces, Engine::ForceMode2D mode) {
    int count = 0;
    for (const ForceData& f : forces) count += f.mode == mode ? 1 : 0;
    return count;
}

}  // namespace Kelvane::Testing
