/*
 * Covers how a JSON module list becomes settings: slots, field values, lookup by type, and the
 * error reported when something is wrong. Parsing returns an empty optional on failure, and most
 * failing cases come from one table run through a parameterised fixture. The modules are the
 * recording fakes from the shared fixture, so the tests can read parsed fields directly and see
 * the start order in the journal. Only the last test goes through files on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "InitFixture.h"
#include "framework/init/ProjectInitSettings.h"
#include "tests/support/TempDirectory.h"

namespace Kelvane {
namespace {

using Engine::LogLevel;
using Testing::RecordingModule;

class ProjectInitSettingsTest : public Testing::InitTest {};

// Both null and {} make an empty slot that keeps its place, so the five entries give five modules
// with null at 1 and 2. Init passes over these two and starts the others in list order. "Needs
// Save" is accepted because "Fake Save" stands before it, with empty slots in between.
TEST_F(ProjectInitSettingsTest, ReadsTheListInOrderKeepingEmptySlotsThatInitSkips) {
    std::optional<ProjectInitSettings> settings = ProjectInitSettings::FromText(
        R"([{"module":"Fake Save","settings":{"label":"first"}}, null, {},
            {"module":"Needs Save"}, {"module":"Other","settings":{"label":"last"}}])",
        "modules.json");
    ASSERT_TRUE(settings);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    ASSERT_EQ(settings->Modules().size(), 5u);
    EXPECT_EQ(settings->Modules()[1], nullptr);
    EXPECT_EQ(settings->Modules()[2], nullptr);

    Initializer& initializer = MakeInitializer();
    settings->Init(initializer);
    EXPECT_EQ(RecordingModule::Journal(), (std::vector<std::string>{"Fake Save:first", "Needs Save", "Other:last"}));
    // A cast to a reference throws on a wrong type, so a slot holding another kind of module fails
    // the test here.
    EXPECT_EQ(dynamic_cast<RecordingModule&>(*settings->Modules()[0]).startedBy, &initializer);
}

// The whole number 2 is accepted for a float field, and 60 is turned into the enum value Fast.
// Fields left out keep their defaults: the label stays empty, and the second item, {}, still adds
// an element, with an empty name.
TEST_F(ProjectInitSettingsTest, FillsEverySettingsFieldItIsGivenAndKeepsDefaultsForTheRest) {
    std::optional<ProjectInitSettings> settings = ProjectInitSettings::FromText(
        R"([{"module":"Other","settings":{"count":-4,"ratio":2,"enabled":true,"rate":60,
             "items":[{"name":"a"},{}]}}])",
        "modules.json");
    ASSERT_TRUE(settings);
    const auto& module = *settings->GetModule<RecordingModule>();
    EXPECT_EQ(module.label, "");
    EXPECT_EQ(module.count, -4);
    EXPECT_EQ(module.ratio, 2.0f);
    EXPECT_TRUE(module.enabled);
    EXPECT_EQ(module.rate, RecordingModule::Rate::Fast);
    ASSERT_EQ(module.items.size(), 2u);
    EXPECT_EQ(module.items[0].name, "a");
    EXPECT_EQ(module.items[1].name, "");
}

TEST_F(ProjectInitSettingsTest, GetModuleFindsTheFirstOfItsType) {
    std::optional<ProjectInitSettings> settings =
        ProjectInitSettings::FromText(R"([null,{"module":"Other"},{"module":"Fake Save"}])", "modules.json");
    ASSERT_TRUE(settings);
    // The null at index 0 is skipped, and both real modules have the same type, so the earlier
    // one, at index 1, is returned. An empty list gives null.
    EXPECT_EQ(settings->GetModule<RecordingModule>(), settings->Modules()[1].get());
    EXPECT_EQ(ProjectInitSettings().GetModule<RecordingModule>(), nullptr);
}

// `problem` is only the part after the file name; the common prefix is checked once in the test
// body.
struct MalformedCase {
    const char* text;
    const char* problem;  // expected in the one error line
};

// Inherits the fixture with its registered modules and captured log, and adds the table row as a
// parameter.
class ProjectInitSettingsMalformedTest : public ProjectInitSettingsTest,
                                         public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(ProjectInitSettingsMalformedTest, StopsWithOneErrorNamingTheFileAndTheField) {
    EXPECT_FALSE(ProjectInitSettings::FromText(GetParam().text, "content/modules.json"));
    // Counts entries of every level, so even a warning beside the error would fail. This also
    // shows that parsing stops at the first problem.
    ASSERT_EQ(log.Entries().size(), 1u);
    const Engine::LogEntry& error = log.Entries()[0];
    EXPECT_EQ(error.level, LogLevel::Error);
    // rfind with a start of 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(error.message.rfind("[Initializer]: content/modules.json: ", 0), 0u) << error.message;
    EXPECT_NE(error.message.find(GetParam().problem), std::string::npos) << error.message;
}

// Field paths count every slot, null ones included, so the bad module after a null is reported at
// [1]. The numeric rows sit just past what a type can hold: 3000000000 exceeds the 32-bit limit of
// 2147483647, and -1e39 is beyond a float's range of about 3.4e38. Misspelt names such as
// "setings" and "nme" must be refused, not ignored. The last two rows separate a dependency that
// is listed too late from one that is not listed; both give the same message.
INSTANTIATE_TEST_SUITE_P(
    Lists, ProjectInitSettingsMalformedTest,
    ::testing::Values(
        MalformedCase{R"([{"module":"Other"})", "not valid JSON"},
        MalformedCase{R"({"module":"Other"})", "expected an array of modules"},
        MalformedCase{"[5]", "field [0]: expected an object or null"},
        MalformedCase{R"([{"settings":{}}])", "field [0].module: missing"},
        MalformedCase{R"([{"module":3}])", "field [0].module: expected a string"},
        MalformedCase{R"([{"module":"Nope"}])", "field [0].module: no module is registered as \"Nope\""},
        MalformedCase{R"([{"module":"Other","setings":{}}])", "field [0].setings: unknown field"},
        MalformedCase{R"([{"module":"Other","settings":[]}])", "field [0].settings: expected an object"},
        MalformedCase{R"([null,{"module":"Other","settings":{"count":"3"}}])",
                      "field [1].settings.count: expected an integer"},
        MalformedCase{R"([{"module":"Other","settings":{"count":1.5}}])",
                      "field [0].settings.count: expected an integer"},
        MalformedCase{R"([{"module":"Other","settings":{"count":3000000000}}])",
                      "field [0].settings.count: expected a 32-bit integer"},
        MalformedCase{R"([{"module":"Other","settings":{"ratio":"x"}}])",
                      "field [0].settings.ratio: expected a number"},
        MalformedCase{R"([{"module":"Other","settings":{"ratio":-1e39}}])",
                      "field [0].settings.ratio: expected a number in the range of a float"},
        MalformedCase{R"([{"module":"Other","settings":{"enabled":1}}])",
                      "field [0].settings.enabled: expected true or false"},
        MalformedCase{R"([{"module":"Other","settings":{"label":2}}])", "field [0].settings.label: expected a string"},
        MalformedCase{R"([{"module":"Other","settings":{"colour":2}}])", "field [0].settings.colour: unknown field"},
        MalformedCase{R"([{"module":"Other","settings":{"rate":45}}])",
                      "field [0].settings.rate: expected one of 30, 60"},
        MalformedCase{R"([{"module":"Other","settings":{"items":{}}}])", "field [0].settings.items: expected an array"},
        MalformedCase{R"([{"module":"Other","settings":{"items":[3]}}])",
                      "field [0].settings.items[0]: expected an object"},
        MalformedCase{R"([{"module":"Other","settings":{"items":[{},{"name":1}]}}])",
                      "field [0].settings.items[1].name: expected a string"},
        MalformedCase{R"([{"module":"Other","settings":{"items":[{"nme":"x"}]}}])",
                      "field [0].settings.items[0].nme: unknown field"},
        MalformedCase{R"([{"module":"Needs Save"},{"module":"Fake Save"}])",
                      "field [0].module: \"Needs Save\" needs \"Fake Save\" earlier in the list"},
        MalformedCase{R"([{"module":"Other"},null,{"module":"Needs Save"}])",
                      "field [2].module: \"Needs Save\" needs \"Fake Save\" earlier in the list"}));

TEST_F(ProjectInitSettingsTest, LoadReadsTheFileAndNamesItInErrors) {
    Engine::Testing::TempDirectory directory;
    const std::string path = directory.File("modules.json");
    std::ofstream(path) << R"([{"module":"Other","settings":{"label":"from file"}}])";
    std::optional<ProjectInitSettings> settings = ProjectInitSettings::Load(path);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->GetModule<RecordingModule>()->label, "from file");

    // Opening the path again truncates the file, so the second load sees only this list. The
    // label's wrong type makes it fail, and the error must carry the full path that was passed to
    // Load.
    std::ofstream(path) << R"([{"module":"Other","settings":{"label":false}}])";
    EXPECT_FALSE(ProjectInitSettings::Load(path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, path + ": field [0].settings.label"));

    // Clearing the log drops the error of the previous load, so the message found below belongs to
    // the missing file.
    log.Clear();
    EXPECT_FALSE(ProjectInitSettings::Load(directory.File("missing.json")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, directory.File("missing.json") + ": the file cannot be read"));
}

}  // namespace
}  // namespace Kelvane
