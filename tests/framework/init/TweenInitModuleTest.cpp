/*
 * Checks that the tween module, given its JSON settings, installs the tween engine and the custom
 * easing functions. Run parses a one-module list, initializes an Initializer and then runs the
 * list against it. The results are read from the static state of Tween and Ease, which the fixture
 * unloads before and after each test.
 */
#include <gtest/gtest.h>

#include "InitFixture.h"
#include "engine/core/GameObject.h"
#include "framework/init/ModuleRegistry.h"
#include "framework/init/ProjectInitSettings.h"
#include "framework/tween/CustomEasingFunction.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenInitModule.h"

namespace Kelvane {
namespace {

using Engine::LogLevel;

class TweenInitModuleTest : public Testing::InitTest {
protected:
    // The statics are unloaded first, so an engine or easing left by an earlier test cannot
    // satisfy an assertion here.
    void SetUp() override {
        InitTest::SetUp();
        Tween::UnloadStatic();
        Ease::UnloadStatic();
        TweenInitModule::Register();
    }
    void TearDown() override {
        Tween::UnloadStatic();
        Ease::UnloadStatic();
        InitTest::TearDown();
    }

    // Runs a list holding only the tween module with these settings.
    void Run(const std::string& settings) {
        // The settings text is pasted in unquoted, so it has to be a complete JSON value; "{}"
        // leaves every field at its default.
        std::optional<ProjectInitSettings> list =
            ProjectInitSettings::FromText(R"([{"module":"Tween","settings":)" + settings + "}]", "modules.json");
        ASSERT_TRUE(list);
        initializer = &MakeInitializer();
        initializer->Init();
        list->Init(*initializer);
    }

    // Null until Run has parsed the list; it points to the object that MakeInitializer returned by
    // reference.
    Initializer* initializer = nullptr;
};

TEST_F(TweenInitModuleTest, IsRegisteredAsACoreModule) {
    const ModuleRegistry::Registration* registration = ModuleRegistry::Find("Tween");
    ASSERT_NE(registration, nullptr);
    EXPECT_TRUE(registration->attribute.core);
    EXPECT_EQ(registration->attribute.order, 800);
}

// The three groups are indexed as update, fixed update and late update. The size is asserted
// before indexing, since a shorter container would be read out of range.
TEST_F(TweenInitModuleTest, PutsTheTweenEngineOnTheInitializerObjectWithTheDefaultCounts) {
    Run("{}");
    ASSERT_NE(Tween::Instance(), nullptr);
    EXPECT_EQ(&Tween::Instance()->GetGameObject(), &initializer->GetGameObject());
    ASSERT_EQ(Tween::Tweens().size(), 3u);
    EXPECT_EQ(Tween::Tweens()[0].Capacity(), 300);
    EXPECT_EQ(Tween::Tweens()[1].Capacity(), 30);
    EXPECT_EQ(Tween::Tweens()[2].Capacity(), 0);
}

// Two keys with slope 1 make a straight line, so 0.3 maps to 0.3. The default curve would give
// 3*0.09 - 2*0.027 = 0.216, so a lookup that fell back to it would fail the check.
TEST_F(TweenInitModuleTest, AuthoredCountsAndEasingsAreInstalled) {
    Run(R"({"tweensUpdateCount":12,"tweensFixedUpdateCount":3,"tweensLateUpdateCount":5,
            "customEasingFunctions":[{"name":"linear","easingCurve":[
              {"time":0,"value":0,"inTangent":1,"outTangent":1},
              {"time":1,"value":1,"inTangent":1,"outTangent":1}]}]})");
    EXPECT_EQ(Tween::Tweens()[0].Capacity(), 12);
    EXPECT_EQ(Tween::Tweens()[1].Capacity(), 3);
    EXPECT_EQ(Tween::Tweens()[2].Capacity(), 5);
    EXPECT_NEAR(Ease::GetCustomEasingFunction("linear").Interpolate(0.3f), 0.3f, 1e-5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Without such a name the default curve, 3p^2 - 2p^3, answers.
    EXPECT_NEAR(Ease::GetCustomEasingFunction("missing").Interpolate(0.3f), 0.216f, 1e-5f);
}

// The time is the string "0" instead of a number. The reported path starts at the module's index
// in the list and leads down to the key's field.
TEST_F(TweenInitModuleTest, AMalformedEasingKeyIsNamed) {
    EXPECT_FALSE(ProjectInitSettings::FromText(
        R"([{"module":"Tween","settings":{"customEasingFunctions":[{"name":"a","easingCurve":[{"time":"0"}]}]}}])",
        "modules.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field [0].settings.customEasingFunctions[0].easingCurve[0].time"));
}

}  // namespace
}  // namespace Kelvane
