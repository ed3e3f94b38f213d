/*
 * Assembles the rover from a body and parts, then moves it by queued forces until it finishes or
 * crashes. SetBody comes first, since the open slots and the ids used for permanent parts come
 * from the body's snap points. Drive sets isRunning, which opens the queue: AddForce fills it, and
 * FixedUpdate adds drag and gravity and empties it in one go. isRunning and isCrashed together
 * decide whether forces, a finish or a crash are accepted, and ResetRover returns both to false
 * and detaches the parts.
 */
#include "game/vehicle/RoverBehavior.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/feedback/AudioClips.h"
#include "framework/feedback/AudioController.h"
#include "framework/feedback/Haptic.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TransformTweenCases.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/ui/UIController.h"
#include "game/flow/CameraController.h"
#include "game/flow/LevelController.h"
#include "game/flow/PoolsHandler.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGameOver.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/RoverPart.h"
#include "game/vehicle/SnapPoint.h"
#include "game/vehicle/WheelPartBehavior.h"
#include "game/world/GroundRenderer.h"

namespace Kelvane {

using Engine::ForceMode2D;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Matches by the object a handle resolves to; a null item therefore removes the handles that
// resolve to nothing.
template <class T>
void EraseHandle(std::vector<Engine::Handle<T>>& list, const T* item) {
    std::erase_if(list, [item](const Engine::Handle<T>& handle) { return handle.Get() == item; });
}

}  // namespace

BodyPartBehavior* RoverBehavior::Body() const { return body.Get(); }

void RoverBehavior::Awake() {
    rigidbodyRef = GetComponent<Engine::Rigidbody2D>();
    gravity = Vector2(0.0f, -9.81f);
    forces.reserve(FORCE_QUEUE_CAPACITY);
}

void RoverBehavior::SetBody(BodyPartBehavior& bodyPart, const RoverPart& data, std::span<const int32_t> activeSlots) {
    Engine::Transform& node = GetTransform();
    node.SetRotation(Engine::Quat::Identity());
    body = &bodyPart;
    bodyPart.SetLayer(static_cast<int32_t>(PhysicsLayer::Default));
    Engine::Transform& bodyNode = bodyPart.GetTransform();
    bodyNode.SetParent(&node, false);
    bodyNode.SetLocalPosition(Vector3(0.0f));
    bodyNode.SetLocalRotation(Engine::Quat::Identity());

    // With no snap point, Connect skips the pop-out animation, so the pose set above stands.
    bodyPart.Connect(data, *this, nullptr);

    if (Engine::Rigidbody2D* roverBody = rigidbodyRef.Get())
        if (const Engine::Transform* marker = bodyPart.CenterOfMass())
            roverBody->SetCenterOfMass(Vector2(marker->LocalPosition()));

    availableSnapPoints.clear();
    const std::vector<Engine::Handle<SnapPoint>>& points = bodyPart.SnapPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        availableSnapPoints.push_back(points[i]);
        SnapPoint* snap = points[i].Get();
        if (!snap) continue;
        // The id is the index in the body's own point list, the same number PlacePartPermanent
        // takes as pointId.
        snap->SetId(static_cast<int32_t>(i));
        snap->MakeRed();
        snap->EnableCollider();
        snap->SetActive(true);
    }
    // Erasing shifts the next point into index i, so i moves on only when a point is kept. With
    // four live points and activeSlots {0, 2}: 0 stays, 1 goes, 2 is now at index 1 and stays, 3
    // goes. Handles that resolve to nothing are dropped too.
    for (size_t i = 0; i < availableSnapPoints.size();) {
        SnapPoint* snap = availableSnapPoints[i].Get();
        if (snap && std::find(activeSlots.begin(), activeSlots.end(), snap->Id()) != activeSlots.end()) {
            ++i;
            continue;
        }
        availableSnapPoints.erase(availableSnapPoints.begin() + static_cast<std::ptrdiff_t>(i));
        if (!snap) continue;
        snap->DisableCollider();
        snap->SetActive(false);
    }
}

// Sets the parent before Connect, because the scale animation started there works in the parent's
// space. A wheel ends up in both lists: `wheels` serves driving and simulation, `parts` serves
// crash and reset.
void RoverBehavior::MountPart(RoverPartBehavior& part, const RoverPart& partData, SnapPoint& snap) {
    part.GetTransform().SetParent(&GetTransform(), false);
    part.Connect(partData, *this, &snap);
    if (partData.Type() == RoverPartType::Wheel)
        if (auto* wheel = dynamic_cast<WheelPartBehavior*>(&part)) wheels.emplace_back(wheel);
    parts.emplace_back(&part);
    part.SetLayer(static_cast<int32_t>(PhysicsLayer::Default));
}

// The slot is only hidden and stays in availableSnapPoints, whereas PlacePartPermanent takes it
// out of the list.
RoverPartBehavior* RoverBehavior::PlacePart(const RoverPart& partData, SnapPoint& snap) {
    PoolsHandler* pools = LevelController::PoolsHandler();
    RoverPartBehavior* part = pools ? pools->GetRoverPartBehavior(partData) : nullptr;
    // Checked before the slot is touched, so a failed fetch leaves it open.
    if (!part) return nullptr;
    snap.SetActive(false);
    MountPart(*part, partData, snap);
    return part;
}

