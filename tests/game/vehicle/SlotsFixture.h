#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/flow/RoverPartData.h"
#include "game/vehicle/RoverPart.h"
#include "tests/support/EngineTest.h"

namespace Engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Kelvane {
class BodyPartBehavior;
class RoverBehavior;
class SlotsController;
class SnapPoint;
class UIGame;
}  // namespace Kelvane

namespace Kelvane::Testing {

// The build scene: camera, main canvas with the in-game page and a slot panel of four slots,
// the level controller with its pools (part records whose visuals are small tagged objects),
// the rover and the slot controller. The rover's body has the content body's seven points.
class SlotsFixture : public Engine::Testing::EngineTest {
public:
    static constexpr int SLOT_COUNT = 4;

protected:
    static constexpr float FRAME = Engine::Time::kFixedDeltaTime;
    static inline const Engine::Vector3 CAMERA_POSITION{0.0f, 1.0f, -8.0f};
    static inline const Engine::Vector2 PANEL_SIZE{1080.0f, 320.0f};
    static inline const Engine::Vector2 SLOT_SIZE{200.0f, 180.0f};

    void SetUp() override;
    void TearDown() override;

    static void Seconds(float seconds);

    // The level's body with these points open.
    BodyPartBehavior& SetBody(std::span<const int32_t> activeSlots);
    static RoverPartData Loose(const std::shared_ptr<const RoverPart>& record, std::vector<int32_t> allowed);
    static RoverPartData PrePlaced(const std::shared_ptr<const RoverPart>& record, int32_t slot);
    // InitSlots and the wait for the visuals.
    void Build(std::span<const RoverPartData> parts);
    Engine::GameObject& Visual(size_t index) const;
    SnapPoint& Snap(int id) const;
    // Lifts visual `index` and drops it on point `id`; the part mounted there.
    Engine::GameObject& Drop(size_t index, int id);
    // What a level reset does to the build: the slots stop, everything goes back to its pool,
    // the rover drops its parts.
    void ResetLevel();

    RoverBehavior& Rover() const { return *rover; }
    SlotsController& Slots() const { return *slots; }
    UIGame& GamePage() const { return *gamePage; }
    Engine::Camera& Camera() const { return *camera; }
    Engine::RectTransform& SlotRect(int index) const { return *slotRects[static_cast<size_t>(index)]; }

    std::shared_ptr<const RoverPart> body;
    std::shared_ptr<const RoverPart> wheel;
    std::shared_ptr<const RoverPart> rocket;

private:
    RoverBehavior* rover = nullptr;
    SlotsController* slots = nullptr;
    UIGame* gamePage = nullptr;
    Engine::Camera* camera = nullptr;
    std::vector<Engine::RectTransform*> slotRects;
};

}  // namespace Kelvane::Testing
