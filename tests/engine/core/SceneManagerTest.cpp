/*
 * Follows scene loading through the player loop, from the request to the swapped scene. An
 * asynchronous load needs two frames: the first leaves it half done, the second destroys the old
 * objects, builds the new scene and signals completion. Objects moved to the persistent scene live
 * through the swap.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/PlayerLoop.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class SceneManagerTest : public Testing::EngineTest {};

TEST_F(SceneManagerTest, AsyncLoadReportsProgressThenReplacesTheScene) {
    int destroyed = 0;
    struct Counter : Component {
        int* n = nullptr;
        // Writes through n without a check, so n must be set before the object can be destroyed.
        void OnDestroy() override { ++*n; }
    };
    SceneManager::RegisterScene("Game", [](Scene&) { GameObject::Create("player"); });
    GameObject* old = GameObject::Create("old");
    old->AddComponent<Counter>()->n = &destroyed;
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* keeperChild = GameObject::Create("keeperChild", &keeper->GetTransform());
    SceneManager::DontDestroyOnLoad(keeperChild);  // moves the whole tree
    Handle<GameObject> keep(keeper);

    auto op = SceneManager::LoadSceneAsync("Game");
    ASSERT_TRUE(op);
    bool completed = false;
    // Subscribed before the first step, because completion is signalled inside a later one.
    op->completed.Subscribe([&] { completed = true; });
    EXPECT_FALSE(op->IsDone());
    PlayerLoop::Step(0.1f);
    EXPECT_FLOAT_EQ(op->Progress(), 0.5f);
    EXPECT_FALSE(op->IsDone());
    PlayerLoop::Step(0.1f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Game");
    EXPECT_NE(SceneManager::ActiveScene().Find("player"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene().Find("old"), nullptr);
    EXPECT_TRUE(keep);
    // Only the child was passed to DontDestroyOnLoad, yet its parent is in the persistent scene
    // too.
    EXPECT_EQ(keeper->GetScene(), &SceneManager::PersistentScene());
    // The level clock restarts with the new scene, although 0.2 s of frames have run.
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.0f, 1e-6f);
}

TEST_F(SceneManagerTest, UnknownScenesAreRefused) {
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

}  // namespace
}  // namespace Engine
