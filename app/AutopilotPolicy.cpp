#include "app/AutopilotPolicy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/vehicle/FanBoosterBehavior.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/RocketBoosterBehavior.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/RoverPart.h"
#include "game/vehicle/SpikedWheelsPart.h"
#include "game/vehicle/WheelPartBehavior.h"
#include "game/vehicle/WingsBoosterBehavior.h"

namespace Kelvane {

using Engine::Physics2D;
using Engine::Vector2;

namespace {

// How far each jittered threshold may stray from its base value, as a fraction.
constexpr float JITTER = 0.08f;
constexpr float GRAVITY = 9.81f;
// The flight is followed in steps of this many seconds, for at most the horizon.
constexpr float FLIGHT_STEP = 0.08f;
constexpr float FLIGHT_HORIZON = 3.5f;
// The wheels' bottoms sit this far below the rover's centre; flights are traced there.
constexpr float WHEEL_DEPTH = 0.7f;
// A hit surface whose normal points up at least this much can be landed on.
constexpr float LANDING_NORMAL = 0.45f;
// How far down the ground below the rover is looked for.
constexpr float FAR = 60.0f;
// The ground ahead is probed every this many units, from this high above the rover; a
// probe that finds no ground this far below the ground under the rover marks a drop.
constexpr float PROBE_SPACING = 0.5f;
constexpr float PROBE_RISE = 4.0f;
constexpr float DROP_DEPTH = 3.0f;
constexpr float MIN_REACH = 2.0f;
// Seconds between scans of the ground ahead, or traces of the flight.
constexpr float SCAN_INTERVAL = 0.15f;
// The slowest speed an edge is timed with, so a stopped rover's edge is not infinitely far.
constexpr float MIN_SPEED = 0.5f;
// A flight from an edge is traced from this far above it, clear of the strip being left.
constexpr float EDGE_CLEARANCE = 0.1f;
// Above this many times the cruising speed a gap is not met with more push: a rover that fast
// comes down nose first.
constexpr float FAST = 1.4f;
// A switched part stays as it is for this many seconds, and a threshold to switch it back is
// this factor past the one that switched it.
constexpr float TOGGLE_SPACING = 0.4f;
constexpr float HYSTERESIS = 1.3f;
// Past this tilt, in degrees, or this far past the slope under it, the rover is rearing up
// rather than climbing.
constexpr float REARING_TILT = 56.0f;
constexpr float REARING_MARGIN = 20.0f;
// The slope of the ground is taken between the ground below the rover and the ground this far
// ahead, looked for this far above and below the ground below (slopes up to 63 degrees).
constexpr float SLOPE_REACH = 1.0f;
constexpr float SLOPE_RISE = 2.0f;
// The fan kicks again at a press this many seconds after its last kick.
constexpr float FAN_KICK_INTERVAL = 1.6f;

float Jittered(float value) { return value * Engine::Random::Range(1.0f - JITTER, 1.0f + JITTER); }

int32_t GroundMask() { return PhysicsHelper::GetLayerMask(PhysicsLayer::Ground); }

const RoverPartBehavior* FirstPart(const RoverBehavior& rover, const RoverPart* record) {
    for (const auto& handle : rover.Parts())
        if (const RoverPartBehavior* part = handle.Get(); part && part->Data() == record) return part;
    return nullptr;
}

}  // namespace

AutopilotPolicy::AutopilotPolicy()
    : climbAngle(Jittered(10.0f)),
      climbSpeed(Jittered(3.5f)),
      cruiseSpeed(Jittered(8.0f)),
      stallSpeed(Jittered(0.6f)),
      stallPatience(Jittered(0.6f)),
      flapInterval(Jittered(0.3f)),
      lookAhead(Jittered(2.0f)),
      rocketLead(Jittered(1.2f)),
      fanLead(Jittered(0.4f)),
      boostSpacing(Jittered(0.8f)),
      spikeSpeed(Jittered(9.0f)),
      caution(Jittered(0.9f)) {}

void AutopilotPolicy::Begin(const RoverBehavior& rover) {
    buttons.clear();
    senses = Senses{};
    sinceBoost = 1.0e6f;
    wasGrounded = false;
    sinceScan = 1.0e6f;
    edgeAhead.reset();
    for (const auto& handle : rover.Parts()) {
        const RoverPartBehavior* part = handle.Get();
        const RoverPart* record = part ? part->Data() : nullptr;
        if (!record || !record->HasButton()) continue;
        if (std::any_of(buttons.begin(), buttons.end(), [record](const Button& b) { return b.record == record; }))
            continue;
        Button& button = buttons.emplace_back();
        button.record = record;
        if (dynamic_cast<const RocketBoosterBehavior*>(part))
            button.kind = Kind::Rocket;
        else if (dynamic_cast<const FanBoosterBehavior*>(part))
            button.kind = Kind::Fan;
        else if (dynamic_cast<const WingsBoosterBehavior*>(part))
            button.kind = Kind::Wings;
        else if (dynamic_cast<const SpikedWheelsPart*>(part))
            button.kind = Kind::Spikes;
    }
}

void AutopilotPolicy::Step(const RoverBehavior& rover, float deltaTime, std::vector<Command>& commands) {
    if (!rover.RigidbodyRef()) return;
    Sense(rover, deltaTime);
    sinceBoost += deltaTime;
    for (Button& button : buttons) {
        button.sinceChange += deltaTime;
        button.cooldownLeft = std::max(0.0f, button.cooldownLeft - deltaTime);
        if (button.letGo) {
            button.letGo = false;
            Disengage(button, commands);
            continue;
        }
        const bool wanted = Wants(button);
        const bool pulse = button.kind == Kind::Rocket || button.kind == Kind::Wings;
        const bool ready = button.cooldownLeft <= 0.0f;
        if (pulse) {
            if (wanted && ready && !button.engaged && !IsBusy(button, rover)) {
                Engage(button, commands);
                button.letGo = true;
            }
        } else if (wanted && !button.engaged && ready) {
            Engage(button, commands);
        } else if (!wanted && button.engaged) {
            Disengage(button, commands);
        }
    }
}

void AutopilotPolicy::Sense(const RoverBehavior& rover, float deltaTime) {
    const Engine::Rigidbody2D& body = *rover.RigidbodyRef();
    const Vector2 position = body.Position();
    senses.velocity = body.Velocity();
    const Engine::Vector3 right = rover.GetTransform().Right();
    senses.tilt = std::atan2(right.y, right.x) * Engine::Mathf::Rad2Deg;

    senses.grounded = false;
    for (const auto& handle : rover.Wheels())
        if (const WheelPartBehavior* wheel = handle.Get())
            if (const Engine::Collider2D* tyre = wheel->colliderRef.Get())
                senses.grounded = senses.grounded || tyre->IsTouchingLayers(GroundMask());

    const Engine::RaycastHit2D below = Physics2D::Raycast(position, Vector2(0.0f, -1.0f), FAR, GroundMask());
    senses.heightAboveGround = below ? below.distance : std::numeric_limits<float>::infinity();
    senses.groundSlope = 0.0f;
    if (senses.grounded && below) {
        // A short probe around the height of the ground below, which is all a slope needs.
        const float ahead = senses.velocity.x < 0.0f ? -SLOPE_REACH : SLOPE_REACH;
        const Vector2 top(position.x + ahead, below.point.y + SLOPE_RISE);
        if (const Engine::RaycastHit2D front =
                Physics2D::Raycast(top, Vector2(0.0f, -1.0f), 2.0f * SLOPE_RISE, GroundMask()))
            senses.groundSlope = std::atan2(front.point.y - below.point.y, SLOPE_REACH) * Engine::Mathf::Rad2Deg;
    }

    const float speed = glm::length(senses.velocity);
    senses.edgeTime = std::numeric_limits<float>::infinity();
    // The ground ahead, or the flight, is traced now and then, not every step, and at once
    // after every take-off and touch-down.
    sinceScan += deltaTime;
    if (!senses.grounded) {
        if (wasGrounded || sinceScan >= SCAN_INTERVAL) {
            sinceScan = 0.0f;
            senses.fallAhead = !Lands(position, senses.velocity);
        }
        wasGrounded = false;
        senses.climbing = false;
        senses.stalledTime = 0.0f;
        return;
    }
    senses.climbing = senses.tilt > climbAngle;
    senses.stalledTime = speed < stallSpeed ? senses.stalledTime + deltaTime : 0.0f;

    // Between scans the edge found stays where it is, and only the time to reach it changes.
    const float direction = senses.velocity.x < 0.0f ? -1.0f : 1.0f;
    const bool edgePassed = edgeAhead && direction * (edgeAhead->x - position.x) < 0.0f;
    if (!wasGrounded || edgePassed || sinceScan >= SCAN_INTERVAL) {
        sinceScan = 0.0f;
        Vector2 found;
        Vector2 heading;
        const float reach = lookAhead * std::max(speed, MIN_REACH) + MIN_REACH;
        edgeAhead.reset();
        edgeFall = false;
        if (FindEdge(position, reach, found, heading)) {
            edgeAhead = found;
            edgeFall = !Lands(found + Vector2(0.0f, WHEEL_DEPTH + EDGE_CLEARANCE), heading * speed * caution);
        }
    }
    wasGrounded = true;
    senses.fallAhead = edgeAhead && edgeFall;
    if (edgeAhead)
        senses.edgeTime = std::abs(edgeAhead->x - position.x) / std::max(std::abs(senses.velocity.x), MIN_SPEED);
}

bool AutopilotPolicy::Wants(const Button& button) const {
    const float speed = glm::length(senses.velocity);
    const bool stalled = senses.stalledTime > stallPatience;
    const bool slowClimb = senses.climbing && speed < climbSpeed;
    const bool mayBoost = sinceBoost >= boostSpacing;
    switch (button.kind) {
        case Kind::Rocket:
            // Burning in the air the rocket pitches the rover nose down, so it is fired on the
            // ground only: at a gap early enough for the burn to be mostly over at the edge.
            if (!senses.grounded || !mayBoost) return false;
            return (senses.fallAhead && speed < FAST * cruiseSpeed && senses.edgeTime >= rocketLead) || slowClimb ||
                   stalled;
        case Kind::Fan:
            if (button.sinceChange < TOGGLE_SPACING) return button.engaged;
            // Once on, it stays on until the rover is up to speed again; stuck with it on, it
            // is switched off and on again for a fresh kick.
            if (button.engaged)
                return (senses.fallAhead || senses.climbing || speed < cruiseSpeed) &&
                       !(stalled && button.sinceChange > FAN_KICK_INTERVAL);
            if (!mayBoost) return false;
            // Its kick at switching on is strong but air drag soon eats it: at a gap it is
            // switched on just before the edge or in the air, and not at all when the rover is
            // fast already, as the kick would send it down nose first.
            if (senses.fallAhead) return speed < FAST * cruiseSpeed && (!senses.grounded || senses.edgeTime <= fanLead);
            return slowClimb || stalled;
        case Kind::Wings:
            // Flapping on the ground lifts the wheels off it, and with them the drive.
            return senses.fallAhead && !senses.grounded && button.sinceChange >= flapInterval;
        case Kind::Spikes: {
            // Their grip grows with the square of the speed; fast over a crest it would pull
            // the rover down by its rear wheels and flip it, so they are for slow slopes of the
            // ground. Switched on and off at thresholds apart, so they do not flicker; but let go
            // at once when the rover rears up, well past the slope it is on or past any slope.
            if (senses.tilt > REARING_TILT || (senses.grounded && senses.tilt > senses.groundSlope + REARING_MARGIN))
                return false;
            if (button.sinceChange < TOGGLE_SPACING) return button.engaged;
            const float slope = std::abs(senses.groundSlope);
            if (button.engaged)
                return speed < HYSTERESIS * spikeSpeed && (!senses.grounded || slope * HYSTERESIS > climbAngle);
            return senses.grounded && speed < spikeSpeed && slope > climbAngle;
        }
        case Kind::Other:
            break;
    }
    return false;
}

bool AutopilotPolicy::IsBusy(const Button& button, const RoverBehavior& rover) const {
    if (button.kind != Kind::Rocket) return false;
    const auto* rocket = dynamic_cast<const RocketBoosterBehavior*>(FirstPart(rover, button.record));
    return rocket && rocket->IsActive();
}

void AutopilotPolicy::Engage(Button& button, std::vector<Command>& commands) {
    commands.push_back({button.record, Action::Press});
    button.engaged = true;
    button.sinceChange = 0.0f;
    if (button.kind == Kind::Rocket || button.kind == Kind::Fan) sinceBoost = 0.0f;
}

void AutopilotPolicy::Disengage(Button& button, std::vector<Command>& commands) {
    button.engaged = false;
    button.sinceChange = 0.0f;
    if (button.record->IsToggle()) {
        commands.push_back({button.record, Action::Press});
        return;
    }
    commands.push_back({button.record, Action::Release});
    if (button.record->HasCooldown()) button.cooldownLeft = button.record->CooldownTime();
}

bool AutopilotPolicy::Lands(Vector2 start, Vector2 velocity) const {
    const int32_t floorMask = PhysicsHelper::GetLayerMask(PhysicsLayer::Floor);
    Vector2 from = start - Vector2(0.0f, WHEEL_DEPTH);
    for (float t = 0.0f; t < FLIGHT_HORIZON; t += FLIGHT_STEP) {
        velocity.y -= GRAVITY * FLIGHT_STEP;
        const Vector2 to = from + velocity * FLIGHT_STEP;
        const Vector2 leg = to - from;
        const float length = glm::length(leg);
        if (length > 0.00001f) {
            const Engine::RaycastHit2D hit = Physics2D::Raycast(from, leg / length, length, GroundMask() | floorMask);
            if (hit)
                return PhysicsHelper::CompareLayer(*hit.collider, PhysicsLayer::Ground) &&
                       hit.normal.y >= LANDING_NORMAL;
        }
        from = to;
    }
    return false;
}

bool AutopilotPolicy::FindEdge(Vector2 position, float reach, Vector2& edge, Vector2& heading) const {
    const float direction = senses.velocity.x < 0.0f ? -1.0f : 1.0f;
    const float groundY = position.y - std::min(senses.heightAboveGround, WHEEL_DEPTH + 1.0f);
    // Grid point k lies k probe spacings ahead; 0 is the ground below the rover.
    const auto probe = [&](int k, Vector2& point) {
        const Vector2 top(position.x + direction * PROBE_SPACING * static_cast<float>(k), position.y + PROBE_RISE);
        const Engine::RaycastHit2D hit =
            Physics2D::Raycast(top, Vector2(0.0f, -1.0f), top.y - groundY + DROP_DEPTH, GroundMask());
        if (hit) point = hit.point;
        return static_cast<bool>(hit);
    };
    const Vector2 below(position.x, groundY);
    // The ground at grid point k - 1, for the heading of the stretch that ends at k.
    const auto before = [&](int k, const Vector2& at) {
        Vector2 point = below - Vector2(direction * PROBE_SPACING, 0.0f);
        if (k > 0 && !probe(k - 1, point)) point = at - Vector2(direction * PROBE_SPACING, 0.0f);
        return point;
    };
    // The ground ends at grid point k, where it was last found: the rover leaves it along its
    // last stretch.
    const auto endsAt = [&](int k, const Vector2& at) {
        edge = at;
        heading = glm::normalize(at - before(k, at));
        return true;
    };
    // Every other grid point is probed; where one finds no ground, the one between tells on
    // which side of it the ground ends. Half the probes, the same edge, for any drop at least
    // two spacings wide.
    const int last = static_cast<int>(reach / PROBE_SPACING);
    Vector2 found = below;
    int foundAt = 0;
    for (int k = 2; k <= last; k += 2) {
        Vector2 point;
        if (probe(k, point)) {
            found = point;
            foundAt = k;
            continue;
        }
        Vector2 between;
        if (!probe(k - 1, between)) return endsAt(foundAt, found);
        edge = between;
        heading = glm::normalize(between - found);
        return true;
    }
    Vector2 tail;
    if (foundAt < last && !probe(last, tail)) return endsAt(foundAt, found);
    return false;
}

}  // namespace Kelvane
