/*
 * Loads the project's real module list from the content directory and starts it, so a mistake in
 * the authored JSON or the database it names fails here. SetUp clears the static services and
 * registers the modules the list may name; the test then parses the file, hands the result to an
 * Initializer and checks what each service looks like afterwards. TearDown clears the same
 * services, as their static state would otherwise carry over into later tests.
 */
#include <gtest/gtest.h>

#include "InitFixture.h"
#include "engine/core/Paths.h"
#include "engine/core/ScreenConfig.h"
#include "framework/economy/CurrencyController.h"
#include "framework/economy/CurrencyInitModule.h"
#include "framework/init/ProjectInitSettings.h"
#include "framework/init/ScreenSettings.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveInitModule.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenInitModule.h"
#include "tests/support/TempDirectory.h"

namespace Kelvane {
namespace {

// The project's authored module list, with the modules of this build.
class ContentModulesTest : public Testing::InitTest {
protected:
    void SetUp() override {
        InitTest::SetUp();
        // Persistent data is pointed at the temporary directory before any module starts, which
        // keeps saves away from the user's real data folder.
        Engine::Paths::SetPersistentDataPath(directory.Path());
        SaveController::UnloadStatic();
        Tween::UnloadStatic();
        Ease::UnloadStatic();
        Engine::ScreenConfig::Reset();
        SaveInitModule::Register();
        TweenInitModule::Register();
        ScreenSettings::Register();
        CurrencyInitModule::Register(ROVER_CONTENT_DIR);
    }
    void TearDown() override {
        CurrencyController::UnloadStatic();
        SaveController::UnloadStatic();
        Tween::UnloadStatic();
        Ease::UnloadStatic();
        Engine::ScreenConfig::Reset();
        InitTest::TearDown();
    }

    Engine::Testing::TempDirectory directory;
};

TEST_F(ContentModulesTest, TheAuthoredListLoadsAndStartsEveryService) {
    // ROVER_CONTENT_DIR must be a string literal, as it is joined to the file name at compile
    // time.
    std::optional<ProjectInitSettings> settings = ProjectInitSettings::Load(ROVER_CONTENT_DIR "/modules.json");
    ASSERT_TRUE(settings);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    ASSERT_FALSE(settings->Modules().empty());
    EXPECT_EQ(settings->Modules()[0]->ModuleName(), "Save Controller");
    EXPECT_GT(settings->GetModule<SaveInitModule>()->autoSaveDelay, 0.0f);

    Initializer& initializer = MakeInitializer();
    initializer.initSettings = std::move(*settings);
    initializer.Init();
    initializer.InitModules();
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    EXPECT_FALSE(CurrencyController::Currencies().empty());
    ASSERT_NE(Tween::Instance(), nullptr);
    // The tween component lives on the initializer's own object, so it shares that object's
    // lifetime.
    EXPECT_EQ(&Tween::Instance()->GetGameObject(), Initializer::HostObject());
    EXPECT_EQ(Engine::ScreenConfig::TargetFrameRate(), 60);
    EXPECT_EQ(Engine::ScreenConfig::SleepTimeout(), Engine::ScreenConfig::kNeverSleep);
}

}  // namespace
}  // namespace Kelvane
