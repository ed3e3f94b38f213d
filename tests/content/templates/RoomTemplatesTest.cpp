/*
 * Checks the room template inside a running rover scene: its floor has to crash a falling rover in
 * the 2D world, stop loose pieces in the 3D world, and its walls have to be reachable for the
 * skins. The fixture sets up the rover first, then registers and instantiates the room, and the
 * tests let simulated time pass and look at where things ended up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/templates/RoomTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/flow/WallsBehaviour.h"
#include "game/vehicle/PhysicsLayer.h"
#include "tests/game/support/RoverFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector3;

class RoomTest : public RoverFixture {
protected:
    // The order matters: the base fixture prepares the engine, and the template must be registered
    // before it can be instantiated by name.
    void SetUp() override {
        RoverFixture::SetUp();
        RoomTemplates::Register();
        room = Engine::Instantiate(RoomTemplates::ROOM);
    }

    // Set in SetUp and not deleted here. It stays null if the template could not be built.
    Engine::GameObject* room = nullptr;
};

TEST_F(RoomTest, FloorCarriesTheCrashTriggerOnTheFloorLayer) {
    ASSERT_NE(room, nullptr);
    std::vector<Engine::Collider2D*> areas;
    room->GetComponentsInChildren(areas);
    // With exactly one 2D collider in the room, the floor trigger is the only part of it the rover
    // can touch.
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_TRUE(areas[0]->IsTrigger());
    EXPECT_EQ(areas[0]->GetGameObject().Layer(), static_cast<int>(PhysicsLayer::Floor));
}

TEST_F(RoomTest, ARoverThatFallsOntoTheFloorCrashes) {
    // A launched rover without a body, above the floor with nothing under it.
    Rover().GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    Rover().Drive();
    // Makes sure the body is simulated before the fall; otherwise the check after it would also
    // pass for a rover that never launched.
    ASSERT_TRUE(Rover().RigidbodyRef()->Simulated());
    Seconds(3.0f);
    EXPECT_FALSE(Rover().RigidbodyRef()->Simulated());
    const float y = Rover().GetTransform().Position().y;
    // The rover must have stopped within one unit of the floor's top, neither in mid-air nor after
    // falling through.
    EXPECT_LT(y, RoomTemplates::FLOOR_TOP + 1.0f);
    EXPECT_GT(y, RoomTemplates::FLOOR_TOP - 1.0f);
}

TEST_F(RoomTest, LoosePiecesComeToRestOnTheFloor) {
    Engine::GameObject* piece = Engine::GameObject::Create("Piece");
    piece->GetTransform().SetPosition(Vector3(5.0f, RoomTemplates::FLOOR_TOP + 3.0f, 2.0f));
    piece->AddComponent<Engine::Rigidbody>()->SetMass(1.0f);
    piece->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(0.4f));
    Seconds(3.0f);
    // The box has an edge of 0.4, so its centre rests half of that, 0.2, above the floor after a
    // drop from 3 units up.
    EXPECT_NEAR(piece->GetTransform().Position().y, RoomTemplates::FLOOR_TOP + 0.2f, 0.05f);
}

TEST_F(RoomTest, WallsAreTheRenderersTheSkinsDress) {
    const Wainshop::WallsBehaviour* walls = Wainshop::WallsBehaviour::Instance();
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(&walls->GetGameObject(), room);
    ASSERT_EQ(walls->wallRenderers.size(), 3u);
    for (const auto& wall : walls->wallRenderers) {
        ASSERT_NE(wall.Get(), nullptr);
        // Each wall has to be a direct child of the room, not merely somewhere below it.
        EXPECT_EQ(wall.Get()->GetGameObject().ParentObject(), room);
    }
}

}  // namespace
}  // namespace Kelvane::Testing
