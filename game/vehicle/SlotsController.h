#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Ray.h"
#include "framework/tween/TweenHandle.h"
#include "game/flow/RoverPartData.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvane {

class SnapPoint;

// The build slot panel: the level's loose parts as small models in a row of slots, the table
// of occupied snap points, and the moves between the two.
class SlotsController : public Engine::Component {
public:
    // Part visuals sit this far in front of the camera, snap point rings a little further.
    static constexpr float VISUALS_DEPTH = 2.0f;
    static constexpr float SNAP_RING_DEPTH = 3.0f;
    // The pools hand out visuals once the level's objects are in place.
    static constexpr float FILL_DELAY = 0.55f;
    // Lighting the allowed points waits for that fill when it has not happened yet.
    static constexpr float SET_UP_DELAY = 0.56f;
    static constexpr float MOVE_DURATION = 0.5f;
    static constexpr float HELD_SCALE = 1.2f;
    static constexpr float REMOVE_POP_DURATION = 0.4f;

    // Authored: the panel (its height enters the slot positions) and its slot images in order.
    Engine::Handle<Engine::RectTransform> slotsParent;
    std::vector<Engine::Handle<Engine::Image>> slots;

    // Mounts the pre-placed parts, shows one slot per loose part and fills the slots with
    // visuals a moment later. A fill still pending from the previous level is dropped.
    void InitSlots(std::span<const RoverPartData> partsData);
    void GetFromSlot(Engine::GameObject& pickable);
    // Lights the snap points for the part of `pickable`: its allowed points red and hit-able,
    // the others grey and without collider. Waits for the fill when it is still to come.
    void SetUpAvailableSlots(Engine::GameObject& pickable);
    // The visual that replaces a mounted part; the part itself when none is free.
    Engine::GameObject* SwapToVisuals(Engine::GameObject& pickablePart, bool immediately);
    void ActivateSnap(SnapPoint& snap);
    void DisactivateSnap(SnapPoint& snap);
    void PlacePart(Engine::GameObject& pickable, SnapPoint& snap);
    void ReturnToSlots(Engine::GameObject& pickable);
    // Every empty available point red and hit-able; the play button shown exactly while every
    // available point holds a part.
    void ResetAvailableSnaps();
    // `presPosition` is the screen position of the release.
    void RemovePart(Engine::GameObject& part, Engine::Vector2 presPosition);
    // Hides the panel and the visuals and stops everything still pending for them: the fill,
    // a waiting set-up and the visuals' animations. The launch and every level reset call it.
    void HideSlots();
    // Where the visual of slot `slotId` rests; the middle of the view for a slot that the
    // panel lacks.
    Engine::Vector3 GetPositionInSlot(int slotId) const;

    // The point `depth` in front of the camera on a ray from it.
    static Engine::Vector3 PointAtDepth(const Engine::Ray& ray, Engine::Vector3 cameraPosition, float depth);
    // Turned so that its forward axis points from the camera to `position`.
    static Engine::Quaternion LookFromCamera(Engine::Vector3 cameraPosition, Engine::Vector3 position);

    // The level's loose parts and their visuals, index-aligned.
    const std::vector<RoverPartData>& Parts() const { return parts; }
    const std::vector<Engine::Handle<Engine::GameObject>>& PartVisuals() const { return partVisuals; }
    // The object mounted on `snap`; null when the point is free.
    Engine::GameObject* PartOn(const SnapPoint& snap) const;

private:
    struct ActiveSnap {
        Engine::Handle<SnapPoint> snap;
        Engine::Handle<Engine::GameObject> part;
    };
    // The animations of one visual, so a new move never fights an old one on the same visual.
    struct VisualTweens {
        TweenCaseHandle scaleCase;
        TweenCaseHandle moveCase;
        TweenCaseHandle rotationCase;
    };

    void FillSlots();
    void StopPending();
    void StopVisualTweens(size_t index);
    static constexpr size_t NOT_FOUND = SIZE_MAX;

    // Index in partVisuals; NOT_FOUND when `visual` is none of them.
    size_t IndexOfVisual(const Engine::GameObject& visual) const;
    bool IsOccupied(const SnapPoint& snap) const;
    void EraseActiveSnap(const SnapPoint& snap);
    void ApplyAvailableSlots(const Engine::Handle<Engine::GameObject>& pickable);
    void UpdatePlayButton() const;

    std::vector<RoverPartData> parts;
    std::vector<Engine::Handle<Engine::GameObject>> partVisuals;
    std::vector<VisualTweens> visualTweens;
    std::vector<ActiveSnap> activeSnaps;
    TweenCaseHandle fillCase;
    TweenCaseHandle setUpCase;
};

}  // namespace Kelvane
