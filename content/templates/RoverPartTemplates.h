#pragma once

#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace Kelvane {

// The mounted rover parts: a body with its snap points and centre-of-mass marker, the wheels
// and the boosters, registered as templates by name.
class RoverPartTemplates {
public:
    static constexpr std::string_view BODY = "Rover Body";
    static constexpr std::string_view WHEEL = "Wheel";
    static constexpr std::string_view SPIKED_WHEEL = "Spiked Wheel";
    static constexpr std::string_view ROCKET = "Rocket";
    static constexpr std::string_view FAN = "Fan";
    static constexpr std::string_view WINGS = "Wings";

    // One attachment point of the body, in the body's space.
    struct Slot {
        Engine::Vector2 position;
        Engine::Vector3 eulerAngles;
    };
    // Four wheel slots under the body (rear to front), a rocket slot facing back so the rocket
    // pushes forward, a wings slot turned upside down so the downstroke pushes up and forward,
    // and a fan slot at the back facing forward.
    static inline const std::array<Slot, 7> BODY_SLOTS{{
        {{-1.0f, -0.45f}, {0.0f, 0.0f, 0.0f}},
        {{1.0f, -0.45f}, {0.0f, 0.0f, 0.0f}},
        {{-0.35f, -0.45f}, {0.0f, 0.0f, 0.0f}},
        {{0.35f, -0.45f}, {0.0f, 0.0f, 0.0f}},
        {{-0.8f, 0.45f}, {0.0f, 180.0f, 0.0f}},
        {{0.2f, 0.45f}, {0.0f, 0.0f, 180.0f}},
        {{-1.3f, 0.0f}, {0.0f, 0.0f, -90.0f}},
    }};
    static constexpr int REAR_WHEEL_SLOT = 0;
    static constexpr int FRONT_WHEEL_SLOT = 1;
    static constexpr int REAR_INNER_WHEEL_SLOT = 2;
    static constexpr int FRONT_INNER_WHEEL_SLOT = 3;
    static constexpr int ROCKET_SLOT = 4;
    static constexpr int WINGS_SLOT = 5;
    static constexpr int FAN_SLOT = 6;

    static inline const Engine::Vector2 BODY_SIZE{2.4f, 0.7f};
    static inline const Engine::Vector3 BODY_CENTER_OF_MASS{0.0f, -0.2f, 0.0f};
    static constexpr float BODY_DEBRIS_MASS = 0.5f;
    static constexpr float WHEEL_RADIUS = 0.3f;
    static constexpr float WHEEL_MASS = 0.2f;
    static constexpr float WHEEL_FORCE = 3.0f;
    static constexpr float WHEEL_FRICTION = 1.0f;
    static constexpr float BOOSTER_MASS = 0.15f;
    static constexpr float ROCKET_FORCE = 12.0f;
    static constexpr float ROCKET_IMPULSE = 3.0f;
    static constexpr float WINGS_IMPULSE = 2.0f;
    static constexpr float WINGS_FORCE = 4.0f;
    // The flapping clip: two downstrokes, then back at rest.
    static constexpr float FLAP_LENGTH = 0.6f;

    static void Register();
};

}  // namespace Kelvane
