/*
 * Moves rover parts between a row of on-screen slots and the snap points of the rover. InitSlots
 * splits the level's parts into mounted and loose ones and schedules FillSlots, which gives the
 * loose ones their visuals. From then on one index stands for the same part in parts, partVisuals
 * and visualTweens, so the three must keep one order. GetFromSlot lifts a visual, PlacePart trades
 * it for a mounted part and SwapToVisuals trades it back. The activeSnaps table records which
 * point holds which object, and both the lighting of the points and the play button follow from
 * it.
 */
#include "game/vehicle/SlotsController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TransformTweenCases.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "game/flow/CameraController.h"
#include "game/flow/LevelController.h"
#include "game/flow/PoolsHandler.h"
#include "game/screens/UIGame.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/RoverPartBehavior.h"
#include "game/vehicle/SnapPoint.h"

namespace Kelvane {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Guards two divisions: by the length of a look offset and by the z part of a ray direction.
constexpr float MIN_LOOK_DISTANCE = 0.00001f;

Vector3 CameraPosition(const Engine::Camera& camera) { return camera.GetTransform().Position(); }

void WithEase(const TweenCaseHandle& handle, Ease::Type ease) {
    if (TweenCase* tween = handle.Get()) tween->SetEasing(ease);
}

}  // namespace

Vector3 SlotsController::PointAtDepth(const Engine::Ray& ray, Vector3 cameraPosition, float depth) {
    // A ray parallel to the image plane never reaches the depth; its origin is the best left.
    if (std::fabs(ray.direction.z) <= MIN_LOOK_DISTANCE) return ray.origin;
    // Depth is measured along world z, not along the ray. With camera and ray origin both at z
    // -10, depth 2 and direction.z 0.8, t is (-10 + 12) / 0.8 = 2.5, and the point lands at z -8,
    // two units ahead of the camera.
    const float t = (ray.origin.z - (cameraPosition.z - depth)) / ray.direction.z;
    return ray.origin + ray.direction * t;
}

// A position on top of the camera has no direction, and dividing by its length would give NaN, so
// a zero vector is passed on instead.
Engine::Quaternion SlotsController::LookFromCamera(Vector3 cameraPosition, Vector3 position) {
    const Vector3 offset = position - cameraPosition;
    const float distance = glm::length(offset);
    return Engine::Quat::LookRotation(distance > MIN_LOOK_DISTANCE ? offset / distance : Vector3(0.0f));
}

// StopPending has to come first, while visualTweens still holds its handles; once that list is
// cleared, nothing here could stop the old animations. The old visuals are likewise switched off
// before partVisuals is emptied.
void SlotsController::InitSlots(std::span<const RoverPartData> partsData) {
    StopPending();
    // Whatever the last level left out goes back to its pool.
    for (const Engine::Handle<GameObject>& handle : partVisuals)
        if (GameObject* visual = handle.Get()) visual->SetActive(false);

    parts.clear();
    RoverBehavior* rover = LevelController::Rover();
    for (const RoverPartData& entry : partsData) {
        if (!entry.IsPlacedAlready()) {
            parts.push_back(entry);
            continue;
        }
        // A pre-placed part gets no slot, no visual and no row in activeSnaps.
        if (rover && entry.Part()) rover->PlacePartPermanent(*entry.Part(), entry.Slot());
    }

    // Stays empty until the fill. SetUpAvailableSlots compares its size with that of parts to tell
    // whether the visuals are there yet.
    partVisuals.clear();
    visualTweens.clear();
    if (parts.size() > slots.size())
        Engine::Log::Warning("[Slots]: " + std::to_string(parts.size()) + " loose parts but only " +
                             std::to_string(slots.size()) + " slots");
    // With 3 loose parts and 5 slots, images 0 to 2 are shown and 3 and 4 are hidden.
    for (size_t i = 0; i < slots.size(); ++i)
        if (Engine::Image* image = slots[i].Get()) image->GetGameObject().SetActive(i < parts.size());

    fillCase = Tween::DelayedCall(*this, FILL_DELAY, [this] { FillSlots(); });
    activeSnaps.clear();
}

