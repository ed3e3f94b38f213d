/*
 * Carries a mounted part through repeated use of the same object. Awake records the rigid body's
 * authored pose, Connect restores that pose and starts the pop-out, Explode throws the part off,
 * and Disconect clears the links and deactivates the object so it can be used again. Master, Data
 * and SnapPoint give null while the part is detached, and SnapPoint also does for the body.
 */
#include "game/vehicle/RoverPartBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Collider.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TransformTweenCases.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/SnapPoint.h"

namespace Kelvane {

using Engine::Vector2;
using Engine::Vector3;

RoverBehavior* RoverPartBehavior::Master() const { return master.Get(); }
Kelvane::SnapPoint* RoverPartBehavior::SnapPoint() const { return snapPoint.Get(); }
Engine::Rigidbody2D* RoverPartBehavior::RigidbodyRef() const { return rigidbodyRef.Get(); }

// Has to run before the first Connect, which writes these values back. Without a rigid body
// nothing is recorded, and Connect and Explode skip their body work too.
void RoverPartBehavior::Awake() {
    const Engine::Rigidbody2D* body = rigidbodyRef.Get();
    if (!body) return;
    const Engine::Transform& node = body->GetTransform();
    rigidbodyStartPosition = node.LocalPosition();
    rigidbodyStartRotation = node.LocalRotation();
    rigidbodyParent = node.Parent();
}

void RoverPartBehavior::Connect(const RoverPart& partData, RoverBehavior& rover, Kelvane::SnapPoint* point) {
    // A shrink or pop-out still running from the last use would hide or move the part again.
    KillAttachTweens();
    data = &partData;
    master = &rover;
    snapPoint = point;

    if (point) {
        Engine::Transform& node = GetTransform();
        const Engine::Transform& slot = point->GetTransform();
        node.SetPosition(slot.Position() - SPAWN_DEPTH * slot.Up());
        node.SetRotation(slot.Rotation());
        // Zero scale hides the part until the tween grows it. Growing and moving share one
        // duration, so the part reaches full size as it reaches the slot.
        node.SetLocalScale(Vector3(0.0f));
        spawnScaleCase = TransformTweenCases::DOScale(node, 1.0f, SPAWN_DURATION);
        if (TweenCase* scale = spawnScaleCase.Get()) scale->SetCurveEasing(partSpawnCurve);
        spawnMoveCase = TransformTweenCases::DOMove(node, slot.Position(), SPAWN_DURATION);
        if (TweenCase* move = spawnMoveCase.Get()) move->SetEasing(Ease::Type::SineOut);
    }

    // Undoes a break-away of an earlier use of this pooled object.
    if (Engine::Rigidbody2D* body = rigidbodyRef.Get()) {
        // Switched off before the pose is restored, so the simulation cannot move the body in
        // between.
        body->SetSimulated(false);
        Engine::Transform& bodyNode = body->GetTransform();
        bodyNode.SetParent(rigidbodyParent.Get(), false);
        bodyNode.SetLocalPosition(rigidbodyStartPosition);
        bodyNode.SetLocalRotation(rigidbodyStartRotation);
        body->SetVelocity(Vector2(0.0f));
        body->SetAngularVelocity(0.0f);
    }

    // A level that placed this object permanently before turned its pickable collider off.
    if (Engine::Collider* pickable = pickableCollidier.Get()) pickable->SetEnabled(true);
}

void RoverPartBehavior::Disconect(bool immediately) {
    // The rover is told first, because it reads Data() to see whether this part is a wheel, and
    // data is cleared below.
    if (RoverBehavior* rover = master.Get()) rover->Disconect(*this);
    master.Reset();
    data = nullptr;
    snapPoint.Reset();
    Engine::Transform& node = GetTransform();
    node.SetParent(nullptr);
    KillAttachTweens();

    if (immediately) {
        GetGameObject().SetActive(false);
        return;
    }
    dissapearCase = TransformTweenCases::DOScale(node, 0.0f, DISSAPEAR_DURATION);
    if (TweenCase* shrink = dissapearCase.Get()) {
        shrink->SetCurveEasing(partDissapearCurve);
        shrink->BindTo(*this);
        // Inactive, the object is free for its pool again.
        shrink->OnComplete([this] {
            // An authored curve need not end at exactly 1, so the zero scale is written outright.
            GetTransform().SetLocalScale(Vector3(0.0f));
            GetGameObject().SetActive(false);
        });
    }
}

// Keeps the links to the rover and the slot, so a later Disconect still takes the part off the
// rover's lists. A part without a rigid body stays where it is.
void RoverPartBehavior::Explode() {
    Engine::Rigidbody2D* body = rigidbodyRef.Get();
    if (!body) return;
    body->SetSimulated(true);
    Engine::Transform& node = GetTransform();
    node.SetParent(nullptr);

    Vector3 direction(0.0f);
    if (const RoverBehavior* rover = master.Get()) {
        const Vector3 offset = node.Position() - rover->GetTransform().Position();
        const float distance = glm::length(offset);
        // A part at the rover's origin, where SetBody puts the body, has no direction to fly in;
        // it comes loose without a push.
        if (distance > 0.00001f) direction = offset / distance;
    }
    // Scaling the impulse by mass makes the speed change independent of it: mass 3 gets an impulse
    // of up to 6, a change of 2. An offset in depth counts in the distance but is not pushed
    // along, so it weakens the impulse.
    body->AddForce(Vector2(direction.x, direction.y) * body->Mass() * EXPLOSION_FORCE, Engine::ForceMode2D::Impulse);
}

void RoverPartBehavior::SetLayer(int32_t layer) {
    for (const Engine::Handle<Engine::GameObject>& visual : visualsObjects)
        if (Engine::GameObject* object = visual.Get()) object->SetLayer(layer);
}

void RoverPartBehavior::DisablePickableCollider() {
    if (Engine::Collider* pickable = pickableCollidier.Get()) pickable->SetEnabled(false);
}

// Read afresh at each call, so the point moves with the rover.
Vector2 RoverPartBehavior::ForcePosition() const {
    if (const Kelvane::SnapPoint* point = snapPoint.Get())
        if (const Engine::GameObject* forcePoint = point->ForcePoint())
            return Vector2(forcePoint->GetTransform().Position());
    return Vector2(GetTransform().Position());
}

void RoverPartBehavior::KillAttachTweens() {
    TweenExtensions::KillActive(spawnScaleCase);
    TweenExtensions::KillActive(spawnMoveCase);
    TweenExtensions::KillActive(dissapearCase);
}

}  // namespace Kelvane
