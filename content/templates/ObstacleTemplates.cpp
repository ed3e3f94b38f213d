/*
 * Builds the obstacles that react to the rover and registers each builder under its name. Every
 * builder puts a behaviour component on the root first, then creates the children and stores
 * references to them in that behaviour, which is how it finds its pieces later. The road block and
 * the cup pyramid consist of loose 3D bodies made by Piece and carry a 2D trigger area; the drawer
 * is a cabinet with two shelves that are drawn only.
 */
#include "content/templates/ObstacleTemplates.h"

#include <memory>
#include <string>

#include "content/templates/ContentShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/world/BedsideDrawerBehavior.h"
#include "game/world/CupPyramidBehavior.h"
#include "game/world/RoadBlockBehavior.h"

namespace Kelvane {

using Engine::Color;
using Engine::GameObject;
using Engine::Primitives;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr Color STRIPE_COLOR{0.95f, 0.45f, 0.1f, 1.0f};
constexpr Color POST_COLOR{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Color CUP_COLOR{0.85f, 0.2f, 0.3f, 1.0f};
constexpr Color WOOD_COLOR{0.55f, 0.35f, 0.2f, 1.0f};
constexpr Color DRAWER_COLOR{0.65f, 0.45f, 0.28f, 1.0f};

constexpr float CUP_RADIUS = 0.15f;
// The plank hangs in front of the posts, clear of them, so its halves do not start inside them.
constexpr float PLANK_DEPTH = -0.2f;
constexpr float CUP_HEIGHT = 0.35f;
// Room between neighbouring cups, so that none starts inside another when they come loose.
constexpr float CUP_GAP = 0.03f;

// The trigger area the rover drives through, standing on the prop's origin.
Engine::Collider2D* Trigger(GameObject& root, Vector2 size) {
    auto* area = root.AddComponent<Engine::BoxCollider2D>();
    area->SetSize(size);
    // Lifting the box by half its height puts its lower edge on the origin: a height of 1.4 gives
    // a centre at 0.7 and a span from 0 to 1.4.
    area->SetOffset(Vector2(0.0f, size.y * 0.5f));
    area->SetIsTrigger(true);
    return area;
}

// A piece that flies apart: kinematic and weightless until the impact.
Engine::Rigidbody* Piece(GameObject& root, std::string name, std::shared_ptr<Engine::Mesh> mesh, Vector3 size,
                         Color color, Vector3 position) {
    GameObject& object = ContentShapes::Child(root, std::move(name), position);
    auto* piece = object.AddComponent<Engine::Rigidbody>();
    piece->SetMass(ObstacleTemplates::PIECE_MASS);
    piece->SetIsKinematic(true);
    piece->SetUseGravity(false);
    // The collider is a box for every piece, cups included: a cup collides as the box around its
    // cylinder.
    object.AddComponent<Engine::BoxCollider>()->SetSize(size);
    // The mesh hangs on a child at the body's origin, so it follows the body and lines up with the
    // collider.
    ContentShapes::Drawn(object, "Visuals", std::move(mesh), ContentShapes::Paint(color));
    return piece;
}

// Passes one size to both the mesh and the collider, so that the two cannot drift apart.
Engine::Rigidbody* BoxPiece(GameObject& root, std::string name, Vector3 size, Color color, Vector3 position) {
    return Piece(root, std::move(name), Primitives::CreateBox(size), size, color, position);
}

}  // namespace

void ObstacleTemplates::BuildRoadBlock(GameObject& root) {
    auto* block = root.AddComponent<RoadBlockBehavior>();
    block->trigger = Trigger(root, ObstacleTemplates::ROAD_BLOCK_TRIGGER);
    const Vector3 post(0.12f, 1.0f, 0.12f);
    block->parts.emplace_back(BoxPiece(root, "Left Post", post, POST_COLOR, Vector3(-0.7f, 0.5f, 0.0f)));
    block->parts.emplace_back(BoxPiece(root, "Right Post", post, POST_COLOR, Vector3(0.7f, 0.5f, 0.0f)));
    // The whole plank is the intact look; its halves appear when the block bursts.
    const Vector3 plank(1.6f, 0.3f, 0.08f);
    // The list holds objects, not renderers, hence the step from the renderer to its object.
    block->visuals.emplace_back(&ContentShapes::Drawn(root, "Plank", Primitives::CreateBox(plank),
                                                      ContentShapes::Paint(STRIPE_COLOR),
                                                      Vector3(0.0f, 0.8f, PLANK_DEPTH))
                                     .GetGameObject());
    // Half the plank's width. Centred at -0.4 and 0.4, the halves span -0.8 to 0 and 0 to 0.8,
    // exactly the place of the whole plank; change the sizes and offsets together.
    const Vector3 half(0.8f, 0.3f, 0.08f);
    for (int side = 0; side < 2; ++side) {
        Engine::Rigidbody* piece = BoxPiece(root, side == 0 ? "Left Plank" : "Right Plank", half, STRIPE_COLOR,
                                            Vector3(side == 0 ? -0.4f : 0.4f, 0.8f, PLANK_DEPTH));
        block->parts.emplace_back(piece);
        // Each half is in both lists: it is one of the block's parts like the posts, and also one
        // of those to hide. The posts are in the first list only.
        block->partsToHide.emplace_back(piece);
    }
}

void ObstacleTemplates::BuildCupPyramid(GameObject& root) {
    auto* pyramid = root.AddComponent<CupPyramidBehavior>();
    pyramid->trigger = Trigger(root, ObstacleTemplates::CUP_PYRAMID_TRIGGER);
    const Vector3 size(2.0f * CUP_RADIUS, CUP_HEIGHT, 2.0f * CUP_RADIUS);
    for (int row = 0; row < ObstacleTemplates::CUP_ROWS; ++row) {
        // Each row has one cup fewer than the row below: 3, 2 and 1 for three rows, six in all.
        const int cups = ObstacleTemplates::CUP_ROWS - row;
        for (int i = 0; i < cups; ++i) {
            // Centres the row on x = 0 with a pitch of 0.33: three cups stand at -0.33, 0 and
            // 0.33, two at -0.165 and 0.165, and so above the gaps of the row below.
            const float x =
                (static_cast<float>(i) - 0.5f * static_cast<float>(cups - 1)) * (2.0f * CUP_RADIUS + CUP_GAP);
            // Rows are 0.38 apart, with centres at 0.19, 0.57 and 0.95. The gap counts upwards
            // too, so the lowest cups start 0.015 above the origin.
            const float y = (static_cast<float>(row) + 0.5f) * (CUP_HEIGHT + CUP_GAP);
            pyramid->cups.emplace_back(Piece(root, "Cup " + std::to_string(row) + "." + std::to_string(i),
                                             Primitives::CreateCylinder(CUP_RADIUS, CUP_HEIGHT, 16), size, CUP_COLOR,
                                             Vector3(x, y, 0.0f)));
        }
    }
}

void ObstacleTemplates::BuildBedsideDrawer(GameObject& root) {
    auto* drawer = root.AddComponent<BedsideDrawerBehavior>();
    ContentShapes::Drawn(root, "Cabinet", Primitives::CreateBox(Vector3(1.4f, 1.6f, 1.4f)),
                         ContentShapes::Paint(WOOD_COLOR), Vector3(0.0f, 0.8f, 1.2f));
    // Reads the start depth from the behaviour's own `min`, so the component must exist before the
    // shelves are made. Heights of 1.15 and 0.45 with shelves 0.6 tall leave 0.1 between the two.
    const auto shelf = [&](std::string name, float height) {
        return &ContentShapes::Drawn(root, std::move(name), Primitives::CreateBox(Vector3(1.2f, 0.6f, 1.3f)),
                                     ContentShapes::Paint(DRAWER_COLOR), Vector3(0.0f, height, drawer->min))
                    .GetGameObject();
    };
    drawer->upperShelf = shelf("Upper Shelf", 1.15f);
    drawer->lowerShelf = shelf("Lower Shelf", 0.45f);
}

void ObstacleTemplates::Register() {
    Engine::Template::Register(std::string(ROAD_BLOCK), BuildRoadBlock);
    Engine::Template::Register(std::string(CUP_PYRAMID), BuildCupPyramid);
    Engine::Template::Register(std::string(BEDSIDE_DRAWER), BuildBedsideDrawer);
}

}  // namespace Kelvane
