/*
 * Tests a pool of reusable object copies over its whole life: registering a unique name with
 * PoolManager, handing copies out, taking them back, clearing and leaving the registry. A copy
 * counts as free while it is inactive, so the tests return copies with SetActive(false) and then
 * check which one the next request gives. PoolManager is shared state that holds plain pointers to
 * the pools, so a pool must unregister before it dies. Error counts matter as much as results,
 * because some situations must be logged and others must stay silent.
 */
#include <gtest/gtest.h>

#include "framework/pool/Pool.h"
#include "tests/framework/pool/PoolFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::LogLevel;

const char* const kDestroyedExternally =
    "[Pool]: A pooled object (Coin) was destroyed externally. This may indicate that an object was not properly "
    "returned to the pool, or its parent object was destroyed. Please review your object management logic to prevent "
    "unintended object destruction.";

using PoolTest = PoolFixture;

TEST_F(PoolTest, ConstructorsRegisterUnderTheTemplateNameByDefault) {
    Engine::Transform* container = NewContainer("Coins");
    Pool byTemplate(coin);
    Pool named(coin, "Bonus");
    Pool withContainer(bare, container);
    Pool namedWithContainer(gem, "Jewels", container);

    EXPECT_EQ(byTemplate.Name(), "Coin");
    EXPECT_EQ(withContainer.Name(), "Bare");
    EXPECT_EQ(withContainer.ObjectsContainer(), container);
    EXPECT_EQ(namedWithContainer.ObjectsContainer(), container);
    EXPECT_EQ(byTemplate.ObjectsContainer(), nullptr);
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), &byTemplate);
    EXPECT_EQ(PoolManager::GetPoolByName("Bonus"), &named);
    EXPECT_EQ(PoolManager::GetPoolByName("Bare"), &withContainer);
    EXPECT_EQ(PoolManager::GetPoolByName("Jewels"), &namedWithContainer);
    EXPECT_FALSE(byTemplate.CapSize());
    EXPECT_EQ(byTemplate.MaxSize(), 10);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolTest, HandsOutFreeCopiesBeforeBuildingNewOnes) {
    Engine::Transform* container = NewContainer("Coins");
    Pool pool(coin, container);

    GameObject* first = pool.GetPooledObject();
    GameObject* second = pool.GetPooledObject();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // A copy's name is the pool name, then " e" and its index in the list of copies, starting at
    // 0.
    EXPECT_EQ(first->Name(), "Coin e0");
    EXPECT_EQ(second->Name(), "Coin e1");
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent(), container);
    EXPECT_EQ(first->GetTransform().ChildCount(), 1);  // built from the template, not copied

    // Deactivating a copy is what returns it.
    first->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(pool.PooledObjects().size(), 2u);
    // Three requests woke only two objects, which shows that the third reused a copy instead of
    // building one.
    EXPECT_EQ(Marker::Counts().awake, 2);

    // The first free copy in creation order is the one handed out.
    second->SetActive(false);
    // The copies are freed in reverse order, so getting the first one back shows that the order of
    // return plays no part.
    first->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), first);
}

TEST_F(PoolTest, CappedPoolGivesNothingWhenExhaustedAndTheSameCopyOnceOneIsFree) {
    Pool pool(coin);
    pool.SetCapSize(true);
    pool.SetMaxSize(2);
    GameObject* first = pool.GetPooledObject();
    GameObject* second = pool.GetPooledObject();
    ASSERT_NE(second, nullptr);

    // Running out under a cap is a normal result: the caller gets null, no copy is added and no
    // error is logged, so callers of a capped pool must check for null.
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(pool.PooledObjects().size(), 2u);

    second->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), second);
    EXPECT_NE(first, second);
    EXPECT_EQ(Errors(), 0);
}

// The argument is a target total, not a number to add: 3 and then 5 leaves five copies rather than
// eight, and a later 4 changes nothing.
TEST_F(PoolTest, CreatePoolObjectsTopsUpWithInactiveCopies) {
    Pool pool(coin);
    pool.CreatePoolObjects(3);
    pool.CreatePoolObjects(5);
    ASSERT_EQ(pool.PooledObjects().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        GameObject* copy = pool.PooledObjects()[static_cast<size_t>(i)].Get();
        EXPECT_EQ(copy->Name(), "Coin e" + std::to_string(i));
        EXPECT_FALSE(copy->ActiveSelf());
    }
    pool.CreatePoolObjects(4);
    EXPECT_EQ(pool.PooledObjects().size(), 5u);

    // A copy made inactive at creation is free for the next request.
    EXPECT_EQ(pool.GetPooledObject(), pool.PooledObjects()[0].Get());
}

