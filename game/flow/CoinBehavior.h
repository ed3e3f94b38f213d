#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/tween/TweenHandle.h"

namespace Engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
}  // namespace Engine

namespace Kelvane {

class IPool;

// A coin on a strip: spins in place and is collected when the rover touches it.
class CoinBehavior : public Engine::Component {
public:
    static constexpr float PICK_UP_SCALE = 1.2f;
    static constexpr float PICK_UP_GROW_DURATION = 0.05f;
    static constexpr float PICK_UP_SHRINK_DURATION = 0.15f;

    // Authored: the child with the coin's picture; it is the one that spins.
    Engine::Handle<Engine::GameObject> coinVisuals;

    // Back to full size, at the world position; `time` is not used.
    void Init(Engine::Vector3 position, float time);
    // Disarms the coin, shrinks it away and counts it; a coin counts once per hand-out.
    void OnCoinPicked();
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    bool IsPicked() const { return isPicked; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Spin();

    Engine::Handle<Engine::BoxCollider2D> colliderRef;
    Engine::RoutineHandle rotationRoutine;
    // Owned by the scene, which outlives its coins.
    IPool* coinsParticlePool = nullptr;
    TweenCaseHandle pickUpCase;
    bool isPicked = false;
};

}  // namespace Kelvane
