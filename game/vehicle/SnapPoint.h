#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/tween/TweenHandle.h"

namespace Engine {
class Collider;
class GameObject;
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Kelvane {

// One attachment point of a rover body: its marker, the collider the finger's ray finds, the
// point where booster forces act, and a ring drawn close to the camera over the point whose
// size shows the state: small while red, larger while green, shrinking away when the point
// is closed.
class SnapPoint : public Engine::Component {
public:
    static inline const Engine::Vector2 RED_SIZE{0.3f, 0.3f};
    static inline const Engine::Vector2 GREEN_SIZE{0.4f, 0.4f};
    static constexpr float SIZE_DURATION = 0.2f;

    // Authored. The shadow is a child of the ring, so it follows the ring's placement.
    std::shared_ptr<Engine::Material> redMaterial;
    std::shared_ptr<Engine::Material> greenMaterial;
    std::shared_ptr<Engine::Material> grayMaterial;
    Engine::Handle<Engine::MeshRenderer> rendererRef;
    Engine::Handle<Engine::Collider> snapCollider;
    Engine::Handle<Engine::GameObject> forcePoint;
    Engine::Handle<Engine::SpriteRenderer> sprite;
    Engine::Handle<Engine::SpriteRenderer> shadowSprite;

    Engine::GameObject* ForcePoint() const;
    // Index of the point in its body's list, set by the rover.
    int32_t Id() const { return id; }
    void SetId(int32_t value) { id = value; }
    // Whether the marker is shown.
    bool IsActive() const;
    bool IsRed() const { return isRed; }

    // Puts the ring over the point on screen, in front of everything else.
    void Init();
    void MakeRed();
    void MakeGreen();
    void SetActive(bool isActive);
    void EnableCollider();
    void DisableCollider();

protected:
    void Awake() override;

private:
    void SetMarkerMaterial(const std::shared_ptr<Engine::Material>& material);
    // Grows or shrinks the ring, and its shadow with it, from its current size.
    void TweenSize(Engine::Vector2 target);
    void SetSize(Engine::Vector2 size);
    void SetRingsEnabled(bool enabled);

    int32_t id = 0;
    TweenCaseHandle spriteSizeCase;
    bool isRed = true;
};

}  // namespace Kelvane