// Appends to partVisuals, so it may run only once after InitSlots has emptied the list; a second
// run would double the entries and break the shared index.
void SlotsController::FillSlots() {
    PoolsHandler* pools = LevelController::PoolsHandler();
    const Engine::Camera* camera = CameraController::MainCamera();
    partVisuals.reserve(parts.size());
    // Sized by parts, not by the visuals found, so an index that is valid in partVisuals is valid
    // here too.
    visualTweens.assign(parts.size(), VisualTweens{});
    for (size_t i = 0; i < parts.size(); ++i) {
        const RoverPart* record = parts[i].Part();
        GameObject* visual = pools && record ? pools->GetRoverpartVisuals(*record) : nullptr;
        // An empty entry keeps the visuals index-aligned with the parts.
        partVisuals.emplace_back(visual);
        if (!visual) {
            Engine::Log::Warning("[Slots]: no visual for loose part " + std::to_string(i));
            continue;
        }
        // A pooled visual may come back from a level that left it lifted.
        Engine::Transform& node = visual->GetTransform();
        const Vector3 position = GetPositionInSlot(static_cast<int>(i));
        node.SetPosition(position);
        if (camera) node.SetRotation(LookFromCamera(CameraPosition(*camera), position));
        node.SetLocalScale(Vector3(1.0f));
    }
}

// Stops a flight home that is still running, so the visual can be caught in mid-air. Only the
// scale is animated here; the position is left to the caller.
void SlotsController::GetFromSlot(GameObject& pickable) {
    const size_t index = IndexOfVisual(pickable);
    if (index >= partVisuals.size()) return;
    StopVisualTweens(index);
    VisualTweens& tweens = visualTweens[index];
    tweens.scaleCase = TransformTweenCases::DOScale(pickable.GetTransform(), HELD_SCALE, MOVE_DURATION);
    WithEase(tweens.scaleCase, Ease::Type::SineInOut);
    SetUpAvailableSlots(pickable);
}

void SlotsController::SetUpAvailableSlots(GameObject& pickable) {
    TweenExtensions::KillActive(setUpCase);
    // Equal sizes mean the fill has run, or that there is nothing to fill. Otherwise the wait of
    // 0.56 s outlasts the fill's 0.55 s, even if both start together.
    const float delay = partVisuals.size() == parts.size() ? 0.0f : SET_UP_DELAY;
    // The delayed call keeps a handle instead of the reference, and ApplyAvailableSlots looks it
    // up again when it runs.
    const Engine::Handle<GameObject> target = &pickable;
    setUpCase = Tween::DelayedCall(*this, delay, [this, target] { ApplyAvailableSlots(target); });
}

void SlotsController::ApplyAvailableSlots(const Engine::Handle<GameObject>& pickable) {
    const GameObject* visual = pickable.Get();
    const RoverBehavior* rover = LevelController::Rover();
    if (!visual || !rover) return;
    const size_t index = IndexOfVisual(*visual);
    // Covers NOT_FOUND as well, so an object that is not a slot visual changes no lighting.
    if (index >= parts.size()) return;
    const std::vector<int32_t>& allowed = parts[index].AlowedSlots();
    for (const Engine::Handle<SnapPoint>& handle : rover->AvailableSnapPoints()) {
        SnapPoint* snap = handle.Get();
        if (!snap) continue;
        const bool occupied = IsOccupied(*snap);
        if (std::find(allowed.begin(), allowed.end(), snap->Id()) != allowed.end()) {
            // An occupied point gets its collider too, because a part may be dropped there to
            // replace the mounted one. Its marker stays as it is, since the part is shown in its
            // place.
            snap->EnableCollider();
            if (occupied) continue;
            snap->SetActive(true);
            snap->MakeRed();
        } else {
            // The collider must go off before SetActive(false): with the collider already off,
            // SetActive leaves the ring alone and it can shrink away. The other way round the ring
            // would vanish at once.
            snap->DisableCollider();
            if (!occupied) snap->SetActive(false);
        }
    }
}

