#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AutopilotPolicy.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Kelvane {

class Level;
class LevelDatabase;
class RoverBehavior;
class RoverPart;
class RoverPartButton;

namespace Testing {

class FinishLine;

// One run of one authored level on the real 2D and 3D worlds, with the pilot at the part
// buttons. The level is laid out the way the game lays it out: the room with its crash
// floor, the strips from their authored points, the props, the finish trigger, and the rover
// at the origin with the level's body, its placed parts and every loose part on an open snap
// point. Coins and tapes change nothing in the run and are left out.
// Expects a clean engine with the content templates registered.
class LevelTrial {
public:
    enum class Ending { Finished, Crashed, TimedOut };
    // One button command of the pilot, with what the rover sensed when it was given.
    struct Pressing {
        float seconds = 0.0f;
        AutopilotPolicy::Command command;
        Engine::Vector3 where{0.0f};
        AutopilotPolicy::Senses senses;
    };
    struct Outcome {
        Ending ending = Ending::TimedOut;
        float seconds = 0.0f;
        Engine::Vector3 where{0.0f};
        std::vector<Pressing> pressings;

        // The commands given to the button of a record, in order.
        std::vector<Pressing> Of(const RoverPart* record) const;
    };

    explicit LevelTrial(std::shared_ptr<const LevelDatabase> database);
    ~LevelTrial();
    LevelTrial(const LevelTrial&) = delete;
    LevelTrial& operator=(const LevelTrial&) = delete;

    // Frees the tween engine's static state; call before the engine is reset.
    static void Unload();

    void Build(const Level& level);
    // Launches the rover and lets `policy` fly it until it finishes, crashes or the time is up.
    Outcome Run(AutopilotPolicy& policy, float timeLimit);

    RoverBehavior& Rover() const { return *rover; }

private:
    void LayOut(const Level& level);
    void Mount(const Level& level);
    RoverPartButton* ButtonFor(const RoverPart* record) const;

    std::shared_ptr<const LevelDatabase> database;
    RoverBehavior* rover = nullptr;
    Engine::Handle<FinishLine> finishLine;
    std::vector<Engine::Handle<RoverPartButton>> buttons;
};

const char* EndingName(LevelTrial::Ending ending);

}  // namespace Testing
}  // namespace Kelvane