void RoverBehavior::PlacePartPermanent(const RoverPart& partData, int32_t pointId) {
    const BodyPartBehavior* bodyPart = body.Get();
    SnapPoint* snap = nullptr;
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (bodyPart && pointId >= 0 && static_cast<size_t>(pointId) < bodyPart->SnapPoints().size())
        snap = bodyPart->SnapPoints()[static_cast<size_t>(pointId)].Get();
    if (!snap) {
        Engine::Log::Error("[Rover]: the body has no snap point " + std::to_string(pointId) +
                           " for a permanently placed part");
        return;
    }
    PoolsHandler* pools = LevelController::PoolsHandler();
    RoverPartBehavior* part = pools ? pools->GetRoverPartBehavior(partData) : nullptr;
    if (!part) return;
    snap->DisableCollider();
    snap->SetActive(false);
    MountPart(*part, partData, *snap);
    // Has to follow MountPart, because Connect switches the pickable collider on.
    part->DisablePickableCollider();
    EraseHandle(availableSnapPoints, snap);
}

// The part calls this from its own Disconect while its data is still set; the type read here
// decides whether `wheels` is searched as well.
void RoverBehavior::Disconect(RoverPartBehavior& part) {
    EraseHandle(parts, &part);
    const RoverPart* data = part.Data();
    if (data && data->Type() == RoverPartType::Wheel) EraseHandle(wheels, dynamic_cast<WheelPartBehavior*>(&part));
}

// Switches the rover's body and the wheels only. Bodies of other parts stay as Connect left them,
// not simulated, until a crash sets them free.
void RoverBehavior::SetSimulated(bool simulated) {
    if (Engine::Rigidbody2D* roverBody = rigidbodyRef.Get()) roverBody->SetSimulated(simulated);
    for (const Engine::Handle<WheelPartBehavior>& handle : wheels)
        if (const WheelPartBehavior* wheel = handle.Get())
            if (Engine::Rigidbody2D* wheelBody = wheel->RigidbodyRef()) wheelBody->SetSimulated(simulated);
}

void RoverBehavior::Drive() {
    SetSimulated(true);
    if (Engine::Rigidbody2D* roverBody = rigidbodyRef.Get()) {
        roverBody->SetVelocity(Vector2(0.0f));
        roverBody->SetAngularVelocity(0.0f);
    }
    forces.clear();
    // Has to precede the launch AddForce, which would otherwise be dropped. The queue is cleared
    // just before, so nothing left from an earlier run joins the launch.
    isRunning = true;
    isCrashed = false;
    AddForce(Vector2(GetTransform().Right()) * LAUNCH_IMPULSE, ForceMode2D::Impulse);

    // Nothing is picked up during the run, so the 3D world need not carry the pickable colliders
    // along with the rover; connecting a part turns its collider on again.
    const int32_t visualsLayer = static_cast<int32_t>(PhysicsLayer::RoverVisuals);
    for (const Engine::Handle<RoverPartBehavior>& handle : parts)
        if (RoverPartBehavior* part = handle.Get()) {
            part->SetLayer(visualsLayer);
            part->DisablePickableCollider();
        }
    if (BodyPartBehavior* bodyPart = body.Get()) {
        bodyPart->SetLayer(visualsLayer);
        bodyPart->DisablePickableCollider();
        bodyPart->HideSlots();
    }
    // A glide cut short in an earlier run may have left a lower value here.
    airResistanceMult = 1.0f;
}

void RoverBehavior::AddForce(Vector2 force, ForceMode2D mode) {
    if (!isRunning) return;
    forces.push_back({force, false, Vector2(0.0f), mode});
}

void RoverBehavior::AddForce(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!isRunning) return;
    forces.push_back({force, true, position, mode});
}

// One step of the force model. Pushes queued since the last step go in together with this step's
// drag and gravity; a push queued after this method has run waits for the next step.
void RoverBehavior::FixedUpdate() {
    if (!isRunning) return;
    Engine::Rigidbody2D* roverBody = rigidbodyRef.Get();
    if (!roverBody) return;

    for (const Engine::Handle<WheelPartBehavior>& handle : wheels)
        if (WheelPartBehavior* wheel = handle.Get()) wheel->DriveUpdate();

    const Vector2 velocity = roverBody->Velocity();
    const float speed = glm::length(velocity);
    // At rest the direction is zero, which avoids a division by zero.
    const Vector2 direction = speed > 0.00001f ? velocity / speed : Vector2(0.0f);
    // Drag grows with the square of the speed: at speed 10 and the default multiplier of 0.1 it is
    // 10, and during a rocket's glide (0.3) it is 3.
    AddForce(-direction * speed * speed * airResistanceMultiplier * airResistanceMult, ForceMode2D::Force);
    const float angularVelocity = roverBody->AngularVelocity();
    // Scaled by mass, so the rover falls with the same acceleration whatever it weighs.
    AddForce(gravity * roverBody->Mass(), ForceMode2D::Force);
    ApplyForces();
    roverBody->AddTorque(-angularVelocity * torqueResistanceMultiplier, ForceMode2D::Force);

    FollowGroundDepth();

    const Vector2 current = roverBody->Velocity();
    // Speed 10 gives 100 / 200 = 0.5 and an offset of 1.05. From a speed of about 14.1 the ratio
    // is capped at 1 and the offset stays at 1.1.
    const float stretch = std::min(glm::dot(current, current) / CAMERA_SPEED_SQUARED, 1.0f);
    CameraController::SetOffset(1.0f + CAMERA_EXTRA_OFFSET * stretch);
}

