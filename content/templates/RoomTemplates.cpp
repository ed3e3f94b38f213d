/*
 * Builds the room as one template: a boarded floor, a back wall, two end walls and a skirting,
 * with the front left open. Positions are derived from the limits in RoomTemplates, so that the
 * floor's surface and the inner faces of the walls lie exactly on those limits and their thickness
 * grows outwards. The floor is built first, and each wall is then listed in a WallsBehaviour on
 * the room.
 */
#include "content/templates/RoomTemplates.h"

#include <string>

#include "content/templates/ContentShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/WallsBehaviour.h"
#include "game/vehicle/PhysicsLayer.h"

namespace Kelvane {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using S = ContentShapes;
using R = RoomTemplates;

namespace {

constexpr Color BOARD_LIGHT{0.66f, 0.48f, 0.31f, 1.0f};
constexpr Color BOARD_DARK{0.6f, 0.43f, 0.28f, 1.0f};
constexpr Color WALL{0.87f, 0.84f, 0.77f, 1.0f};
constexpr Color SKIRTING{0.95f, 0.94f, 0.9f, 1.0f};

constexpr float SKIRTING_HEIGHT = 0.5f;
constexpr float SKIRTING_DEPTH = 0.12f;

void BuildFloor(GameObject& room) {
    GameObject& floor = S::Child(room, "Floor", Vector3(0.0f), Vector3(0.0f), static_cast<int>(PhysicsLayer::Floor));
    // This 2D trigger and the 3D solid below share one object and the same surface height but
    // serve separate physics worlds. The trigger has a width of its own, so it need not match the
    // room's length.
    auto* crash = floor.AddComponent<Engine::BoxCollider2D>();
    crash->SetSize(Vector2(R::CRASH_TRIGGER_WIDTH, R::THICKNESS));
    crash->SetOffset(Vector2(0.5f * (R::START_X + R::END_X), R::FLOOR_TOP - 0.5f * R::THICKNESS));
    crash->SetIsTrigger(true);

    const float length = R::END_X - R::START_X;
    const float depth = R::BACK_WALL_Z - R::FRONT_Z;
    const Vector3 middle(0.5f * (R::START_X + R::END_X), R::FLOOR_TOP - 0.5f * R::THICKNESS,
                         0.5f * (R::FRONT_Z + R::BACK_WALL_Z));
    S::Solid(floor, Vector3(length, R::THICKNESS, depth), middle);
    // Boards along the room, alternating in shade.
    const float board = depth / R::FLOOR_BOARDS;
    for (int i = 0; i < R::FLOOR_BOARDS; ++i)
        S::Box(floor, "Board " + std::to_string(i), Vector3(length, R::THICKNESS, board - 0.02f),
               i % 2 == 0 ? BOARD_LIGHT : BOARD_DARK,
               Vector3(middle.x, middle.y, R::FRONT_Z + board * (static_cast<float>(i) + 0.5f)));
}

void BuildRoom(GameObject& room) {
    BuildFloor(room);
    auto* walls = room.AddComponent<Wainshop::WallsBehaviour>();
    const float length = R::END_X - R::START_X;
    const float depth = R::BACK_WALL_Z - R::FRONT_Z;
    const float middleY = R::FLOOR_TOP + 0.5f * R::WALL_HEIGHT;
    const auto wall = [&](std::string name, Vector3 size, Vector3 position) {
        Engine::MeshRenderer& drawn = S::Box(room, std::move(name), size, WALL, position);
        // The collider goes on the wall's own object, which already stands in position, so its
        // offset is zero.
        S::Solid(drawn.GetGameObject(), size, Vector3(0.0f));
        walls->wallRenderers.emplace_back(&drawn);
    };
    // Longer by one thickness at each end, to close the corners behind the end walls.
    wall("Back Wall", Vector3(length + 2.0f * R::THICKNESS, R::WALL_HEIGHT, R::THICKNESS),
         Vector3(0.5f * (R::START_X + R::END_X), middleY, R::BACK_WALL_Z + 0.5f * R::THICKNESS));
    wall("Start Wall", Vector3(R::THICKNESS, R::WALL_HEIGHT, depth),
         Vector3(R::START_X - 0.5f * R::THICKNESS, middleY, 0.5f * (R::FRONT_Z + R::BACK_WALL_Z)));
    wall("End Wall", Vector3(R::THICKNESS, R::WALL_HEIGHT, depth),
         Vector3(R::END_X + 0.5f * R::THICKNESS, middleY, 0.5f * (R::FRONT_Z + R::BACK_WALL_Z)));
    S::Box(room, "Skirting", Vector3(length, SKIRTING_HEIGHT, SKIRTING_DEPTH), SKIRTING,
           Vector3(0.5f * (R::START_X + R::END_X), R::FLOOR_TOP + 0.5f * SKIRTING_HEIGHT,
                   R::BACK_WALL_Z - 0.5f * SKIRTING_DEPTH));
}

}  // namespace

void RoomTemplates::Register() { Engine::Template::Register(std::string(ROOM), BuildRoom); }

}  // namespace Kelvane
