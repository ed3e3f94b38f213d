/*
 * Checks the helper functions that find, make and destroy pools from a template, and those that
 * set an object's transform. The pool helpers work through PoolManager's registry, so a pool made
 * by GetPool can be found there by the template's name. The transform setters return the object
 * they were given, which lets calls be nested.
 */
#include <gtest/gtest.h>

#include "framework/pool/Pool.h"
#include "framework/pool/PoolExtensions.h"
#include "framework/pool/PoolMultiple.h"
#include "tests/framework/pool/PoolFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

using PoolExtensionsTest = PoolFixture;

// The match is by name, so a PoolMultiple called "Gem" answers for the gem template. Nothing is
// called "Coin" yet, so the first request makes and registers a pool and the second returns that
// same one.
TEST_F(PoolExtensionsTest, GetPoolFindsThePoolNamedLikeTheTemplateOrMakesOne) {
    PoolMultiple gems({{gem, 1, false}}, "Gem");
    EXPECT_EQ(PoolExtensions::GetPool(gem), &gems);

    IPool* made = PoolExtensions::GetPool(coin);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Coin");
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), made);
    EXPECT_EQ(PoolExtensions::GetPool(coin), made);
    GameObject* copy = made->GetPooledObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolExtensionsTest, DestroyEndsThePoolAndIgnoresNull) {
    PoolExtensions::Destroy(nullptr);
    EXPECT_EQ(Errors(), 0);

    IPool* pool = PoolExtensions::GetPool(coin);
    // A handle turns false once its object is destroyed, so it can be tested after EndFrame, when
    // a raw pointer would dangle.
    Engine::Handle<GameObject> copy = pool->GetPooledObject();
    PoolExtensions::Destroy(pool);
    EndFrame();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(PoolManager::HasPool("Coin"));

    // Destroying the pool freed its name, so this call makes and registers a new pool.
    IPool* again = PoolExtensions::GetPool(coin);
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), again);
    // The destroyed pool is still a valid object for whoever kept it.
    EXPECT_EQ(pool->Name(), "Coin");
}

TEST_F(PoolExtensionsTest, SettersChainOnTheObjectTransform) {
    Engine::Transform* parent = NewContainer("Parent");
    parent->SetLocalPosition(Vector3(10, 0, 0));
    GameObject* object = GameObject::Create("Copy");

    // Nested calls run from the inside out: the parent is set first, then the local position,
    // angles and scale are applied relative to it.
    GameObject& result = PoolExtensions::SetScale(
        PoolExtensions::SetLocalEulerAngles(
            PoolExtensions::SetLocalPosition(PoolExtensions::SetParent(*object, parent), Vector3(1, 2, 3)),
            Vector3(0, 0, 90)),
        Vector3(2, 2, 2));
    EXPECT_EQ(&result, object);
    const Engine::Transform& t = object->GetTransform();
    EXPECT_EQ(t.Parent(), parent);
    // The parent at (10, 0, 0) has no rotation or scale of its own, so the world position is the
    // plain sum with (1, 2, 3).
    EXPECT_EQ(t.Position(), Vector3(11, 2, 3));
    EXPECT_NEAR(t.LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2));

    // These two setters work in world space, so the parent's offset and the earlier 90 degree turn
    // must not show in the result.
    PoolExtensions::SetRotation(PoolExtensions::SetPosition(*object, Vector3(0, 5, 0)), Engine::Quat::Identity());
    EXPECT_NEAR(glm::length(t.Position() - Vector3(0, 5, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(t.EulerAngles().z, 0.0f, 1e-3f);

    PoolExtensions::SetEulerAngles(*object, Vector3(0, 0, 45));
    EXPECT_NEAR(t.EulerAngles().z, 45.0f, 1e-3f);
    PoolExtensions::SetLocalRotation(*object, Engine::Quat::Euler(Vector3(0, 30, 0)));
    EXPECT_NEAR(t.LocalEulerAngles().y, 30.0f, 1e-3f);
    PoolExtensions::SetPositionAndRotation(*object, Vector3(4, 4, 4), Engine::Quat::Euler(Vector3(0, 0, 10)));
    EXPECT_NEAR(glm::length(t.Position() - Vector3(4, 4, 4)), 0.0f, 1e-5f);
    EXPECT_NEAR(t.EulerAngles().z, 10.0f, 1e-3f);

    // Passing false keeps the local values instead of the world ones. World (4, 4, 4) under a
    // parent at (10, 0, 0) is local (-6, 4, 4), which becomes the world position once the parent
    // is gone.
    PoolExtensions::SetParent(*object, nullptr, false);
    EXPECT_EQ(t.Parent(), nullptr);
    EXPECT_NEAR(glm::length(t.Position() - Vector3(-6, 4, 4)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace Kelvane::Testing
