/*
 * Runs the currency module the way start-up does: a JSON list is parsed into settings, the
 * database file it names is read during that parse, and an Initializer then starts the modules in
 * list order. The fixture clears the static registry and initializer around each test and
 * registers the save and currency modules against a temporary directory. The failing cases check
 * that a bad database or a wrong order is refused while parsing, before anything starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/economy/CurrencyController.h"
#include "framework/economy/CurrencyInitModule.h"
#include "framework/init/Initializer.h"
#include "framework/init/ModuleRegistry.h"
#include "framework/init/ProjectInitSettings.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveInitModule.h"
#include "tests/framework/economy/CurrencyFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::LogLevel;

constexpr const char* SAVE_ENTRY = R"({"module": "Save Controller", "settings": {"autoSaveDelay": 0.0}})";

// The module as the start-up list names it, with database files in the test's directory.
class CurrencyInitModuleTest : public CurrencyTest {
protected:
    // The base set-up comes first because it loads a save, which is then dropped. The registry is
    // emptied before the two modules are registered, so no earlier registration under the same
    // names is left.
    void SetUp() override {
        CurrencyTest::SetUp();
        // The list's save module loads the save itself.
        SaveController::UnloadStatic();
        ModuleRegistry::UnloadStatic();
        Initializer::UnloadStatic();
        SaveInitModule::Register();
        CurrencyInitModule::Register(directory.Path());
    }
    void TearDown() override {
        ModuleRegistry::UnloadStatic();
        Initializer::UnloadStatic();
        CurrencyTest::TearDown();
    }

    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read straight after.
    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(directory.File(name)) << text;
    }
    static std::string CurrencyEntry(const std::string& settings) {
        return R"({"module": "Currencies", "settings": )" + settings + "}";
    }
    // Here "modules.json" is only the name that errors quote; the list comes from the text and no
    // such file is opened.
    static std::optional<ProjectInitSettings> LoadList(const std::string& first, const std::string& second) {
        return ProjectInitSettings::FromText("[" + first + ", " + second + "]", "modules.json");
    }
};

TEST_F(CurrencyInitModuleTest, TheModuleStartsTheControllerWithItsDatabase) {
    WriteFile("coins.json", R"({"currencies": [{"currencyType": "Coins", "defaultAmount": 75}]})");
    std::optional<ProjectInitSettings> settings =
        LoadList(SAVE_ENTRY, CurrencyEntry(R"({"currenciesDatabase": "coins.json"})"));
    ASSERT_TRUE(settings);
    const CurrencyInitModule* module = settings->GetModule<CurrencyInitModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->ModuleName(), "Currencies");
    ASSERT_EQ(module->Database().Currencies().size(), 1u);
    // Parsing has already read the database, yet the controller holds nothing until InitModules
    // runs.
    EXPECT_TRUE(CurrencyController::Currencies().empty());

    Initializer& initializer = *Engine::GameObject::Create("Start-up")->AddComponent<Initializer>();
    // The move hands the parsed list to the initializer, so the checks made through `settings`
    // come before it.
    initializer.initSettings = std::move(*settings);
    initializer.Init();
    initializer.InitModules();
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 75);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(CurrencyInitModuleTest, ABadDatabaseStopsTheListWithOneErrorNamingBothFiles) {
    WriteFile("bad.json", R"({"currencies": [{"currencyType": "Coins", "defaultAmount": "ten"}]})");
    // The index is 1 because the currency entry follows the save entry in the list.
    const std::string field = "[Initializer]: modules.json: field [1].settings.currenciesDatabase: ";
    struct Case {
        std::string settings;
        std::string error;
    };
    const Case cases[] = {
        {R"({"currenciesDatabase": "bad.json"})",
         field + directory.File("bad.json") + ": field currencies[0].defaultAmount: expected an integer"},
        {R"({"currenciesDatabase": "missing.json"})",
         field + directory.File("missing.json") + ": the file cannot be read"},
        {R"({"currenciesDatabase": ""})", field + "expected the database's file name"},
        {"{}", field + "expected the database's file name"},
        {R"({"currenciesDatabase": 3})", field + "expected a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // The log is emptied for each case, so the count of one below covers this load alone.
        log.Clear();
        EXPECT_FALSE(LoadList(SAVE_ENTRY, CurrencyEntry(c.settings)));
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        for (const Engine::LogEntry& entry : log.Entries()) {
            if (entry.level == LogLevel::Error) {
                EXPECT_EQ(entry.message, c.error);
            }
        }
    }
}

TEST_F(CurrencyInitModuleTest, TheSaveModuleMustComeFirst) {
    WriteFile("coins.json", R"({"currencies": [{"currencyType": "Coins"}]})");
    // The database file is valid here, which leaves the order of the two entries as the only
    // reason to refuse the list.
    EXPECT_FALSE(LoadList(CurrencyEntry(R"({"currenciesDatabase": "coins.json"})"), SAVE_ENTRY));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Currencies\" needs \"Save Controller\" earlier in the list"));
}

}  // namespace
}  // namespace Kelvane::Testing
