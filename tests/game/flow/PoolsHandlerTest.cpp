/*
 * Checks the pools that PoolsHandler makes for part records and props, how it hands out copies,
 * and how it takes everything back between levels. Its own pools are named by the record's index
 * or the prop's item and end with the level controller, while the scene's named pools outlive it.
 * BuildFullLevel loads a level with a strip, coins, tapes and a prop; the tests take further
 * copies by hand where they need them. DisableRecorder shows the order in which copies are
 * switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/pool/IPool.h"
#include "framework/pool/PoolManager.h"
#include "game/flow/CoinBehavior.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/flow/PoolsHandler.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/RoverBehavior.h"
#include "tests/game/flow/FlowFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector3;

// The pool a copy came from: its name without the copy number.
std::string PoolOf(const std::string& copyName) { return copyName.substr(0, copyName.rfind(" e")); }

class PoolsHandlerTest : public FlowTest {
protected:
    // Uses the recorded part template, so that its copies show up in DisableRecorder.
    std::shared_ptr<const RoverPart> TestPart() const {
        auto part = std::make_shared<RoverPart>();
        part->type = RoverPartType::Booster;
        part->partObject = Engine::Template::Find(PART);
        part->buildVisuals = Engine::Template::Find(VISUALS);
        return part;
    }
    // A level that uses every kind of pooled object.
    void BuildFullLevel() {
        MakeParts();
        // Appended after the body and the wheel, so this record has index 2 and its pools are
        // named "Rover Part 2".
        extraParts = {TestPart()};
        auto level = EmptyLevel(30.0f);
        GroundPoint from;
        // Opens a coin run over the whole 8 units, which makes four coins; the two tape flags
        // below add two tapes.
        from.battery = true;
        GroundPoint to;
        to.position = Vector3(8.0f, 0.0f, 0.0f);
        CardboardSave strip;
        strip.SetPoints({from, to}, true, true);
        level->cardboards = {strip};
        level->itemSaves = {PropSave(Item::Shelf, Vector3(2, 0, 0), Vector3(0))};
        BuildGame({level}, {Prop(Item::Shelf, Engine::Template::Find(PROP))});
        GameController::LoadLevel();
    }
    // Can be used only once BuildGame has created the level controller.
    static PoolsHandler& Pools() { return *LevelController::PoolsHandler(); }
};

// Each of the three records gets a pool for the part and one for its visuals. A prop kind without
// a record gets none, and asking for it gives null.
TEST_F(PoolsHandlerTest, ThreePartRecordsMakeSixNamedPoolsAndEachPropKindOne) {
    MakeParts();
    extraParts = {TestPart()};
    BuildGame({EmptyLevel(10.0f)}, {Prop(Item::CupPyramid, Engine::Template::Find(PROP)),
                                    Prop(Item::ShelfWithBooks2, Engine::Template::Find(PROP))});
    for (const char* name : {"Rover Part 0", "Rover Part 0 visuals", "Rover Part 1", "Rover Part 1 visuals",
                             "Rover Part 2", "Rover Part 2 visuals", "Prop_CupPyramid", "Prop_ShelfWithBooks2"})
        EXPECT_TRUE(PoolManager::HasPool(name)) << name;
    EXPECT_FALSE(PoolManager::HasPool("Rover Part 3"));
    EXPECT_FALSE(PoolManager::HasPool("Prop_Shelf"));

    // The record is found by its place in the database, so the first extra part comes from pool 2.
    RoverPartBehavior* part = Pools().GetRoverPartBehavior(*extraParts[0]);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(PoolOf(part->GetGameObject().Name()), "Rover Part 2");
    Engine::GameObject* visuals = Pools().GetRoverpartVisuals(*wheel);
    ASSERT_NE(visuals, nullptr);
    EXPECT_EQ(PoolOf(visuals->Name()), "Rover Part 1 visuals");
    EXPECT_EQ(Pools().GetProp(Item::Lamp), nullptr);
}

TEST_F(PoolsHandlerTest, ReturningEverythingGoesPoolByPoolAndLeavesNothingActive) {
    BuildFullLevel();
    // Loading the level takes no copy of this part, its visuals or a torch, so they are taken by
    // hand to give those pools something to return.
    ASSERT_NE(Pools().GetRoverPartBehavior(*extraParts[0]), nullptr);
    ASSERT_NE(Pools().GetRoverpartVisuals(*extraParts[0]), nullptr);
    ASSERT_NE(PoolManager::GetPoolByName("Torch")->GetPooledObject(), nullptr);
    ASSERT_EQ(ActiveCopies("Tape").size(), 2u);
    ASSERT_EQ(ActiveCopies("Coin").size(), 4u);
    // A coin in the middle of its pick-up goes back like the others.
    ActiveCopies("Coin")[1]->GetComponent<CoinBehavior>()->OnCoinPicked();

    // Drops what was recorded during set-up, so the list holds only what the return switches off.
    DisableRecorder::Disabled().clear();
    Pools().ReturnEverythingToPool();

    // Folds neighbouring entries of one pool into one. A pool returned in two separate stretches
    // would appear twice and fail the comparison.
    std::vector<std::string> order;
    for (const std::string& name : DisableRecorder::Disabled())
        if (order.empty() || order.back() != PoolOf(name)) order.push_back(PoolOf(name));
    // Rover Part 0, Rover Part 1 and Cardboard are missing here because their copies aren't
    // recorded; the loop below checks that they are inactive too.
    EXPECT_EQ(order, (std::vector<std::string>{"Rover Part 2", "Rover Part 2 visuals", "Prop_Shelf", "Torch", "Coin",
                                               "Tape"}));
    for (const char* name : {"Rover Part 0", "Rover Part 1", "Rover Part 2", "Rover Part 2 visuals", "Prop_Shelf",
                             "Torch", "Cardboard", "Coin", "Tape"})
        EXPECT_TRUE(ActiveCopies(name).empty()) << name;
    // Returned copies are switched off but not destroyed, so they are still there for the next
    // level.
    EXPECT_FALSE(Copies("Rover Part 0").empty());
    EXPECT_EQ(Copies("Cardboard").size(), 1u);
}

TEST_F(PoolsHandlerTest, TheNextLevelReusesTheReturnedCopies) {
    BuildFullLevel();
    const std::vector<Engine::GameObject*> coins = ActiveCopies("Coin");
    GameController::LoadLevel();
    // The same objects come back in the same order, and the total shows that no new ones were
    // made.
    EXPECT_EQ(ActiveCopies("Coin"), coins);
    EXPECT_EQ(Copies("Coin").size(), coins.size());
}

TEST_F(PoolsHandlerTest, DestroyingTheLevelControllerDestroysItsPoolsButNotTheScenes) {
    BuildFullLevel();
    // A handle turns false once its object is destroyed, where a plain pointer would dangle.
    const Engine::Handle<Engine::GameObject> part = &Pools().GetRoverPartBehavior(*extraParts[0])->GetGameObject();
    Engine::Object::Destroy(&game->GetGameObject());
    // Lets the destruction take effect before the pools are looked at.
    Steps(2);
    for (const char* name : {"Rover Part 0", "Rover Part 0 visuals", "Rover Part 2", "Prop_Shelf"})
        EXPECT_FALSE(PoolManager::HasPool(name)) << name;
    EXPECT_FALSE(part);
    for (const char* name : {"Torch", "Cardboard", "Coin", "Tape"}) EXPECT_TRUE(PoolManager::HasPool(name)) << name;
    EXPECT_FALSE(Copies("Coin").empty());
}

}  // namespace
}  // namespace Kelvane::Testing
