/*
 * Checks how the screen settings module turns its fields into a sleep timeout and a target frame
 * rate. A test either fills in a ScreenSettings by hand and calls CreateComponent, or parses a
 * JSON module list and runs it with Init. Both ways end in ScreenConfig, whose process-wide state
 * is what the assertions read, so the fixture resets it around every test.
 */
#include <gtest/gtest.h>

#include "InitFixture.h"
#include "engine/core/ScreenConfig.h"
#include "framework/init/ModuleRegistry.h"
#include "framework/init/ProjectInitSettings.h"
#include "framework/init/ScreenSettings.h"

namespace Kelvane {
namespace {

using Engine::ScreenConfig;
using Rate = ScreenSettings::AllowedFrameRates;

class ScreenSettingsTest : public Testing::InitTest {
protected:
    // Registering the module here lets the tests find "Screen Settings" by name, both in the
    // registry and in the parsed lists.
    void SetUp() override {
        InitTest::SetUp();
        ScreenConfig::Reset();
        ScreenSettings::Register();
    }
    // Resetting again keeps a refresh rate or target set by one test from reaching tests of other
    // suites in the same process.
    void TearDown() override {
        ScreenConfig::Reset();
        InitTest::TearDown();
    }
};

TEST_F(ScreenSettingsTest, IsRegisteredAsAnOptionalModule) {
    const ModuleRegistry::Registration* registration = ModuleRegistry::Find("Screen Settings");
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration->attribute.path, "Screen Settings");
    EXPECT_FALSE(registration->attribute.core);
    EXPECT_EQ(registration->attribute.order, 0);
}

// No field is set, so these are the values that an unconfigured module applies.
TEST_F(ScreenSettingsTest, DefaultsKeepTheDisplayAwakeAtSixtyFramesPerSecond) {
    ScreenSettings settings;
    settings.CreateComponent(MakeInitializer());
    EXPECT_EQ(ScreenConfig::SleepTimeout(), ScreenConfig::kNeverSleep);
    EXPECT_EQ(ScreenConfig::TargetFrameRate(), 60);
}

struct FrameRateCase {
    bool automatic;
    ScreenConfig::RefreshRate display;
    Rate defaultRate;
    int expected;
};

class ScreenSettingsFrameRateTest : public ScreenSettingsTest, public ::testing::WithParamInterface<FrameRateCase> {};

TEST_P(ScreenSettingsFrameRateTest, FollowsTheDisplayOnlyWhenAskedAndItsRatioIsKnown) {
    // The display rate must be in place before CreateComponent, which works out the target during
    // that call.
    ScreenConfig::SetCurrentRefreshRate(GetParam().display);
    ScreenSettings settings;
    settings.setFrameRateAutomatically = GetParam().automatic;
    settings.defaultFrameRate = GetParam().defaultRate;
    settings.CreateComponent(MakeInitializer());
    EXPECT_EQ(ScreenConfig::TargetFrameRate(), GetParam().expected);
}

// The display rate is a numerator and a denominator, divided and cut to a whole number:
// 120000/1001 is about 119.88 and gives 119. A zero in either part means the rate is unknown, so
// the default rate answers, as it does when the automatic flag is off.
INSTANTIATE_TEST_SUITE_P(Displays, ScreenSettingsFrameRateTest,
                         ::testing::Values(FrameRateCase{true, {120, 1}, Rate::Rate60, 120},
                                           FrameRateCase{true, {60, 0}, Rate::Rate60, 60},
                                           FrameRateCase{true, {0, 1}, Rate::Rate90, 90},
                                           FrameRateCase{true, {0, 0}, Rate::Rate30, 30},
                                           FrameRateCase{true, {120000, 1001}, Rate::Rate60, 119},
                                           FrameRateCase{false, {120, 1}, Rate::Rate90, 90}));

// The display's 90 wins over the authored default of 30 because the automatic flag is true. The
// battery-save rate is parsed but leaves the target alone here.
TEST_F(ScreenSettingsTest, AuthoredSettingsReachTheDisplay) {
    ScreenConfig::SetCurrentRefreshRate({90, 1});
    std::optional<ProjectInitSettings> list = ProjectInitSettings::FromText(
        R"([{"module":"Screen Settings","settings":{"setFrameRateAutomatically":true,"defaultFrameRate":30,
             "batterySaveFrameRate":60,"sleepTimeout":45}}])",
        "modules.json");
    ASSERT_TRUE(list);
    const ScreenSettings& module = *list->GetModule<ScreenSettings>();
    EXPECT_EQ(module.batterySaveFrameRate, Rate::Rate60);
    list->Init(MakeInitializer());
    EXPECT_EQ(ScreenConfig::SleepTimeout(), 45);
    EXPECT_EQ(ScreenConfig::TargetFrameRate(), 90);
}

// One bad value yields no list at all; 75 is not rounded to a neighbouring rate.
TEST_F(ScreenSettingsTest, AFrameRateOutsideTheAllowedOnesIsRejected) {
    EXPECT_FALSE(ProjectInitSettings::FromText(R"([{"module":"Screen Settings","settings":{"defaultFrameRate":75}}])",
                                               "modules.json"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "defaultFrameRate: expected one of 30, 60, 90, 120"));
}

}  // namespace
}  // namespace Kelvane
