/*
 * Registers the framework's modules, loads the module list and the content records, and only then
 * creates the object that initializes the modules. A failed load therefore returns before any
 * Initializer exists. The content is handed back as a shared immutable object.
 */
#include "app/GameStartup.h"

#include <filesystem>
#include <optional>

#include "content/records/ContentLoader.h"
#include "content/records/GameContent.h"
#include "content/templates/ContentTemplates.h"
#include "engine/core/GameObject.h"
#include "framework/economy/CurrencyInitModule.h"
#include "framework/init/Initializer.h"
#include "framework/init/ProjectInitSettings.h"
#include "framework/init/ScreenSettings.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveInitModule.h"
#include "framework/tween/TweenInitModule.h"

namespace Kelvane {

std::shared_ptr<const GameContent> GameStartup::Start(const std::string& contentDirectory, std::string& error) {
    SaveInitModule::Register();
    TweenInitModule::Register();
    CurrencyInitModule::Register(contentDirectory);
    ScreenSettings::Register();

    // The module list lives beside the records, in the same content directory.
    const std::string modulesPath = (std::filesystem::path(contentDirectory) / "modules.json").string();
    std::optional<ProjectInitSettings> settings = ProjectInitSettings::Load(modulesPath);
    if (!settings) {
        // The list's reader has logged the file and the field already.
        error.clear();
        return nullptr;
    }
    // The records name templates, so those are registered first.
    ContentTemplates::Register();
    std::optional<GameContent> content = ContentLoader::Load(contentDirectory, error);
    if (!content) return nullptr;

    auto& initializer = *Engine::GameObject::Create("Initializer")->AddComponent<Initializer>();
    // The settings go in before Init and InitModules, which run on this component. The optional is
    // left moved-from and is not read again.
    initializer.initSettings = std::move(*settings);
    initializer.Init();
    initializer.InitModules();
    return std::make_shared<const GameContent>(std::move(*content));
}

void GameStartup::SaveNow() {
    // Save can return before the data is written, so the wait must follow it.
    SaveController::Save(true, false);
    SaveController::WaitForWrites();
}

}  // namespace Kelvane
