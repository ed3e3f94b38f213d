/*
 * Loads the game scene through the scene manager with the small content that SceneTest builds, and
 * checks what stands in it. Load() registers the content, loads the scene and runs one frame; the
 * tests then look at the controllers and their references, the camera's pose, the level laid out
 * after the play button, and a load without templates. Expected positions come from the fixture's
 * own constants and camera settings, so the data and the checks change together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/records/GameContent.h"
#include "content/scenes/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/economy/SkinController.h"
#include "framework/economy/SkinStoreController.h"
#include "framework/pool/IPool.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIController.h"
#include "game/flow/CameraAspectSetuper.h"
#include "game/flow/CameraController.h"
#include "game/flow/FinishBehavior.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/screens/UIGame.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/SlotsController.h"
#include "tests/content/scenes/SceneFixture.h"

namespace Kelvane::Testing {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Collects the components of type T from the whole active scene by walking the tree under each
// root. The calls share one list, so the result covers all roots and its size shows duplicates as
// well as absence.
template <class T>
std::vector<T*> InScene() {
    std::vector<T*> found;
    const Engine::Scene& scene = Engine::SceneManager::ActiveScene();
    for (int i = 0; i < scene.RootCount(); ++i) scene.GetRoot(i)->GetComponentsInChildren(found, true);
    return found;
}

// Counts the copies in use of a pool, whose container object carries the pool's name. It gives -1
// when there is no container, so a missing pool can't pass for one with no active copies.
// ActiveSelf looks at the copy's own flag, whatever the state of its parents.
int ActiveCopies(std::string_view poolName) {
    const Engine::GameObject* container = Engine::SceneManager::ActiveScene().Find(poolName);
    if (!container) return -1;
    int active = 0;
    for (const auto& copy : container->Children()) active += copy->ActiveSelf() ? 1 : 0;
    return active;
}

class GameSceneTest : public SceneTest {
protected:
    // The content must be registered before the load, because the scene is built from it. The
    // single frame lets the new objects run once before a test looks at them.
    void Load() {
        GameScene::Register(content);
        ASSERT_TRUE(Engine::SceneManager::LoadScene(GameScene::NAME));
        Engine::PlayerLoop::Advance(FRAME, 1);
    }
};

TEST_F(GameSceneTest, LoadsOneOfEachControllerWithEveryAuthoredReferenceSet) {
    Load();
    const std::vector<GameController*> games = InScene<GameController>();
    const std::vector<LevelController*> levels = InScene<LevelController>();
    // Both sizes are asserted because the first elements are dereferenced right below.
    ASSERT_EQ(games.size(), 1u);
    ASSERT_EQ(levels.size(), 1u);
    const GameController& game = *games[0];
    const LevelController& level = *levels[0];
    EXPECT_EQ(&game.GetGameObject(), &level.GetGameObject());
    EXPECT_NE(game.GetComponent<SkinController>(), nullptr);
    EXPECT_NE(game.GetComponent<SkinStoreController>(), nullptr);

    EXPECT_EQ(game.levelDatabase, content->levels);
    // ASSERT guards the references that the next line follows; the others need only EXPECT, so one
    // run can report several missing ones.
    ASSERT_NE(game.finishConfetti.Get(), nullptr);
    EXPECT_NE(game.finishConfetti.Get()->GetComponent<Engine::ParticleSystem>(), nullptr);
    EXPECT_NE(game.uiController.Get(), nullptr);
    EXPECT_NE(level.slotsController.Get(), nullptr);
    ASSERT_NE(level.rover.Get(), nullptr);
    EXPECT_NE(level.rover.Get()->gameUI.Get(), nullptr);
    ASSERT_NE(level.finishTransform.Get(), nullptr);
    EXPECT_NE(level.finishTransform.Get()->GetComponent<FinishBehavior>(), nullptr);

    for (const std::string_view pool : GameScene::POOLS) EXPECT_TRUE(PoolManager::HasPool(pool)) << pool;
    const Engine::Camera* camera = CameraController::MainCamera();
    ASSERT_NE(camera, nullptr);
    // The controller and the engine must agree on the main camera.
    EXPECT_EQ(Engine::Camera::Main(), camera);
    EXPECT_NE(camera->GetComponent<Wainshop::CameraAspectSetuper>(), nullptr);
    EXPECT_NE(Engine::Light::Main(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(GameSceneTest, CameraWaitsAtTheStartPoseOfTheScreen) {
    Load();
    const Engine::Transform& eye = CameraController::MainCamera()->GetTransform();
    // The fixture has a single entry, made for 540 / 960 = 0.5625, the same shape as the display
    // it sets.
    const Wainshop::AspectRatioSettings& start = content->cameraSettings[0];
    EXPECT_NEAR(glm::distance(eye.Position(), start.startPosition), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(eye.EulerAngles(), start.startRotation), 0.0f, 1e-3f);
}

TEST_F(GameSceneTest, PlayingLaysTheLevelOutInTheRoom) {
    Load();
    GameController::OnPlayButtonPressed();
    // One second is 60 steps of FRAME, which gives the level time to be laid out before the
    // checks.
    Engine::PlayerLoop::AdvanceSeconds(1.0f, FRAME);

    const Engine::GameObject* finish = LevelController::Finish();
    ASSERT_NE(finish, nullptr);
    EXPECT_NEAR(glm::distance(finish->GetTransform().Position(), FINISH), 0.0f, 1e-4f);
    const RoverBehavior* rover = LevelController::Rover();
    ASSERT_NE(rover, nullptr);
    EXPECT_NE(rover->Body(), nullptr);
    // The fixture's level has one strip with both startTape and endTape set, hence one cardboard
    // and two tapes.
    EXPECT_EQ(ActiveCopies("Cardboard"), 1);
    EXPECT_EQ(ActiveCopies("Tape"), 2);
    // One coin per two units along the 16 units of the strip.
    EXPECT_GE(ActiveCopies("Coin"), 7);
    const IPool* shelves = PoolManager::GetPoolByName("Prop_Shelf");
    ASSERT_NE(shelves, nullptr);
    const Engine::GameObject* shelf = Engine::SceneManager::ActiveScene().Find("Prop_Shelf e0");
    ASSERT_NE(shelf, nullptr);
    // Checked through the hierarchy, since an active copy under an inactive parent would not be in
    // use.
    EXPECT_TRUE(shelf->ActiveInHierarchy());
    EXPECT_NEAR(glm::distance(shelf->GetTransform().Position(), SHELF), 0.0f, 1e-4f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(GameSceneTest, WithoutTheContentTemplatesBuildsNothingAndSaysWhy) {
    // Has to come after SetUp(), which registers the templates and looks some up for the content,
    // and before the load. Load() still expects LoadScene to return true, so the missing templates
    // show as a scene without a GameController and a logged error, not as a failed load.
    Engine::Template::UnregisterAll();
    Load();
    EXPECT_TRUE(InScene<GameController>().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "content templates"));
}

}  // namespace
}  // namespace Kelvane::Testing
