/*
 * Registers the save system's start-up step, which hands its two settings to SaveController::Init.
 * CreateComponent passes whatever the fields hold at that moment, so Settings must run first for
 * configured values to count.
 */
#include "framework/save/SaveInitModule.h"

#include <string>

#include "framework/init/ModuleRegistry.h"
#include "framework/save/SaveController.h"

namespace Kelvane {

void SaveInitModule::Register() { ModuleRegistry::Register<SaveInitModule>({std::string(MODULE_NAME), true, 900}); }

void SaveInitModule::CreateComponent(Initializer&) { SaveController::Init(autoSaveDelay, cleanSaveStart, -1.0f); }

void SaveInitModule::Settings(ModuleSettingsReader& reader) {
    reader("autoSaveDelay", autoSaveDelay);
    reader("cleanSaveStart", cleanSaveStart);
}

}  // namespace Kelvane
