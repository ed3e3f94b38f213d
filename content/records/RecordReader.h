#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Kelvane {

// Reads one authored JSON object field by field, strictly: a value of the wrong kind, a
// required field that is absent, a value the caller rejects and a key that no field reads
// are all problems. The first problem of the whole file is kept, named by the field's path
// ("parts[1].alowedSlots[0]"); every read after it does nothing.
class RecordReader {
public:
    enum class Presence { Optional, Required };

    RecordReader(const nlohmann::json& object, std::string path, std::string& problem);

    // Each fills `value` when the key is present and its value fits, and then returns true.
    bool Read(std::string_view name, bool& value, Presence presence = Presence::Optional);
    bool Read(std::string_view name, float& value, Presence presence = Presence::Optional);
    bool Read(std::string_view name, int32_t& value, Presence presence = Presence::Optional);
    bool Read(std::string_view name, std::string& value, Presence presence = Presence::Optional);
    // Three numbers.
    bool Read(std::string_view name, Engine::Vector3& value, Presence presence = Presence::Optional);
    // Four numbers from 0 to 1: red, green, blue, alpha.
    bool Read(std::string_view name, Engine::Color& value, Presence presence = Presence::Optional);
    bool Read(std::string_view name, std::vector<int32_t>& values, Presence presence = Presence::Optional);
    bool Read(std::string_view name, std::vector<std::string>& values, Presence presence = Presence::Optional);

    // An array of objects; `each(reader, index)` reads one element. False when the key is
    // absent or the value is not an array.
    template <class Each>
    bool ReadObjects(std::string_view name, Each each, Presence presence = Presence::Optional);

    // Reports a field whose value has the right kind but is not acceptable.
    void Fail(std::string_view name, std::string what);
    // Fails on the first key no field has read, so a misspelt field cannot pass unseen.
    void RejectUnknownFields();
    bool Failed() const { return !problem.empty(); }
    // The path of a field of this object.
    std::string Path(std::string_view name) const;

private:
    // The value under the key, remembered as read; null when absent (a problem when
    // required) or after a problem.
    const nlohmann::json* Find(std::string_view name, Presence presence);
    const nlohmann::json* Expect(std::string_view name, Presence presence, bool (nlohmann::json::*fits)() const,
                                 const std::string& expected);
    template <class T>
    bool Elements(std::string_view name, Presence presence, std::string_view kinds, std::string_view kind,
                  bool (*fits)(const nlohmann::json&), std::vector<T>& values);
    bool Numbers(std::string_view name, const nlohmann::json& json, float* out, size_t count,
                 std::string_view expected);

    const nlohmann::json& object;
    std::string path;
    std::string& problem;
    std::vector<std::string> readNames;
};

template <class Each>
bool RecordReader::ReadObjects(std::string_view name, Each each, Presence presence) {
    const nlohmann::json* json = Expect(name, presence, &nlohmann::json::is_array, "an array");
    if (!json) return false;
    for (size_t i = 0; i < json->size() && !Failed(); ++i) {
        const std::string item = std::string(name) + "[" + std::to_string(i) + "]";
        const nlohmann::json& element = (*json)[i];
        if (!element.is_object()) {
            Fail(item, "expected an object");
            break;
        }
        RecordReader reader(element, Path(item), problem);
        each(reader, i);
        reader.RejectUnknownFields();
    }
    return !Failed();
}

}  // namespace Kelvane
