#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Kelvane {

class RoverBehavior;
class RoverPart;

// The built-in pilot: every physics step of a run it reads what the rover senses (its
// velocity and tilt, whether its wheels touch the ground, the ground below and ahead of it
// and where its flight would come down, all through 2D physics queries) and decides which
// part buttons to press or release. It knows nothing of the level's records or of where the
// finish is; it reacts to the world as a player watching the screen would.
//
// Part buttons are grouped by record, one per record with a button, as the in-game page
// groups them; a command names the record. Hold buttons are pressed and released, toggle
// buttons pressed to switch on and pressed again to switch off, and a hold button with a
// cooldown is left alone until its cooldown has run out.
class AutopilotPolicy {
public:
    enum class Action { Press, Release };
    struct Command {
        const RoverPart* record = nullptr;
        Action action = Action::Press;
    };

    // What the rover sensed in the last step.
    struct Senses {
        Engine::Vector2 velocity{0.0f};
        // Of the rover's right axis above the horizon, in degrees; positive nose up.
        float tilt = 0.0f;
        bool grounded = false;
        // Down to the ground straight below the rover; infinite over a void.
        float heightAboveGround = 0.0f;
        // On the ground: the edge ahead drops into a void the rover's leap would not clear.
        // In the air: the flight does not come down on a strip.
        bool fallAhead = false;
        // On the ground: seconds until the rover reaches the edge ahead; infinite without one.
        float edgeTime = 0.0f;
        // On the ground: climbing a slope steeper than the pilot's climb angle.
        bool climbing = false;
        // On the ground: the slope of the ground just ahead, in degrees, positive uphill; 0 in
        // the air.
        float groundSlope = 0.0f;
        // Seconds the rover has stood almost still on the ground.
        float stalledTime = 0.0f;
    };

    // A few thresholds are jittered slightly by draws from the engine's seeded random source,
    // so runs with different seeds play slightly differently.
    AutopilotPolicy();

    // Learns the rover's part buttons at launch and forgets the previous run.
    void Begin(const RoverBehavior& rover);
    // One physics step of `deltaTime` seconds: appends this step's commands, in button order.
    void Step(const RoverBehavior& rover, float deltaTime, std::vector<Command>& commands);

    const Senses& LastSenses() const { return senses; }

private:
    // Rockets and wings are fired now and then; fans and spikes are kept on for a while.
    enum class Kind { Rocket, Fan, Wings, Spikes, Other };

    struct Button {
        const RoverPart* record = nullptr;
        Kind kind = Kind::Other;
        // Hold button down, or toggle button on.
        bool engaged = false;
        // A pulse pressed in the previous step, to be let go in this one.
        bool letGo = false;
        // Left of a cooldown after a release; seconds since the button was last pressed or
        // released.
        float cooldownLeft = 0.0f;
        float sinceChange = 1.0e6f;
    };

    void Sense(const RoverBehavior& rover, float deltaTime);
    bool Wants(const Button& button) const;
    bool IsBusy(const Button& button, const RoverBehavior& rover) const;
    void Engage(Button& button, std::vector<Command>& commands);
    void Disengage(Button& button, std::vector<Command>& commands);
    // Whether a flight from `start` at `velocity` comes down on top of a strip.
    bool Lands(Engine::Vector2 start, Engine::Vector2 velocity) const;
    // On the ground: where the ground ahead ends before a drop, if it does within reach, and
    // the direction of its last stretch.
    bool FindEdge(Engine::Vector2 position, float reach, Engine::Vector2& edge, Engine::Vector2& heading) const;

    std::vector<Button> buttons;
    Senses senses;
    // Jittered thresholds.
    float climbAngle;
    float climbSpeed;
    float cruiseSpeed;
    float stallSpeed;
    float stallPatience;
    float flapInterval;
    float lookAhead;
    float rocketLead;
    float fanLead;
    float boostSpacing;
    float spikeSpeed;
    // The share of its speed the rover is trusted to keep up to an edge ahead.
    float caution;
    // Seconds since a rocket or fan was last set going: one push at a time, each given the
    // time to show in the rover's speed before the next.
    float sinceBoost = 1.0e6f;
    // The last scan of the ground ahead: the edge it found, if any, and whether the rover's
    // leap from it would fall short; the seconds since that scan or the last trace of a flight.
    std::optional<Engine::Vector2> edgeAhead;
    bool edgeFall = false;
    float sinceScan = 1.0e6f;
    bool wasGrounded = false;
};

}  // namespace Kelvane
