/*
 * Checks the layer numbers, masks and comparisons of PhysicsHelper. The table and mask checks call
 * static functions only and run as plain tests, while the layer comparison needs live objects and
 * therefore runs on the engine fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/vehicle/PhysicsHelper.h"
#include "tests/support/EngineTest.h"

namespace Kelvane::Testing {
namespace {

TEST(PhysicsHelperTest, TheLayerTableHoldsTheLayersAtTheirNumbers) {
    const struct {
        const char* name;
        int32_t layer;
    } table[] = {{"Default", 0}, {"Pickable", 6}, {"Snap", 7},   {"Ground", 8},        {"Finish", 9},
                 {"Rover", 10},  {"Battery", 11}, {"Floor", 12}, {"RoverVisuals", 13}, {"Player", -1}};
    for (const auto& entry : table) EXPECT_EQ(PhysicsHelper::NameToLayer(entry.name), entry.layer) << entry.name;
    EXPECT_EQ(PhysicsHelper::LAYER_DEFAULT, 0);
    EXPECT_EQ(PhysicsHelper::LAYER_PLAYER, -1);
    EXPECT_EQ(PhysicsHelper::TAG_VISUALS, "Visuals");
}

TEST(PhysicsHelperTest, ALayerMaskHasOnlyTheLayersBit) {
    EXPECT_EQ(PhysicsHelper::GetLayerMask(0), 1);
    EXPECT_EQ(PhysicsHelper::GetLayerMask(PhysicsLayer::Ground), 256);
    EXPECT_EQ(PhysicsHelper::GetLayerMask(PhysicsLayer::RoverVisuals), 8192);
    // Bit 31 is the sign bit of an int32_t, so the expected mask is written unsigned and cast.
    // Layer 8 gives 1 << 8 = 256.
    EXPECT_EQ(PhysicsHelper::GetLayerMask(31), static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(PhysicsHelper::GetLayerMask(32), 0);
    // Layers outside 0 to 31 give an empty mask, which covers Player at -1.
    EXPECT_EQ(PhysicsHelper::GetLayerMask(-1), 0);
}

class PhysicsHelperObjectTest : public Engine::Testing::EngineTest {};

TEST_F(PhysicsHelperObjectTest, CompareLayerReadsTheObjectsLayer) {
    Engine::GameObject* object = Engine::GameObject::Create("Strip");
    object->SetLayer(static_cast<int>(PhysicsLayer::Ground));
    EXPECT_TRUE(PhysicsHelper::CompareLayer(*object, PhysicsLayer::Ground));
    // The same check is made through the object's Transform.
    EXPECT_FALSE(PhysicsHelper::CompareLayer(object->GetTransform(), PhysicsLayer::Floor));
}

}  // namespace
}  // namespace Kelvane::Testing