TEST_F(PoolTest, CopyDestroyedFromOutsideIsReportedOnEveryRequestAndSkipped) {
    Pool pool(coin);
    GameObject* lost = pool.GetPooledObject();
    GameObject* kept = pool.GetPooledObject();
    kept->SetActive(false);
    Engine::Object::DestroyImmediate(lost);

    // The lost copy still occupies entry 0 as an empty handle. The search logs one error there,
    // moves on and finds the free copy in entry 1.
    EXPECT_EQ(pool.GetPooledObject(), kept);
    EXPECT_TRUE(log.Contains(LogLevel::Error, kDestroyedExternally));
    EXPECT_EQ(Errors(), 1);

    // Entry 0 is reported again and entry 1 is now in use, so a new copy is built at index 2. That
    // makes three entries and two errors in total.
    GameObject* fresh = pool.GetPooledObject();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Name(), "Coin e2");  // the lost entry still counts
    EXPECT_EQ(pool.PooledObjects().size(), 3u);
    EXPECT_EQ(Errors(), 2);
}

TEST_F(PoolTest, CopyQueuedForDestructionIsNotHandedOut) {
    Pool pool(coin);
    pool.CreatePoolObjects(1);
    GameObject* doomed = pool.PooledObjects()[0].Get();
    Engine::Object::Destroy(doomed);

    // The doomed object still exists until the frame ends, yet the pool must already treat it as
    // lost, or the caller would receive an object about to vanish.
    GameObject* copy = pool.GetPooledObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, doomed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, kDestroyedExternally));
    EndFrame();
    EXPECT_EQ(pool.PooledObjects()[0].Get(), nullptr);
    EXPECT_EQ(pool.PooledObjects()[1].Get(), copy);
}

TEST_F(PoolTest, ReturnEverythingMovesCopiesBackAndDeactivatesThem) {
    Engine::Transform* container = NewContainer("Coins");
    Engine::Transform* elsewhere = NewContainer("Elsewhere");
    Pool pool(coin, container);
    GameObject* a = pool.GetPooledObject();
    GameObject* b = pool.GetPooledObject();
    GameObject* lost = pool.GetPooledObject();
    a->GetTransform().SetParent(elsewhere);
    b->GetTransform().SetParent(elsewhere);
    Engine::Object::DestroyImmediate(lost);

    // With false, copies are only deactivated and stay under their current parent. The destroyed
    // copy is skipped without an error, unlike in GetPooledObject.
    pool.ReturnToPoolEverything(false);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->GetTransform().Parent(), elsewhere);

    // Only one copy is reactivated, so the next call meets an active and an inactive one and must
    // move both back to the container.
    a->SetActive(true);
    pool.ReturnToPoolEverything(true);
    for (GameObject* copy : {a, b}) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->GetTransform().Parent(), container);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PoolTest, ReturnEverythingWithoutContainerUsesTheDefaultContainerElseTheSceneRoot) {
    Engine::Transform* holder = NewContainer("Holder");
    Pool pool(coin);
    GameObject* copy = pool.GetPooledObject();
    // Moving the copy away first makes the later null parent a real change rather than the state
    // it started in.
    copy->GetTransform().SetParent(holder);

    pool.ReturnToPoolEverything(true);
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    EXPECT_EQ(Engine::SceneManager::ActiveScene().Find("Coin e0"), copy);

    Engine::Transform* defaultContainer = NewContainer("Pooled");
    PoolManager::SetDefaultContainer(defaultContainer);
    pool.ReturnToPoolEverything(true);
    EXPECT_EQ(copy->GetTransform().Parent(), defaultContainer);

    // A default container that was destroyed counts as none.
    copy->GetTransform().SetParent(holder);
    Engine::Object::DestroyImmediate(&defaultContainer->GetGameObject());
    pool.ReturnToPoolEverything(true);
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
}

TEST_F(PoolTest, ClearDestroysTheCopiesAndKeepsThePoolRegistered) {
    Pool pool(coin);
    // Handles are kept instead of raw pointers so that the copies can still be tested after they
    // are destroyed.
    Engine::Handle<GameObject> active = pool.GetPooledObject();
    // The active copy already counts as one of the three, so two inactive ones are added and entry
    // 2 is inactive.
    pool.CreatePoolObjects(3);
    Engine::Handle<GameObject> inactive = pool.PooledObjects()[2];

    pool.Clear();
    // The list is emptied at once, while the copies themselves go only at the end of the frame.
    EXPECT_TRUE(pool.PooledObjects().empty());
    EndFrame();
    EXPECT_FALSE(active);
    EXPECT_FALSE(inactive);
    EXPECT_TRUE(pool.Inited());
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), &pool);

    GameObject* next = pool.GetPooledObject();
    ASSERT_NE(next, nullptr);
    // Numbering restarts at 0 because it follows the size of the emptied list.
    EXPECT_EQ(next->Name(), "Coin e0");
    EXPECT_EQ(Errors(), 0);
}