// Returning the argument itself signals that no swap took place and that the part is still
// mounted; PlacePart compares the two pointers to find out.
GameObject* SlotsController::SwapToVisuals(GameObject& pickablePart, bool immediately) {
    RoverPartBehavior* part = pickablePart.GetComponent<RoverPartBehavior>();
    const RoverPart* record = part ? part->Data() : nullptr;
    if (!record) return &pickablePart;
    // Before the fill partVisuals is shorter than parts, so the search stops at the shorter list.
    const size_t count = std::min(parts.size(), partVisuals.size());
    GameObject* visual = nullptr;
    for (size_t i = 0; i < count && !visual; ++i) {
        GameObject* candidate = partVisuals[i].Get();
        // PlacePart switches off the visual of a part it mounts, so an inactive visual of the same
        // record is one to give back. With two equal wheels, one mounted and one in its slot, the
        // active visual in the slot is passed over.
        if (parts[i].Part() == record && candidate && !candidate->ActiveSelf()) visual = candidate;
    }
    if (!visual) return &pickablePart;

    visual->SetActive(true);
    if (SnapPoint* snap = part->SnapPoint()) {
        snap->SetActive(true);
        snap->MakeRed();
        EraseActiveSnap(*snap);
    }
    part->Disconect(immediately);
    // Comes after the row is erased, so the freed point already counts as open.
    UpdatePlayButton();
    SetUpAvailableSlots(*visual);
    return visual;
}

// Undone by DisactivateSnap, which brings the mounted part back and hides the marker. On a free
// point the pair changes only the colour and ring size.
void SlotsController::ActivateSnap(SnapPoint& snap) {
    snap.MakeGreen();
    GameObject* mounted = PartOn(snap);
    if (!mounted) return;
    // A preview of the replacement: the point shows instead of its part.
    snap.SetActive(true);
    mounted->SetActive(false);
}

void SlotsController::DisactivateSnap(SnapPoint& snap) {
    snap.MakeRed();
    GameObject* mounted = PartOn(snap);
    if (!mounted) return;
    snap.SetActive(false);
    mounted->SetActive(true);
}

// Each way out ends in ResetAvailableSnaps, directly or through ReturnToSlots, so the lighting set
// up for the held part does not outlast the drop.
void SlotsController::PlacePart(GameObject& pickable, SnapPoint& snap) {
    const size_t index = IndexOfVisual(pickable);
    RoverBehavior* rover = LevelController::Rover();
    const RoverPart* record = index < parts.size() ? parts[index].Part() : nullptr;
    if (!record || !rover) {
        ReturnToSlots(pickable);
        return;
    }

    // The swap runs while `pickable` is still active. If both parts share a record, switching it
    // off earlier would let SwapToVisuals pick the dropped visual as the one to give back.
    if (GameObject* mounted = PartOn(snap)) {
        GameObject* previous = SwapToVisuals(*mounted, true);
        if (previous != mounted) {
            // The replaced part's visual flies home from where the new one was dropped.
            const Engine::Transform& from = pickable.GetTransform();
            Engine::Transform& node = previous->GetTransform();
            node.SetPosition(from.Position());
            node.SetRotation(from.Rotation());
            node.SetLocalScale(from.LocalScale());
            ReturnToSlots(*previous);
        }
        EraseActiveSnap(snap);
        // The swap and ReturnToSlots leave the point lit as an open one, so it is hidden again
        // before the new part goes on.
        snap.SetActive(false);
    }

    pickable.SetActive(false);
    RoverPartBehavior* part = rover->PlacePart(*record, snap);
    if (!part) {
        // The point has no row in activeSnaps at this stage, so the reset inside ReturnToSlots
        // opens it again.
        pickable.SetActive(true);
        ReturnToSlots(pickable);
        return;
    }
    // The row must exist before the reset; without it the reset would light the point as empty and
    // the play button would miss this part.
    activeSnaps.push_back({&snap, &part->GetGameObject()});
    ResetAvailableSnaps();
}

