/*
 * Runs a pooled coin from hand-out to pick-up. OnEnable arms the trigger and starts the spin, and
 * Init restores the size and places the coin. A rover entering the trigger leads to OnCoinPicked,
 * which disarms the coin, counts it at once and starts a shrink whose completion deactivates the
 * object. The isPicked flag guards this path and is cleared only by the next OnEnable.
 */
#include "game/flow/CoinBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "framework/feedback/AudioClips.h"
#include "framework/feedback/AudioController.h"
#include "framework/feedback/Haptic.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Ease.h"
#include "framework/tween/TransformTweenCases.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"
#include "game/flow/GameController.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/RoverBehavior.h"

namespace Kelvane {

void CoinBehavior::Awake() {
    colliderRef = GetComponent<Engine::BoxCollider2D>();
    coinsParticlePool = PoolManager::GetPoolByName("CoinPickUpParticle");
}

void CoinBehavior::OnEnable() {
    isPicked = false;
    // Undoes the disarming done by OnCoinPicked in the coin's previous use.
    if (Engine::BoxCollider2D* area = colliderRef.Get()) {
        area->SetIsTrigger(true);
        area->SetEnabled(true);
    }
    rotationRoutine = StartRoutine(Spin());
}

void CoinBehavior::OnDisable() {
    // Back in the pool: a shrink still running would hide the coin at its next hand-out.
    TweenExtensions::KillActive(pickUpCase);
    pickUpCase.Reset();
    rotationRoutine = {};
}

Engine::Routine CoinBehavior::Spin() {
    float angle = GetTransform().LocalEulerAngles().y;
    for (;;) {
        // 360 looks the same as 0, so the step after it is 1. The coin turns one degree per frame,
        // which makes a full turn 6 seconds at 60 frames per second.
        angle = angle >= 360.0f ? 1.0f : angle + 1.0f;
        if (Engine::GameObject* visuals = coinVisuals.Get())
            visuals->GetTransform().SetLocalEulerAngles(Engine::Vector3(0.0f, angle, 0.0f));
        co_await Engine::NextFrame{};
    }
}

void CoinBehavior::Init(Engine::Vector3 position, float) {
    Engine::Transform& node = GetTransform();
    // The pick-up tween ends at scale 0, so a reused coin would be invisible without this.
    node.SetLocalScale(Engine::Vector3(1.0f));
    node.SetPosition(position);
}

void CoinBehavior::OnTriggerEnter2D(Engine::Collider2D& other) {
    // Every rover collider that enters in the same step reports; the first one takes the coin.
    if (isPicked) return;
    if (!PhysicsHelper::CompareLayer(other, PhysicsLayer::Rover)) return;
    // The layer alone is not enough: the touching object must itself carry a RoverBehavior.
    if (!other.GetGameObject().GetComponent<RoverBehavior>()) return;

    Haptic::Play(Haptic::HAPTIC_LIGHT);
    if (coinsParticlePool)
        if (Engine::GameObject* particle = coinsParticlePool->GetPooledObject())
            particle->GetTransform().SetPosition(GetTransform().Position());
    OnCoinPicked();
}

void CoinBehavior::OnCoinPicked() {
    // The method is public, so it repeats the check for callers that do not come through the
    // trigger.
    if (isPicked) return;
    isPicked = true;
    if (Engine::BoxCollider2D* area = colliderRef.Get()) {
        area->SetIsTrigger(false);
        area->SetEnabled(false);
    }
    if (const AudioClips* clips = AudioController::AudioClips())
        AudioController::PlaySound(clips->coinSound, 1.0f, 1.0f, 0.0f);

    pickUpCase = TransformTweenCases::DOPushScale(GetTransform(), PICK_UP_SCALE, 0.0f, PICK_UP_GROW_DURATION,
                                                  PICK_UP_SHRINK_DURATION, Ease::Type::BackOut, Ease::Type::BackIn);
    if (TweenCase* shrink = pickUpCase.Get()) {
        shrink->BindTo(*this);
        // The handle is cleared before the object is deactivated, so OnDisable finds no tween to
        // kill while that tween is still completing.
        shrink->OnComplete([this] {
            pickUpCase.Reset();
            if (rotationRoutine) StopRoutine(rotationRoutine);
            rotationRoutine = {};
            GetGameObject().SetActive(false);
        });
    }
    // Counted without waiting for the 0.2 second shrink, so a shrink cut short by OnDisable does
    // not cost the player the coin.
    GameController::OnCoinPicked();
}

}  // namespace Kelvane
