#pragma once

#include <string_view>

#include "framework/init/InitModule.h"
#include "framework/init/ModuleSettingsReader.h"

namespace Kelvane {

// Start-up module of the save system: loads the save. Every module whose service reads save
// objects must come after it.
class SaveInitModule final : public InitModule {
public:
    static constexpr std::string_view MODULE_NAME = "Save Controller";
    static void Register();

    std::string_view ModuleName() const override { return MODULE_NAME; }
    void CreateComponent(Initializer& initializer) override;
    void Settings(ModuleSettingsReader& reader);

    // Seconds of game time between periodic saves; 0 turns them off.
    float autoSaveDelay = 0.0f;
    // Start from an empty save instead of loading the file.
    bool cleanSaveStart = false;
};

}  // namespace Kelvane
