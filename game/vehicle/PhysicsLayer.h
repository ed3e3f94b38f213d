#pragma once

#include <cstdint>

// The engine collision-layer numbers the authored objects use; the project's layer table holds
// these layers at these numbers.
enum class PhysicsLayer : int32_t {
    Default = 0,
    Pickable = 6,
    Snap = 7,
    Ground = 8,
    Finish = 9,
    Rover = 10,
    Battery = 11,
    Floor = 12,
    RoverVisuals = 13,
};
