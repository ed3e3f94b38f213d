#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Collider;
class GameObject;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Kelvane {

// One attachment point of a rover body: its marker, the collider the finger's ray finds, and
// the point where booster forces act. The ring drawn over the point and its size animations
// come with the build slots; the marker, its colours and the collider are here.
class SnapPoint : public Engine::Component {
public:
    // Authored.
    std::shared_ptr<Engine::Material> redMaterial;
    std::shared_ptr<Engine::Material> greenMaterial;
    std::shared_ptr<Engine::Material> grayMaterial;
    Engine::Handle<Engine::MeshRenderer> rendererRef;
    Engine::Handle<Engine::Collider> snapCollider;
    Engine::Handle<Engine::GameObject> forcePoint;

    Engine::GameObject* ForcePoint() const;
    // Index of the point in its body's list, set by the rover.
    int32_t Id() const { return id; }
    void SetId(int32_t value) { id = value; }
    // Whether the marker is shown.
    bool IsActive() const;

    // Places the ring over the point on screen (drawn by the build slots).
    void Init();
    void MakeRed();
    void SetActive(bool isActive);
    void EnableCollider();
    void DisableCollider();

protected:
    void Awake() override;

private:
    void SetMarkerMaterial(const std::shared_ptr<Engine::Material>& material);

    int32_t id = 0;
};

}  // namespace Kelvane
