#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class GameObject;
struct Ray;
}  // namespace Engine

namespace Kelvane {

class SlotsController;
class SnapPoint;

// The full-screen touch area of the in-game page through which the player builds the rover:
// drags part visuals from the slot panel onto the snap points, moves placed parts, and taps
// placed parts to take them off. It picks with 3D rays from the game camera through the
// pointer. It follows the first pointer down only, and takes a new press only while a level
// is being built (loaded, the rover not launched).
class UITouchHandler final : public Engine::Component, public Engine::IPointerHandler {
public:
    static constexpr float RAY_DISTANCE = 10.0f;
    // The share of the way to the finger a held visual moves on each drag event.
    static constexpr float DRAG_SMOOTHING = 0.25f;

    // Authored.
    Engine::Handle<Kelvane::SlotsController> slotsController;

    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    bool IsMouseDown() const { return isMouseDown; }
    Engine::GameObject* Selected() const { return selected.Get(); }
    SnapPoint* ActiveSnap() const;
    bool SelectetIsPart() const { return selectetIsPart; }

    // A level is loaded and the rover has not been launched since (a finished or crashed run
    // still has the camera following it).
    static bool IsBuilding();

protected:
    // A touch area switched off in the middle of a press gets no release: end the press now,
    // so a stale press does not keep every later one out.
    void OnDisable() override;

private:
    bool Follows(const Engine::PointerEventData& data) const { return isMouseDown && data.pointerId == pointerId; }
    void Move(Engine::GameObject& object, const Engine::Ray& ray, bool smooth) const;
    void CheckSnap(const Engine::Ray& ray);
    void Release(Engine::Vector2 position);

    bool isMouseDown = false;
    Engine::Handle<Engine::GameObject> selected;
    Engine::Handle<SnapPoint> activeSnap;
    bool selectetIsPart = false;
    int pointerId = 0;
    Engine::Vector2 lastPosition{0.0f};
};

}  // namespace Kelvane
