#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/world/IInitialized.h"

namespace Engine {
class Collider2D;
class Rigidbody;
}  // namespace Engine

namespace Kelvane {

// A pyramid of cups that scatters, and brakes a slow rover, once per placement.
class CupPyramidBehavior : public Engine::Component, public IInitialized {
public:
    static constexpr float IMPACT_DEPTH = 0.25f;
    static constexpr float RANDOM_SPREAD = 1.0f;

    // Authored.
    std::vector<Engine::Handle<Engine::Rigidbody>> cups;
    Engine::Handle<Engine::Collider2D> trigger;

    void Init() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    std::vector<Engine::Vector3> savePositions;
    std::vector<Engine::Vector3> saveRotations;
};

}  // namespace Kelvane