// An object that is no slot visual is not moved, but the points are still reset. The flight starts
// from wherever the visual is now.
void SlotsController::ReturnToSlots(GameObject& pickable) {
    const size_t index = IndexOfVisual(pickable);
    const Engine::Camera* camera = CameraController::MainCamera();
    if (index < partVisuals.size()) {
        StopVisualTweens(index);
        VisualTweens& tweens = visualTweens[index];
        Engine::Transform& node = pickable.GetTransform();
        const Vector3 target = GetPositionInSlot(static_cast<int>(index));
        tweens.moveCase = TransformTweenCases::DOMove(node, target, MOVE_DURATION);
        WithEase(tweens.moveCase, Ease::Type::SineInOut);
        tweens.scaleCase = TransformTweenCases::DOScale(node, 1.0f, MOVE_DURATION);
        WithEase(tweens.scaleCase, Ease::Type::SineInOut);
        if (camera) {
            // Aimed from the slot position, not the current one, so the visual faces along the
            // camera's line of sight once it arrives.
            tweens.rotationCase =
                TransformTweenCases::DORotate(node, LookFromCamera(CameraPosition(*camera), target), MOVE_DURATION);
            WithEase(tweens.rotationCase, Ease::Type::SineInOut);
        }
    }
    ResetAvailableSnaps();
}

void SlotsController::ResetAvailableSnaps() {
    if (const RoverBehavior* rover = LevelController::Rover())
        for (const Engine::Handle<SnapPoint>& handle : rover->AvailableSnapPoints()) {
            SnapPoint* snap = handle.Get();
            if (!snap || IsOccupied(*snap)) continue;
            snap->EnableCollider();
            snap->SetActive(true);
            snap->MakeRed();
        }
    UpdatePlayButton();
}

// With 3 of 4 points filled the button is hidden, with 4 of 4 it is shown. Without a rover it
// keeps its state.
void SlotsController::UpdatePlayButton() const {
    const RoverBehavior* rover = LevelController::Rover();
    if (!rover) return;
    size_t available = 0;
    size_t occupied = 0;
    for (const Engine::Handle<SnapPoint>& handle : rover->AvailableSnapPoints()) {
        const SnapPoint* snap = handle.Get();
        if (!snap) continue;
        ++available;
        if (IsOccupied(*snap)) ++occupied;
    }
    UIGame* page = UIController::GetPage<UIGame>();
    if (!page) return;
    // A level with no open point has nothing to build and shows no button from here.
    if (available > 0 && occupied == available)
        page->ShowPlayButton();
    else
        page->HidePlayButton();
}

// The visual pops up from nothing at the release position in 0.4 s, then ReturnToSlots takes it to
// its slot in another 0.5 s. A part without a row in activeSnaps only triggers the reset.
void SlotsController::RemovePart(GameObject& part, Vector2 presPosition) {
    SnapPoint* snap = nullptr;
    for (const ActiveSnap& entry : activeSnaps)
        if (entry.part.Get() == &part) snap = entry.snap.Get();
    if (snap) {
        GameObject* visual = SwapToVisuals(part, false);
        // If the swap handed back the part itself, the index is NOT_FOUND and the pop is skipped.
        const size_t index = IndexOfVisual(*visual);
        const Engine::Camera* camera = CameraController::MainCamera();
        if (index < partVisuals.size() && camera) {
            StopVisualTweens(index);
            Engine::Transform& node = visual->GetTransform();
            const Vector3 cameraPosition = CameraPosition(*camera);
            const Vector3 position =
                PointAtDepth(camera->ScreenPointToRay(Vector3(presPosition, 0.0f)), cameraPosition, VISUALS_DEPTH);
            node.SetPosition(position);
            node.SetRotation(LookFromCamera(cameraPosition, position));
            node.SetLocalScale(Vector3(0.0f));
            // Kept in the shared table so that GetFromSlot and HideSlots can stop the pop like
            // other animations of this visual.
            TweenCaseHandle& scaleCase = visualTweens[index].scaleCase;
            scaleCase = TransformTweenCases::DOScale(node, HELD_SCALE, REMOVE_POP_DURATION);
            if (TweenCase* pop = scaleCase.Get()) {
                pop->SetEasing(Ease::Type::SineOut);
                pop->BindTo(*this);
                const Engine::Handle<GameObject> visualHandle = visual;
                const Engine::Handle<SnapPoint> snapHandle = snap;
                pop->OnComplete([this, visualHandle, snapHandle] {
                    if (GameObject* popped = visualHandle.Get()) ReturnToSlots(*popped);
                    // The point may hold a new part by now; then it stays as that part left it.
                    SnapPoint* freed = snapHandle.Get();
                    if (!freed || IsOccupied(*freed)) return;
                    freed->SetActive(true);
                    freed->MakeRed();
                });
            }
        }
    }
    // Opens the freed point right away, without waiting for the pop to end.
    ResetAvailableSnaps();
}

