/*
 * Checks the static registry that maps names to pools. A pool registers itself when it is
 * constructed, and a taken name leaves the newcomer uninitialized while the first holder stays.
 * DestroyPool removes one pool and its copies, ReturnToPool takes back the copies of all
 * registered pools, and UnloadStatic forgets the pools without touching their copies.
 */
#include <gtest/gtest.h>

#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/PoolMultiple.h"
#include "tests/framework/pool/PoolFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::LogLevel;

using PoolManagerTest = PoolFixture;

TEST_F(PoolManagerTest, SecondPoolOfTheSameNameIsRejected) {
    Pool first(coin, "Shared");
    Pool second(gem, "Shared");

    EXPECT_TRUE(log.Contains(LogLevel::Error, "A pool with the name 'Shared' already exists in the PoolManager"));
    EXPECT_EQ(PoolManager::GetPoolByName("Shared"), &first);
    EXPECT_FALSE(second.Inited());

    // Destroying the rejected one must not unregister the one that holds the name.
    PoolManager::DestroyPool(&second);
    EXPECT_EQ(PoolManager::GetPoolByName("Shared"), &first);
}

// HasPool and PoolExists are silent on an unknown name, while GetPoolByName logs an error. The
// error count is therefore checked before that call.
TEST_F(PoolManagerTest, LookUpOfAnUnknownNameLogsAndGivesNothing) {
    Pool pool(coin);
    EXPECT_TRUE(PoolManager::HasPool("Coin"));
    EXPECT_TRUE(PoolManager::PoolExists("Coin"));
    EXPECT_FALSE(PoolManager::HasPool("Torch"));
    EXPECT_FALSE(PoolManager::PoolExists("Torch"));
    EXPECT_EQ(Errors(), 0);

    EXPECT_EQ(PoolManager::GetPoolByName("Torch"), nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message, "[Pool] Not found pool with name: 'Torch'");
}

TEST_F(PoolManagerTest, RegisteringATakenNameDirectlyIsLogged) {
    Pool registered(coin, "Tape");
    Pool rejected(gem, "Tape");
    // The second constructor has already logged its own rejection, so the log is emptied to leave
    // only the message from AddPool.
    log.Clear();
    PoolManager::AddPool(&rejected);

    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "[Pool] Adding a new pool failed. Name \"Tape\" already exists.");
    EXPECT_EQ(PoolManager::GetPoolByName("Tape"), &registered);
}

// Each call logs its own message and returns, so a null argument does not stop the program.
TEST_F(PoolManagerTest, NullArgumentsLogTheirOwnErrors) {
    PoolManager::AddPool(nullptr);
    PoolManager::DestroyPool(nullptr);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message,
              "[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance is provided.");
    EXPECT_EQ(log.Entries()[1].message,
              "[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool instance is provided.");
}

TEST_F(PoolManagerTest, DestroyPoolDestroysTheCopiesAndFreesTheName) {
    auto pool = std::make_unique<Pool>(coin);
    Engine::Handle<GameObject> copy = pool->GetPooledObject();
    // The name is free as soon as this returns, but the copies last until the end-of-frame pass,
    // so the handle is tested only after EndFrame.
    PoolManager::DestroyPool(pool.get());
    EXPECT_FALSE(PoolManager::HasPool("Coin"));
    EndFrame();
    EXPECT_FALSE(copy);

    // The old Pool object is still alive here, so it was DestroyPool and not a destructor that
    // freed the name.
    Pool replacement(coin);
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), &replacement);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolManagerTest, ReturnToPoolTakesEverythingBackFromEveryPool) {
    Engine::Transform* coins = NewContainer("Coins");
    Engine::Transform* gems = NewContainer("Gems");
    Engine::Transform* level = NewContainer("Level");
    Pool coinPool(coin, coins);
    PoolMultiple gemPool({{gem, 1, false}}, "Gems", gems);
    GameObject* c = coinPool.GetPooledObject();
    GameObject* g = gemPool.GetPooledObject();
    // Moving both copies under another parent makes the return do two things: deactivate each copy
    // and put it back under its own pool's container.
    c->GetTransform().SetParent(level);
    g->GetTransform().SetParent(level);

    PoolManager::ReturnToPool();
    EXPECT_FALSE(c->ActiveSelf());
    EXPECT_FALSE(g->ActiveSelf());
    EXPECT_EQ(c->GetTransform().Parent(), coins);
    EXPECT_EQ(g->GetTransform().Parent(), gems);
}

// A copy's name is the pool name, a space, "e" and the unpadded index. A null container comes back
// as null in this test, where no default container was set.
TEST_F(PoolManagerTest, FormatNameAndContainer) {
    EXPECT_EQ(PoolManager::FormatName("Coin", 0), "Coin e0");
    EXPECT_EQ(PoolManager::FormatName("Road Block", 12), "Road Block e12");
    Engine::Transform* container = NewContainer("Coins");
    EXPECT_EQ(PoolManager::GetContainer(container), container);
    EXPECT_EQ(PoolManager::GetContainer(nullptr), nullptr);
}

TEST_F(PoolManagerTest, UnloadStaticForgetsThePoolsButLeavesTheirCopies) {
    Pool pool(coin);
    GameObject* copy = pool.GetPooledObject();
    PoolManager::SetDefaultContainer(NewContainer("Pooled"));

    PoolManager::UnloadStatic();
    EXPECT_FALSE(PoolManager::HasPool("Coin"));
    EXPECT_EQ(PoolManager::DefaultContainer(), nullptr);
    // With the registry empty this call has no pool to visit, so the copy that was handed out
    // stays active.
    PoolManager::ReturnToPool();
    EXPECT_TRUE(copy->ActiveSelf());

    // The name is free again.
    Pool next(gem, "Coin");
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), &next);
}

}  // namespace
}  // namespace Kelvane::Testing
