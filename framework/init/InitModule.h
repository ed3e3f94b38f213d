#pragma once

#include <string_view>

namespace Kelvane {

class Initializer;

// One authored start-up module: its settings, and how to start its one service with them.
// A module type also provides `void Settings(ModuleSettingsReader&)` listing its authored
// fields, and registers itself with the ModuleRegistry under its name.
class InitModule {
public:
    virtual ~InitModule() = default;

    virtual std::string_view ModuleName() const = 0;
    // Starts the service; runs once, in the list's order. Services that need per-frame
    // callbacks add their components to the initializer's persistent object.
    virtual void CreateComponent(Initializer& initializer) = 0;
};

}  // namespace Kelvane