// Needs a live rigid body; FixedUpdate checks for one before it calls this.
void RoverBehavior::ApplyForces() {
    Engine::Rigidbody2D& roverBody = *rigidbodyRef.Get();
    for (const ForceData& entry : forces) {
        if (entry.withPosition)
            roverBody.AddForceAtPosition(entry.force, entry.position, entry.mode);
        else
            roverBody.AddForce(entry.force, entry.mode);
    }
    forces.clear();
}

// Changes only z and leaves x and y to the simulation. With no ground in reach, or no strip on the
// ground found, the rover keeps the depth it has.
void RoverBehavior::FollowGroundDepth() {
    Engine::Transform& node = GetTransform();
    Vector3 position = node.Position();
    const Engine::Collider2D* ground = Engine::Physics2D::OverlapCircle(
        Vector2(position), GROUND_SEARCH_RADIUS, PhysicsHelper::GetLayerMask(PhysicsLayer::Ground));
    if (!ground) return;
    const GroundRenderer* strip = ground->GetGameObject().GetComponent<GroundRenderer>();
    if (!strip) return;
    nearest = strip->GetNearestPoint(position);
    // A strip with fewer than two samples has no nearest point.
    if (!std::isfinite(nearest.z) || nearest.z == position.z) return;
    position.z = nearest.z;
    node.SetPosition(position);
}

void RoverBehavior::Finish(Engine::Transform& finishPoint) {
    if (!isRunning || isCrashed) return;
    // Simulation stops before the tweens start, so physics does not move the rover against them.
    SetSimulated(false);
    Engine::Transform& node = GetTransform();
    finishMoveCase = TransformTweenCases::DOMove(node, finishPoint.Position(), FINISH_GLIDE_DURATION, 0.0f, false,
                                                 UpdateMethod::FixedUpdate);
    if (TweenCase* move = finishMoveCase.Get()) move->SetEasing(Ease::Type::SineOut);
    finishRotateCase = TransformTweenCases::DORotate(node, Engine::Quat::Identity(), FINISH_GLIDE_DURATION, 0.0f, false,
                                                     UpdateMethod::FixedUpdate);
    if (TweenCase* rotate = finishRotateCase.Get()) rotate->SetEasing(Ease::Type::SineOut);
    // Closes the force queue and ends the work in FixedUpdate while the tweens bring the rover in.
    isRunning = false;
}

void RoverBehavior::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!PhysicsHelper::CompareLayer(other, PhysicsLayer::Floor)) return;
    // Every collider of the rover reports the floor; the run ends once.
    if (!isRunning || isCrashed) return;
    Crash();
}

// Leaves isRunning true until the reset, so isCrashed alone blocks a second crash or a late
// finish. Exploded parts remain in `parts`, which lets ResetRover still detach them.
void RoverBehavior::Crash() {
    isCrashed = true;
    if (Engine::Rigidbody2D* roverBody = rigidbodyRef.Get()) roverBody->SetSimulated(false);
    for (const Engine::Handle<RoverPartBehavior>& handle : parts)
        if (RoverPartBehavior* part = handle.Get()) part->Explode();
    if (BodyPartBehavior* bodyPart = body.Get()) bodyPart->Explode();

    Haptic::Play(Haptic::HAPTIC_MEDIUM);
    if (const AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->loseSound, 1.0f, 1.0f, 0.0f);

    UIController::HidePage<UIGame>();
    UIController::ShowPage<UIGameOver>();
    if (UIGame* page = gameUI.Get()) page->HidePartButtons();
}

// The tweens are killed first, or they would go on moving the rover after it is back at the
// origin. SetSimulated has to run before `wheels` is cleared, since it walks that list. The body
// is not in `parts` and stays attached.
void RoverBehavior::ResetRover() {
    TweenExtensions::KillActive(finishMoveCase);
    TweenExtensions::KillActive(finishRotateCase);
    SetSimulated(false);
    wheels.clear();
    // A copy, because each part's Disconect calls back into the rover and erases the part from
    // `parts`, which would upset a loop over the live list.
    const std::vector<Engine::Handle<RoverPartBehavior>> attached = parts;
    for (const Engine::Handle<RoverPartBehavior>& handle : attached)
        if (RoverPartBehavior* part = handle.Get()) part->Disconect(true);
    parts.clear();
    GetTransform().SetPosition(Vector3(0.0f));
    isRunning = false;
    isCrashed = false;
}

}  // namespace Kelvane
