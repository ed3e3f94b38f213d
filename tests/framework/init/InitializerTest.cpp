/*
 * Follows an Initializer from creation through Init to InitModules. Creating one registers
 * nothing; Init makes it the shared instance and keeps its object across scene loads, and
 * InitModules starts the modules from its settings. Scenes are registered with empty builders
 * because only the switch between them matters.
 */
#include <gtest/gtest.h>

#include "InitFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "framework/init/Initializer.h"

namespace Kelvane {
namespace {

using Testing::RecordingModule;

class InitializerTest : public Testing::InitTest {};

TEST_F(InitializerTest, NothingIsRegisteredBeforeInit) {
    MakeInitializer();
    EXPECT_EQ(Initializer::Instance(), nullptr);
    EXPECT_EQ(Initializer::HostObject(), nullptr);
    EXPECT_EQ(Initializer::HostNode(), nullptr);
    EXPECT_EQ(Initializer::InitSettings(), nullptr);
}

TEST_F(InitializerTest, InitRegistersItAndKeepsItsObjectAcrossSceneLoads) {
    Engine::SceneManager::RegisterScene("Game", [](Engine::Scene&) {});
    Initializer& initializer = MakeInitializer();
    initializer.Init();
    EXPECT_EQ(Initializer::Instance(), &initializer);
    EXPECT_EQ(Initializer::HostObject(), &initializer.GetGameObject());
    EXPECT_EQ(Initializer::HostNode(), &initializer.GetTransform());
    EXPECT_EQ(Initializer::InitSettings(), &initializer.initSettings);

    ASSERT_TRUE(Engine::SceneManager::LoadScene("Game"));
    EXPECT_EQ(Initializer::Instance(), &initializer);
    // The object is looked up in the persistent scene, which is what lets it outlast the load.
    EXPECT_EQ(Engine::SceneManager::PersistentScene().Find("Initializer"), &initializer.GetGameObject());
}

TEST_F(InitializerTest, ASecondInitializerLeavesTheFirstInCharge) {
    Engine::SceneManager::RegisterScene("Loading", [](Engine::Scene&) {});
    Initializer& first = MakeInitializer("First");
    first.Init();
    // Calling Init again on the registered instance must leave it in charge.
    first.Init();
    Initializer& second = MakeInitializer("Second");
    second.Init();
    EXPECT_EQ(Initializer::Instance(), &first);
    // The losing initializer is not moved to the persistent scene, so it does not outlast the next
    // load, and the load must not disturb the first one's registration.
    EXPECT_EQ(Engine::SceneManager::PersistentScene().Find("Second"), nullptr);

    ASSERT_TRUE(Engine::SceneManager::LoadScene("Loading"));
    EXPECT_EQ(Initializer::Instance(), &first);
}

TEST_F(InitializerTest, InitModulesRunsTheSettingsModulesInOrder) {
    Initializer& initializer = MakeInitializer();
    std::optional<ProjectInitSettings> settings =
        ProjectInitSettings::FromText(R"([{"module":"Other"},null,{"module":"Fake Save"}])", "modules.json");
    ASSERT_TRUE(settings);
    // The settings are assigned before InitModules, which reads the list from this field. The null
    // slot between the two modules is passed over.
    initializer.initSettings = std::move(*settings);
    initializer.Init();
    initializer.InitModules();
    EXPECT_EQ(RecordingModule::Journal(), (std::vector<std::string>{"Other", "Fake Save"}));
}

}  // namespace
}  // namespace Kelvane
