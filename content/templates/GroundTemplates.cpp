/*
 * Registers the builder that turns a bare root into a ground strip: GroundRenderer with its
 * measures, a filter and renderer for the look, and an edge collider for 2D contact. The builder
 * sets up no mesh and no outline points.
 */
#include "content/templates/GroundTemplates.h"

#include <string>

#include "content/templates/ContentShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/PhysicsLayer.h"
#include "game/world/GroundRenderer.h"

namespace Kelvane {
namespace {

constexpr Engine::Color CARDBOARD_COLOR{0.72f, 0.55f, 0.36f, 1.0f};

void BuildCardboard(Engine::GameObject& root) {
    // The layer goes on the root because the collider sits on that same object; the engine takes
    // it as a plain int, hence the cast.
    root.SetLayer(static_cast<int>(PhysicsLayer::Ground));
    auto* ground = root.AddComponent<GroundRenderer>();
    ground->width = GroundTemplates::WIDTH;
    ground->height = GroundTemplates::HEIGHT;
    ground->uScale = GroundTemplates::U_SCALE;
    ground->initialU = GroundTemplates::INITIAL_U;
    ground->steps = GroundTemplates::STEPS;
    // Added without a mesh, unlike the shapes made by ContentShapes::Drawn.
    root.AddComponent<Engine::MeshFilter>();
    root.AddComponent<Engine::MeshRenderer>()->SetMaterial(ContentShapes::Paint(CARDBOARD_COLOR));
    // Empty until the strip is built.
    auto* outline = root.AddComponent<Engine::EdgeCollider2D>();
    outline->SetPoints({}, true);
    outline->SetFriction(GroundTemplates::FRICTION);
}

}  // namespace

void GroundTemplates::Register() { Engine::Template::Register(std::string(CARDBOARD), BuildCardboard); }

}  // namespace Kelvane
