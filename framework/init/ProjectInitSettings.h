#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/init/InitModule.h"

namespace Kelvane {

class Initializer;

// The project's start-up settings: the authored list of start-up modules, run in list order.
// Empty slots (null) are kept and skipped.
class ProjectInitSettings {
public:
    ProjectInitSettings() = default;
    explicit ProjectInitSettings(std::vector<std::unique_ptr<InitModule>> modules) : modules(std::move(modules)) {}

    // Reads an authored module list: a JSON array whose entries are
    //   {"module": "<module name>", "settings": {<the module's fields>}}
    // or null or {} for an empty slot. Every module must be registered, every module must
    // come after the modules it depends on, and every settings field must fit. A malformed
    // list yields nothing, with one error naming the file and the field: start-up stops.
    static std::optional<ProjectInitSettings> Load(const std::string& path);
    // The same for a list already read; `fileName` names it in the error.
    static std::optional<ProjectInitSettings> FromText(std::string_view text, std::string_view fileName);

    const std::vector<std::unique_ptr<InitModule>>& Modules() const { return modules; }
    // Starts every module of the list in order.
    void Init(Initializer& initializer);

    // The first module of type T, or null.
    template <class T>
    T* GetModule() const {
        for (const auto& module : modules)
            if (auto* typed = dynamic_cast<T*>(module.get())) return typed;
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<InitModule>> modules;
};

}  // namespace Kelvane