// Stopping comes first, or a pending fill could bring visuals back after the panel is gone. The
// lists themselves stay filled until the next InitSlots.
void SlotsController::HideSlots() {
    StopPending();
    for (const Engine::Handle<Engine::Image>& handle : slots)
        if (Engine::Image* image = handle.Get()) image->GetGameObject().SetActive(false);
    for (const Engine::Handle<GameObject>& handle : partVisuals)
        if (GameObject* visual = handle.Get()) visual->SetActive(false);
}

Vector3 SlotsController::GetPositionInSlot(int slotId) const {
    const Engine::Camera* camera = CameraController::MainCamera();
    const Engine::Canvas* canvas = UIController::MainCanvas();
    if (!camera || !canvas) return Vector3(0.0f);
    Vector2 viewport(0.5f, 0.5f);
    const Engine::Image* image =
        slotId >= 0 && static_cast<size_t>(slotId) < slots.size() ? slots[static_cast<size_t>(slotId)].Get() : nullptr;
    const Engine::RectTransform* panel = slotsParent.Get();
    const Vector2 canvasSize = canvas->GetRectTransform().SizeDelta();
    if (image && panel && canvasSize.x > 0.0f && canvasSize.y > 0.0f) {
        const Engine::RectTransform& slot = image->GetRectTransform();
        const Vector2 anchored = slot.AnchoredPosition();
        const float slotHeight = slot.GetRect().height;
        const float panelHeight = panel->SizeDelta().y;
        // With a canvas of 1000 by 2000, a slot at (250, -100) of height 200 and a panel of height
        // 400, this gives x 0.25 and y (-100 + 400 + 100) / 2000 = 0.2. Anchors and pivots are not
        // read, so the sum relies on how the panel is laid out.
        viewport = Vector2(anchored.x / canvasSize.x, (anchored.y + panelHeight + slotHeight * 0.5f) / canvasSize.y);
    }
    const Vector3 screen(viewport.x * static_cast<float>(camera->PixelWidth()),
                         viewport.y * static_cast<float>(camera->PixelHeight()), 0.0f);
    return PointAtDepth(camera->ScreenPointToRay(screen), CameraPosition(*camera), VISUALS_DEPTH);
}

GameObject* SlotsController::PartOn(const SnapPoint& snap) const {
    for (const ActiveSnap& entry : activeSnaps)
        if (entry.snap.Get() == &snap) return entry.part.Get();
    return nullptr;
}

void SlotsController::StopPending() {
    TweenExtensions::KillActive(fillCase);
    TweenExtensions::KillActive(setUpCase);
    for (size_t i = 0; i < visualTweens.size(); ++i) StopVisualTweens(i);
}

void SlotsController::StopVisualTweens(size_t index) {
    if (index >= visualTweens.size()) return;
    const VisualTweens& tweens = visualTweens[index];
    const TweenCaseHandle cases[] = {tweens.scaleCase, tweens.moveCase, tweens.rotationCase};
    TweenExtensions::KillActive(cases);
}

// Compares addresses, so an empty entry never matches. NOT_FOUND is the largest size_t, which lets
// callers cover it with their plain range check.
size_t SlotsController::IndexOfVisual(const GameObject& visual) const {
    for (size_t i = 0; i < partVisuals.size(); ++i)
        if (partVisuals[i].Get() == &visual) return i;
    return NOT_FOUND;
}

// Looks only at the point's side of a row, so a row whose part handle yields null still counts as
// occupied, while PartOn returns null for it.
bool SlotsController::IsOccupied(const SnapPoint& snap) const {
    return std::any_of(activeSnaps.begin(), activeSnaps.end(),
                       [&snap](const ActiveSnap& entry) { return entry.snap.Get() == &snap; });
}

// Does nothing when the point has no row, so PlacePart may call it after SwapToVisuals has already
// erased it.
void SlotsController::EraseActiveSnap(const SnapPoint& snap) {
    std::erase_if(activeSnaps, [&snap](const ActiveSnap& entry) { return entry.snap.Get() == &snap; });
}

}  // namespace Kelvane
