/*
 * Checks that a scene component handed a list of pools registers them in the shared PoolManager
 * when it is added, and that destroying its object removes the pools and their copies. Each test
 * moves filled-in pools into the component, then looks them up by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/pool/PoolSceneHolder.h"
#include "tests/framework/pool/PoolFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::LogLevel;

class PoolSceneHolderTest : public PoolFixture {
protected:
    // Uses the default constructor and setters, so the pool stays unregistered until the holder
    // takes it over.
    std::unique_ptr<Pool> Authored(const Engine::Template& protoform, const char* name,
                                   Engine::Transform* container = nullptr) {
        auto pool = std::make_unique<Pool>();
        pool->SetProtoform(protoform);
        pool->SetName(name);
        pool->SetObjectsContainer(container);
        return pool;
    }
};

TEST_F(PoolSceneHolderTest, RegistersItsPoolsWhenCreatedAndDestroysThemWithItsObject) {
    Engine::Transform* container = NewContainer("Coins");
    std::vector<std::unique_ptr<Pool>> pools;
    pools.push_back(Authored(coin, "Coin", container));
    pools.push_back(Authored(gem, "Gem"));
    EXPECT_FALSE(PoolManager::HasPool("Coin"));

    GameObject* scenePools = GameObject::Create("Pools");
    auto* holder = scenePools->AddComponent<PoolSceneHolder>(std::move(pools));
    ASSERT_TRUE(PoolManager::HasPool("Coin"));
    ASSERT_TRUE(PoolManager::HasPool("Gem"));
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), holder->Pools()[0].get());

    Engine::Handle<GameObject> copy = PoolManager::GetPoolByName("Coin")->GetPooledObject();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetTransform().Parent(), container);

    // Destroy only queues the object, so the frame has to end before the registry and the copy are
    // checked.
    Engine::Object::Destroy(scenePools);
    EndFrame();
    EXPECT_FALSE(PoolManager::HasPool("Coin"));
    EXPECT_FALSE(PoolManager::HasPool("Gem"));
    // A handle turns false once its object is gone, where a raw pointer would dangle.
    EXPECT_FALSE(copy);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolSceneHolderTest, AuthoredPoolWithATakenNameIsReportedAndTheOthersStillRegister) {
    Pool existing(coin);
    std::vector<std::unique_ptr<Pool>> pools;
    // The template is gem, so the clash with the existing pool is on the name alone.
    pools.push_back(Authored(gem, "Coin"));
    pools.push_back(Authored(gem, "Gem"));
    GameObject::Create("Pools")->AddComponent<PoolSceneHolder>(std::move(pools));

    EXPECT_TRUE(log.Contains(LogLevel::Error, "A pool with the name 'Coin' already exists in the PoolManager"));
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), &existing);
    EXPECT_TRUE(PoolManager::HasPool("Gem"));
}

}  // namespace
}  // namespace Kelvane::Testing
