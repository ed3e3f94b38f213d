/*
 * Gives the three kinds of rover part fixed integer values.
 */
#pragma once

#include <cstdint>

namespace Kelvane {

enum class RoverPartType : int32_t {
    Body = 0,
    Wheel = 1,
    Booster = 2,
};

}  // namespace Kelvane
