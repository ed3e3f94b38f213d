/*
 * Checks the pool that hands out a component of each copy instead of the copy itself. The pool
 * first confirms that the template carries the component, then tracks its copies through that
 * component, so losing the component counts as losing the copy. Deactivating a copy's object makes
 * it free for the next request.
 */
#include <gtest/gtest.h>

#include "framework/pool/PoolGeneric.h"
#include "tests/framework/pool/PoolFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::LogLevel;

using PoolGenericTest = PoolFixture;

TEST_F(PoolGenericTest, HandsOutTheComponentOfEachCopy) {
    Engine::Transform* container = NewContainer("Coins");
    PoolGeneric<Marker> pool(coin, container);
    EXPECT_EQ(pool.Name(), "Coin");
    EXPECT_EQ(pool.MaxSize(), 10);

    Marker* first = pool.GetPooledComponent();
    ASSERT_NE(first, nullptr);
    GameObject& object = first->GetGameObject();
    EXPECT_EQ(object.Name(), "Coin e0");
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(object.GetTransform().Parent(), container);

    // Both getters draw on the same copies: the first is still active, so this call makes number
    // 1, listed in order of creation.
    GameObject* second = pool.GetPooledObject();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "Coin e1");
    EXPECT_EQ(pool.PooledObjects()[1].Get(), second->GetComponent<Marker>());

    // Now the first copy is free and the second is not, so the pool reuses the first instead of
    // making a third.
    object.SetActive(false);
    EXPECT_EQ(pool.GetPooledComponent(), first);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolGenericTest, CheckingTheTemplateRunsNoCallbacksAndLeavesNothingBehind) {
    // Counted before the pool exists, so an object left in the scene by the template check would
    // show up as an extra root.
    const int roots = Engine::SceneManager::ActiveScene().RootCount();
    PoolGeneric<Marker> pool(coin);
    ASSERT_TRUE(pool.Inited());
    EXPECT_EQ(Marker::Counts().awake, 0);
    EXPECT_EQ(Marker::Counts().destroy, 0);
    EXPECT_EQ(Engine::SceneManager::ActiveScene().RootCount(), roots);
}

// The gem template carries only an OtherMarker. Construction logs one error and each of the two
// later requests logs another, which makes three.
TEST_F(PoolGenericTest, TemplateWithoutTheComponentFailsInit) {
    PoolGeneric<Marker> pool(gem, "Jewels");
    EXPECT_FALSE(pool.Inited());
    EXPECT_FALSE(PoolManager::HasPool("Jewels"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(
        log.Entries()[0].message,
        "[Pool] Pool initialization failed. There's no attached component (Marker) to protoform at pool: Jewels.");

    EXPECT_EQ(pool.GetPooledComponent(), nullptr);
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(Errors(), 3);
}

TEST_F(PoolGenericTest, CopyWhoseComponentWasDestroyedCountsAsDestroyed) {
    PoolGeneric<Marker> pool(coin);
    Marker* lost = pool.GetPooledComponent();
    GameObject& object = lost->GetGameObject();
    // Inactive and intact, this copy would be the next one handed out; with its component gone it
    // has to be passed over although its object still exists.
    object.SetActive(false);
    Engine::Object::DestroyImmediate(lost);

    Marker* next = pool.GetPooledComponent();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(&next->GetGameObject(), &object);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Pool]: A pooled object (Coin) was destroyed externally."));
}

TEST_F(PoolGenericTest, ClearDestroysTheCopiesNotJustTheComponents) {
    PoolGeneric<Marker> pool(coin);
    pool.CreatePoolObjects(2);
    // The handle is to the object, because destroying only the component would leave the object,
    // and so the handle, alive.
    Engine::Handle<GameObject> copy = &pool.PooledObjects()[0]->GetGameObject();
    pool.Clear();
    EndFrame();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(pool.PooledObjects().empty());
}

}  // namespace
}  // namespace Kelvane::Testing
