/*
 * Registers a factory for the currency start-up module and carries the database from its file to
 * the controller. The factory creates the module, sets its content directory and runs Settings,
 * which loads the database into the module; CreateComponent later starts the controller with it.
 */
#include "framework/economy/CurrencyInitModule.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "framework/economy/CurrencyController.h"
#include "framework/init/ModuleRegistry.h"
#include "framework/save/SaveInitModule.h"

namespace Kelvane {

void CurrencyInitModule::Register(std::string contentDirectory) {
    ModuleRegistry::Register({std::string(MODULE_NAME),
                              {std::string(MODULE_NAME), true, 700},
                              {std::string(SaveInitModule::MODULE_NAME)},
                              [contentDirectory = std::move(contentDirectory)](ModuleSettingsReader& settings) {
                                  auto module = std::make_unique<CurrencyInitModule>();
                                  // Set before Settings runs, because Settings builds the database
                                  // path from it.
                                  module->contentDirectory = contentDirectory;
                                  module->Settings(settings);
                                  return std::unique_ptr<InitModule>(std::move(module));
                              }});
}

void CurrencyInitModule::CreateComponent(Initializer&) { CurrencyController::Init(currenciesDatabase); }

void CurrencyInitModule::Settings(ModuleSettingsReader& reader) {
    constexpr std::string_view FIELD = "currenciesDatabase";
    std::string fileName;
    reader(FIELD, fileName);
    if (reader.Failed()) return;
    // An empty name would make the path below the content directory itself.
    if (fileName.empty()) return reader.Fail(FIELD, "expected the database's file name");

    const std::string path = (std::filesystem::path(contentDirectory) / fileName).string();
    std::string error;
    std::optional<CurrencyDatabase> database = CurrencyDatabase::Load(path, error);
    if (!database) return reader.Fail(FIELD, error);
    // Reached only after a successful load, so a failed field leaves the module's default database
    // in place.
    currenciesDatabase = std::move(*database);
}

}  // namespace Kelvane
