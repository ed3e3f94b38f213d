#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/init/InitModule.h"
#include "framework/init/ModuleSettingsReader.h"
#include "framework/init/RegisterModuleAttribute.h"

namespace Kelvane {

// The module types this build knows, by module name: what an authored module list may name,
// how to build each from its settings, and which modules must run before it.
class ModuleRegistry {
public:
    // Builds the module from its settings; the reader reports what did not fit.
    using Factory = std::function<std::unique_ptr<InitModule>(ModuleSettingsReader& settings)>;

    struct Registration {
        std::string moduleName;
        RegisterModuleAttribute attribute;
        // Modules whose services this module's service uses at start-up ("Save Controller"
        // for every service that reads save objects); they must come earlier in the list.
        std::vector<std::string> dependencies;
        Factory factory;
    };

    // A registration under a name already known replaces it.
    static void Register(Registration registration);
    // For a module type with MODULE_NAME, a default constructor and Settings(reader).
    template <class Module>
    static void Register(RegisterModuleAttribute attribute, std::vector<std::string> dependencies = {}) {
        Register({std::string(Module::MODULE_NAME), std::move(attribute), std::move(dependencies),
                  [](ModuleSettingsReader& settings) -> std::unique_ptr<InitModule> {
                      auto module = std::make_unique<Module>();
                      module->Settings(settings);
                      return module;
                  }});
    }

    // Null for a name nobody registered.
    static const Registration* Find(std::string_view moduleName);
    // In registration order.
    static const std::vector<Registration>& Registrations();
    // Forgets every registration (tests).
    static void UnloadStatic();
};

}  // namespace Kelvane
