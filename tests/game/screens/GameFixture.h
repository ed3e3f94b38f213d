#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Kelvane {
class RoverBehavior;
class RoverPart;
class SlotsController;
class SnapPoint;
class UIGame;
class UITouchHandler;
}  // namespace Kelvane

namespace Kelvane::Testing {

// The game scene built from the content's templates, part records and camera poses, around a
// level of its own: the body with every snap point open and two wheels to place on the rear
// and front wheel points. The level has been started from the main menu and its part visuals
// lie in their slots.
class GameTest : public ScreensTest {
protected:
    void SetUp() override;

    static Engine::Vector2 ScreenPoint(Engine::Vector3 world);
    static Engine::Vector2 ScreenPoint(const Engine::GameObject& object);
    // Synthetic pointer input through the event system, a frame for each event; a drag moves
    // in steps so that it passes the drag threshold and the held visual catches up.
    static void Press(Engine::Vector2 at, int pointerId = 0);
    static void DragTo(Engine::Vector2 from, Engine::Vector2 to, int pointerId = 0);
    static void Release(Engine::Vector2 at, int pointerId = 0);
    // A visual dragged from its slot onto a snap point and dropped, its part settled there.
    void PlaceByDrag(int visual, int snap);

    Engine::GameObject& Visual(int index) const;
    SnapPoint& Snap(int index) const;
    // The part mounted on a snap point; null when it is free.
    Engine::GameObject* PartOn(int snap) const;

    std::shared_ptr<const RoverPart> wheel;
    std::shared_ptr<const RoverPart> rocket;
    Engine::Camera* camera = nullptr;
    RoverBehavior* rover = nullptr;
    SlotsController* slots = nullptr;
    UIGame* game = nullptr;
    UITouchHandler* touch = nullptr;
};

}  // namespace Kelvane::Testing
