#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Collider2D;
class Rigidbody;
}  // namespace Engine

namespace Kelvane {

class RoverBehavior;

// The scripted reaction of the obstacles to the rover: braking a slow rover, blasting the
// pieces away from it, and putting the pieces back for the next placement.
class ObstacleReaction {
public:
    // At this speed and above the rover is not braked.
    static constexpr float BRAKE_SPEED = 10.0f;
    static constexpr float BRAKE_IMPULSE = 5.0f;
    // Pieces this far from the blast centre or farther only start falling.
    static constexpr float BLAST_RADIUS = 5.0f;

    // One rover entering an obstacle's trigger.
    struct Impact {
        RoverBehavior* rover = nullptr;
        float speed = 0.0f;
        Engine::Vector2 direction{0.0f};
        // The rover's world centre of mass, lowered by the obstacle's impact depth.
        Engine::Vector2 reference{0.0f};
        // The point of the entering collider nearest to the reference point.
        Engine::Vector2 contact{0.0f};
        float roverDepth = 0.0f;
        // 0 (fast) to 1 (at rest).
        float brake = 0.0f;
    };

    // Fills `impact` and queues the braking impulse on the rover; false (and nothing done)
    // unless `other` is a rover collider on the rover's own object.
    static bool Begin(Engine::Collider2D& other, float impactDepth, Impact& impact);
    // Makes the piece dynamic with gravity and pushes it away from `center`.
    static void Blast(Engine::Rigidbody& piece, const Impact& impact, Engine::Vector3 center, float spread);

    // Local position and Euler angles of each piece, in list order.
    static void RecordPoses(const std::vector<Engine::Handle<Engine::Rigidbody>>& pieces,
                            std::vector<Engine::Vector3>& positions, std::vector<Engine::Vector3>& rotations);
    // Each piece at rest, kinematic without gravity, at its recorded pose.
    static void RestorePoses(const std::vector<Engine::Handle<Engine::Rigidbody>>& pieces,
                             const std::vector<Engine::Vector3>& positions,
                             const std::vector<Engine::Vector3>& rotations);
};

}  // namespace Kelvane
