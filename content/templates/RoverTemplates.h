#pragma once

#include <string_view>

namespace Kelvane {

// The rover itself: the object with the rover's rigid body and behaviour that bodies and parts
// are mounted on.
class RoverTemplates {
public:
    static constexpr std::string_view ROVER = "Rover";

    static constexpr float ROVER_MASS = 1.0f;
    // The collider on the rover's own object: what coins, the finish and obstacles find.
    static constexpr float CORE_RADIUS = 0.4f;

    static void Register();
};

}  // namespace Kelvane