// One way for initialisation to fail, with the exact message expected. The label names the
// generated test and is printed when the message check fails.
struct InitFailureCase {
    const char* label;
    bool validTemplate;
    const char* name;
    const char* error;
};

class PoolInitFailureTest : public PoolFixture, public ::testing::WithParamInterface<InitFailureCase> {};

TEST_P(PoolInitFailureTest, LogsLeavesThePoolUnregisteredAndRetriesOnUse) {
    const InitFailureCase& c = GetParam();
    // Holds the name "Coin" in every case, which causes the clash in one of them and shows in all
    // of them that a failed pool does not displace a registered one.
    Pool original(coin);
    log.Clear();

    Pool pool(c.validTemplate ? coin : Engine::Template(), c.name);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.label;
    EXPECT_EQ(Errors(), 1);
    EXPECT_FALSE(pool.Inited());
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), &original);

    // Every use retries the validation and fails the same way, building nothing.
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(pool.AddObjectToPool(false), nullptr);
    pool.CreatePoolObjects(2);
    // One error came from the constructor and one from each of the three calls.
    // CreatePoolObjects(2) adds a single error, not one per requested copy.
    EXPECT_EQ(Errors(), 4);
    EXPECT_TRUE(pool.PooledObjects().empty());

    // Return and clear leave an uninitialised pool alone: they do not even validate it.
    pool.ReturnToPoolEverything(true);
    pool.Clear();
    EXPECT_EQ(Errors(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolInitFailureTest,
    ::testing::Values(
        InitFailureCase{"empty name", true, "",
                        "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the "
                        "'name' field is not empty before proceeding."},
        InitFailureCase{"name taken", true, "Coin",
                        "[Pool]: Pool initialization failed. A pool with the name 'Coin' already exists in the "
                        "PoolManager. Please use a unique name for each pool to avoid conflicts."},
        InitFailureCase{"no template", false, "Ghost",
                        "[Pool] Pool initialization failed. There's no attached protoform at pool: Ghost."}),
    [](const ::testing::TestParamInfo<InitFailureCase>& info) {
        std::string label = info.param.label;
        // GoogleTest does not accept spaces in parameter names, so "name taken" becomes
        // "nametaken".
        std::erase(label, ' ');
        return label;
    });

TEST_F(PoolTest, PoolThatFailedInitRegistersOnFirstUseOnceItsNameIsFree) {
    auto first = std::make_unique<Pool>(coin);
    Pool second(gem, "Coin");
    ASSERT_FALSE(second.Inited());

    // This frees the name while the unique_ptr still owns the pool object, so the second pool can
    // register on its next use.
    PoolManager::DestroyPool(first.get());
    GameObject* copy = second.GetPooledObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(second.Inited());
    // The second pool was built from gem, so this component shows that its own template was used
    // and not that of the pool which held the name before.
    EXPECT_NE(copy->GetComponent<OtherMarker>(), nullptr);
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), &second);
}

TEST_F(PoolTest, AuthoredPoolIsFilledInThenInitialised) {
    Engine::Transform* container = NewContainer("Coins");
    Pool pool;
    EXPECT_FALSE(pool.Inited());
    pool.SetProtoform(coin);
    pool.SetName("Authored");
    pool.SetObjectsContainer(container);
    EXPECT_FALSE(PoolManager::HasPool("Authored"));

    pool.Init();
    EXPECT_EQ(PoolManager::GetPoolByName("Authored"), &pool);
    GameObject* copy = pool.GetPooledObject();
    ASSERT_NE(copy, nullptr);
    // The template is coin, yet the copy is called "Authored e0": copies take the pool's name, not
    // the template's.
    EXPECT_EQ(copy->Name(), "Authored e0");
    EXPECT_EQ(copy->GetTransform().Parent(), container);
}

TEST_F(PoolTest, APoolThatGoesAwayLeavesTheRegistry) {
    {
        // The inner scope ends the pool's life at its closing brace, and its destructor must take
        // the pointer out of the registry.
        Pool pool(coin);
        ASSERT_TRUE(PoolManager::HasPool("Coin"));
    }
    EXPECT_FALSE(PoolManager::HasPool("Coin"));
    PoolManager::ReturnToPool();  // must not reach the pool that is gone
    Pool again(coin);
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), &again);
}

}  // namespace
}  // namespace Kelvane::Testing
