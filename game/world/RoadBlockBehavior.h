#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/world/IInitialized.h"

namespace Engine {
class Collider2D;
class GameObject;
class Rigidbody;
}  // namespace Engine

namespace Kelvane {

// A road block that bursts apart, and brakes a slow rover, each time the rover drives into it.
class RoadBlockBehavior : public Engine::Component, public IInitialized {
public:
    // How far below the rover's centre of mass the blast and the contact are taken from.
    static constexpr float IMPACT_DEPTH = 0.5f;
    static constexpr float RANDOM_SPREAD = 0.2f;

    // Authored.
    std::vector<Engine::Handle<Engine::Rigidbody>> parts;
    std::vector<Engine::Handle<Engine::GameObject>> visuals;
    std::vector<Engine::Handle<Engine::Rigidbody>> partsToHide;
    Engine::Handle<Engine::Collider2D> trigger;

    void Init() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    void HidePartsToHide();

    std::vector<Engine::Vector3> savePositions;
    std::vector<Engine::Vector3> saveRotations;
};

}  // namespace Kelvane
