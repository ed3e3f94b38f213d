/*
 * Turns the text of an authored module list into a ProjectInitSettings, or logs one error and
 * yields nothing. Load reads the file and hands over to FromText, which parses the JSON, builds
 * one module per entry with ReadEntry and then checks dependencies with CheckOrder. Both helpers
 * return an error carrying a field path, and FromText adds the file name through Reject. Init
 * later starts the accepted modules in the same order that was checked.
 */
#include "framework/init/ProjectInitSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/init/ModuleRegistry.h"

namespace Kelvane {
namespace {

using Json = nlohmann::json;

// Where and why a module list is malformed.
struct ListError {
    std::string field;
    std::string problem;
};

// `at` is the entry's path, such as "[2]", and prefixes each reported field. An empty slot
// succeeds with `module` left null. A failure in the settings can leave `module` filled, so the
// caller has to drop it on error.
std::optional<ListError> ReadEntry(const Json& entry, const std::string& at, std::unique_ptr<InitModule>& module) {
    if (entry.is_null() || (entry.is_object() && entry.empty())) return std::nullopt;
    if (!entry.is_object()) return ListError{at, "expected an object or null"};
    for (const auto& [key, value] : entry.items())
        if (key != "module" && key != "settings") return ListError{at + "." + key, "unknown field"};

    const auto name = entry.find("module");
    if (name == entry.end()) return ListError{at + ".module", "missing"};
    if (!name->is_string()) return ListError{at + ".module", "expected a string"};
    const ModuleRegistry::Registration* registration = ModuleRegistry::Find(name->get<std::string>());
    if (!registration)
        return ListError{at + ".module", "no module is registered as \"" + name->get<std::string>() + "\""};

    // The reader keeps a reference to its JSON, so absent settings need an object that outlives
    // the call. With this empty one the module keeps its defaults; an explicit null is rejected.
    static const Json noSettings = Json::object();
    const auto settings = entry.find("settings");
    if (settings != entry.end() && !settings->is_object()) return ListError{at + ".settings", "expected an object"};
    ModuleSettingsReader reader(settings == entry.end() ? noSettings : *settings);
    // The factory runs the module's own Settings, which records the names it reads; checking for
    // unknown keys before that would reject every key.
    module = registration->factory(reader);
    reader.RejectUnknownFields();
    // For entry "[2]" and reader field "curves[1].name" the path becomes
    // "[2].settings.curves[1].name".
    if (reader.Failed()) return ListError{at + ".settings." + reader.Field(), reader.Problem()};
    return std::nullopt;
}

std::string EntryField(std::size_t index) {
    std::string field = "[";
    field += std::to_string(index);
    field += "]";
    return field;
}

// Every module must come after the modules its service uses at start-up.
std::optional<ListError> CheckOrder(const std::vector<std::unique_ptr<InitModule>>& modules) {
    for (std::size_t i = 0; i < modules.size(); ++i) {
        if (!modules[i]) continue;
        // Relies on ModuleName() returning the name the type was registered under, as the result
        // is used without a null check.
        const ModuleRegistry::Registration* registration = ModuleRegistry::Find(modules[i]->ModuleName());
        for (const std::string& dependency : registration->dependencies) {
            // Searches only slots 0 to i-1, so a dependency at the same or a later index does not
            // count, and a module in slot 0 can have none.
            const bool earlier = std::any_of(modules.begin(), modules.begin() + static_cast<std::ptrdiff_t>(i),
                                             [&](const auto& m) { return m && m->ModuleName() == dependency; });
            if (!earlier)
                return ListError{EntryField(i) + ".module", "\"" + registration->moduleName + "\" needs \"" +
                                                                dependency + "\" earlier in the list"};
        }
    }
    return std::nullopt;
}

std::optional<ProjectInitSettings> Reject(std::string_view fileName, const std::string& what) {
    Engine::Log::Error("[Initializer]: " + std::string(fileName) + ": " + what);
    return std::nullopt;
}

}  // namespace

std::optional<ProjectInitSettings> ProjectInitSettings::Load(const std::string& path) {
    std::string text;
    if (!Engine::AtomicFile::Read(path, text)) return Reject(path, "the file cannot be read");
    return FromText(text, path);
}

std::optional<ProjectInitSettings> ProjectInitSettings::FromText(std::string_view text, std::string_view fileName) {
    Json list;
    try {
        list = Json::parse(text);
    } catch (const Json::parse_error& error) {
        return Reject(fileName, std::string("not valid JSON: ") + error.what());
    }
    if (!list.is_array()) return Reject(fileName, "expected an array of modules");

    // One slot per entry, empty ones included, so indices in error paths match positions in the
    // authored array.
    std::vector<std::unique_ptr<InitModule>> modules(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto error = ReadEntry(list[i], EntryField(i), modules[i]))
            return Reject(fileName, "field " + error->field + ": " + error->problem);
    }
    // Runs after all entries are built, so a malformed entry is reported ahead of any ordering
    // error.
    if (auto error = CheckOrder(modules)) return Reject(fileName, "field " + error->field + ": " + error->problem);
    return ProjectInitSettings(std::move(modules));
}

void ProjectInitSettings::Init(Initializer& initializer) {
    for (const auto& module : modules)
        if (module) module->CreateComponent(initializer);
}

}  // namespace Kelvane
