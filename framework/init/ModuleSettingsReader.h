#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kelvane {

class ModuleSettingsReader;

// An authored record inside a module's settings; it lists its fields like a module does.
template <class T>
concept SettingsRecord = requires(T& record, ModuleSettingsReader& reader) {
    record.Settings(reader);
};

// Reads one module's authored settings object: a module lists its fields once,
//   void Settings(ModuleSettingsReader& r) { r("autoSaveDelay", autoSaveDelay); }
// and each call fills the field when the key is present. Authored data is checked strictly:
// a value of the wrong type, a value the module rejects, or a key no field reads stops the
// read at the first such field, which Field() then names.
class ModuleSettingsReader {
public:
    explicit ModuleSettingsReader(const nlohmann::json& settings) : settings(settings) {}

    void operator()(std::string_view name, bool& value);
    void operator()(std::string_view name, int32_t& value);
    void operator()(std::string_view name, float& value);
    void operator()(std::string_view name, std::string& value);
    // An enumeration authored as the integer of one of the allowed members.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(std::string_view name, Enum& value, std::initializer_list<Enum> allowed);
    // An array of records, each an object read with the record's own Settings.
    template <SettingsRecord Record>
    void operator()(std::string_view name, std::vector<Record>& records);

    // Reports a field whose value has the right type but is not acceptable.
    void Fail(std::string_view name, std::string problem);
    // Fails on the first key that no field has read: a misspelt field must not pass unseen.
    void RejectUnknownFields();

    bool Failed() const { return !problem.empty(); }
    // Path of the failing field inside the settings ("autoSaveDelay", "curves[1].name").
    const std::string& Field() const { return field; }
    const std::string& Problem() const { return problem; }

private:
    // The value under the key, remembering that a field read it; null when absent or after
    // a failure.
    const nlohmann::json* Find(std::string_view name);
    bool Expect(std::string_view name, bool fits, std::string_view expected);

    const nlohmann::json& settings;
    std::vector<std::string> readNames;
    std::string field;
    std::string problem;
};

template <class Enum>
requires std::is_enum_v<Enum>
void ModuleSettingsReader::operator()(std::string_view name, Enum& value, std::initializer_list<Enum> allowed) {
    using Raw = std::underlying_type_t<Enum>;
    const nlohmann::json* json = Find(name);
    if (!json || !Expect(name, json->is_number_integer(), "an integer")) return;
    std::string choices;
    for (const Enum member : allowed) {
        if (json->get<int64_t>() == static_cast<int64_t>(member)) {
            value = member;
            return;
        }
        choices += (choices.empty() ? "" : ", ") + std::to_string(static_cast<Raw>(member));
    }
    Fail(name, "expected one of " + choices);
}

template <SettingsRecord Record>
void ModuleSettingsReader::operator()(std::string_view name, std::vector<Record>& records) {
    const nlohmann::json* json = Find(name);
    if (!json || !Expect(name, json->is_array(), "an array")) return;
    records.assign(json->size(), Record{});
    for (std::size_t i = 0; i < json->size(); ++i) {
        const std::string item = std::string(name) + "[" + std::to_string(i) + "]";
        const nlohmann::json& element = (*json)[i];
        if (!Expect(item, element.is_object(), "an object")) return;
        ModuleSettingsReader reader(element);
        records[i].Settings(reader);
        reader.RejectUnknownFields();
        if (reader.Failed()) {
            Fail(item + "." + reader.field, reader.problem);
            return;
        }
    }
}

}  // namespace Kelvane
