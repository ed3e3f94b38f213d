#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {
class BoxCollider;
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Kelvane {

// Small building blocks of the template builders: child objects and drawn primitives.
class ContentShapes {
public:
    static Engine::GameObject& Child(Engine::GameObject& parent, std::string name,
                                     Engine::Vector3 localPosition = Engine::Vector3(0.0f),
                                     Engine::Vector3 localEulerAngles = Engine::Vector3(0.0f), int layer = 0);
    // A lit opaque material of one colour.
    static std::shared_ptr<Engine::Material> Paint(Engine::Color color);
    // A child drawing `mesh` with `material`.
    static Engine::MeshRenderer& Drawn(Engine::GameObject& parent, std::string name, std::shared_ptr<Engine::Mesh> mesh,
                                       std::shared_ptr<Engine::Material> material,
                                       Engine::Vector3 localPosition = Engine::Vector3(0.0f),
                                       Engine::Vector3 localEulerAngles = Engine::Vector3(0.0f));
    // A child drawing a box, or a cylinder standing along its own y axis, of one colour.
    static Engine::MeshRenderer& Box(Engine::GameObject& parent, std::string name, Engine::Vector3 size,
                                     Engine::Color color, Engine::Vector3 localPosition = Engine::Vector3(0.0f),
                                     Engine::Vector3 localEulerAngles = Engine::Vector3(0.0f));
    static Engine::MeshRenderer& Cylinder(Engine::GameObject& parent, std::string name, float radius, float height,
                                          Engine::Color color, Engine::Vector3 localPosition = Engine::Vector3(0.0f),
                                          Engine::Vector3 localEulerAngles = Engine::Vector3(0.0f));
    // A static box in the 3D world on `object`, around `center` in its space: what the loose
    // pieces of the obstacles bounce off.
    static Engine::BoxCollider& Solid(Engine::GameObject& object, Engine::Vector3 size, Engine::Vector3 center);
};

}  // namespace Kelvane
