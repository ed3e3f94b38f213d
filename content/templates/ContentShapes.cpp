/*
 * Builds the drawn and solid pieces that template builders hang under a root object. Box and
 * Cylinder make a mesh and a one-colour material and pass both to Drawn, which gets its node from
 * Child and puts the mesh filter and renderer on it. Solid stands apart: it adds a collider to the
 * object it is given and creates no child.
 */
#include "content/templates/ContentShapes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace Kelvane {
namespace {

// Twenty sides put 18 degrees between neighbouring edges of the round wall. Callers that want
// another count build the mesh themselves and go through Drawn.
constexpr int CYLINDER_SEGMENTS = 20;

}  // namespace

// The parent is given at creation, so the position and angles set afterwards are measured in the
// parent's space.
Engine::GameObject& ContentShapes::Child(Engine::GameObject& parent, std::string name, Engine::Vector3 localPosition,
                                         Engine::Vector3 localEulerAngles, int layer) {
    Engine::GameObject* child = Engine::GameObject::Create(std::move(name), &parent.GetTransform());
    child->GetTransform().SetLocalPosition(localPosition);
    child->GetTransform().SetLocalEulerAngles(localEulerAngles);
    child->SetLayer(layer);
    return *child;
}

// Each call makes a new material, so recolouring one piece later leaves the others as they are.
std::shared_ptr<Engine::Material> ContentShapes::Paint(Engine::Color color) {
    return std::make_shared<Engine::Material>(color);
}

// Returns the renderer rather than the child; a caller that needs the object asks the renderer for
// GetGameObject().
Engine::MeshRenderer& ContentShapes::Drawn(Engine::GameObject& parent, std::string name,
                                           std::shared_ptr<Engine::Mesh> mesh,
                                           std::shared_ptr<Engine::Material> material, Engine::Vector3 localPosition,
                                           Engine::Vector3 localEulerAngles) {
    Engine::GameObject& child = Child(parent, std::move(name), localPosition, localEulerAngles);
    child.AddComponent<Engine::MeshFilter>()->SetMesh(std::move(mesh));
    auto* drawn = child.AddComponent<Engine::MeshRenderer>();
    drawn->SetMaterial(std::move(material));
    return *drawn;
}

Engine::MeshRenderer& ContentShapes::Box(Engine::GameObject& parent, std::string name, Engine::Vector3 size,
                                         Engine::Color color, Engine::Vector3 localPosition,
                                         Engine::Vector3 localEulerAngles) {
    return Drawn(parent, std::move(name), Engine::Primitives::CreateBox(size), Paint(color), localPosition,
                 localEulerAngles);
}

Engine::MeshRenderer& ContentShapes::Cylinder(Engine::GameObject& parent, std::string name, float radius, float height,
                                              Engine::Color color, Engine::Vector3 localPosition,
                                              Engine::Vector3 localEulerAngles) {
    return Drawn(parent, std::move(name), Engine::Primitives::CreateCylinder(radius, height, CYLINDER_SEGMENTS),
                 Paint(color), localPosition, localEulerAngles);
}

Engine::BoxCollider& ContentShapes::Solid(Engine::GameObject& object, Engine::Vector3 size, Engine::Vector3 center) {
    auto* solid = object.AddComponent<Engine::BoxCollider>();
    solid->SetSize(size);
    solid->SetCenter(center);
    return *solid;
}

}  // namespace Kelvane
