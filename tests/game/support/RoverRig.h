#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/vehicle/RoverPart.h"
#include "game/world/GroundPoint.h"

namespace Engine {
class BoxCollider2D;
class GameObject;
}  // namespace Engine

namespace Kelvane {

class BodyPartBehavior;
class UIGame;
class UIGameOver;
class GroundRenderer;
class LevelController;
class RoverBehavior;
class RoverPartBehavior;
class Tween;

// A game scene reduced to what the rover needs, built the way the game builds it: the content
// templates, the tween engine, both physics worlds, a level database with one record per part
// kind, the level controller's part pools and the rover. Expects a clean engine.
class RoverRig {
public:
    RoverRig();
    ~RoverRig();
    RoverRig(const RoverRig&) = delete;
    RoverRig& operator=(const RoverRig&) = delete;

    // Frees the tween engine's static state; call before the engine is reset.
    static void Unload();

    RoverBehavior& Rover() const { return *rover; }
    // The pages a crash switches: the in-game page is shown at the start.
    UIGame& GamePage() const { return *gamePage; }
    UIGameOver& GameOverPage() const { return *gameOverPage; }
    const RoverPart& BodyRecord() const { return *body; }
    const RoverPart& WheelRecord() const { return *wheel; }
    const RoverPart& SpikedWheelRecord() const { return *spikedWheel; }
    const RoverPart& RocketRecord() const { return *rocket; }
    const RoverPart& FanRecord() const { return *fan; }
    const RoverPart& WingsRecord() const { return *wings; }

    // The level's body with these snap points open (every one when empty), the rover standing
    // at `position`.
    BodyPartBehavior& SetBody(Engine::Vector3 position, std::span<const int32_t> activeSlots = {});
    // A part dropped by the player on the body's snap point `slot`.
    RoverPartBehavior& Place(const RoverPart& record, int slot);
    template <class T>
    T& Place(const RoverPart& record, int slot) {
        return dynamic_cast<T&>(Place(record, slot));
    }
    // Lets the attach animations finish.
    static void Settle();

    // A strip from authored points, standing at `position`.
    static GroundRenderer& AddStrip(std::vector<GroundPoint> points, Engine::Vector3 position = Engine::Vector3(0.0f));
    // A straight strip whose top runs from (fromX, topY) to (toX, topY) at depth z.
    static GroundRenderer& AddFlatStrip(float fromX, float toX, float topY = 0.0f, float z = 0.0f);
    // The room floor: a wide trigger on layer Floor with its top at `topY`.
    static Engine::BoxCollider2D& AddFloor(float topY);

private:
    static std::shared_ptr<const RoverPart> Record(RoverPartType type, std::string_view templateName);

    std::shared_ptr<const RoverPart> body;
    std::shared_ptr<const RoverPart> wheel;
    std::shared_ptr<const RoverPart> spikedWheel;
    std::shared_ptr<const RoverPart> rocket;
    std::shared_ptr<const RoverPart> fan;
    std::shared_ptr<const RoverPart> wings;
    LevelController* levelController = nullptr;
    RoverBehavior* rover = nullptr;
    UIGame* gamePage = nullptr;
    UIGameOver* gameOverPage = nullptr;
};

}  // namespace Kelvane
