/*
 * Fills a module's fields from a JSON object and stops at the first failure. Each typed call looks
 * up its key through Find, checks the value through Expect and assigns only when it fits, so an
 * absent or bad value leaves the field's default in place. Once a problem is recorded, Find
 * returns null and Fail keeps the first report. RejectUnknownFields has to run after the fields
 * are read, because it compares the object's keys with the names Find collected.
 */
#include "framework/init/ModuleSettingsReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kelvane {

void ModuleSettingsReader::operator()(std::string_view name, bool& value) {
    const nlohmann::json* json = Find(name);
    if (json && Expect(name, json->is_boolean(), "true or false")) value = json->get<bool>();
}

void ModuleSettingsReader::operator()(std::string_view name, int32_t& value) {
    const nlohmann::json* json = Find(name);
    if (!json || !Expect(name, json->is_number_integer(), "an integer")) return;
    // The range is compared in the signedness the JSON library stored. 3000000000 is held unsigned
    // and fails the upper bound, while 18446744073709551615 read as int64_t would turn into -1 and
    // pass.
    const bool fits = json->is_number_unsigned()
                          ? json->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                          : json->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                json->get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (Expect(name, fits, "a 32-bit integer")) value = json->get<int32_t>();
}

void ModuleSettingsReader::operator()(std::string_view name, float& value) {
    const nlohmann::json* json = Find(name);
    if (!json || !Expect(name, json->is_number(), "a number")) return;
    const double raw = json->get<double>();
    // Checked while still a double, since converting an out-of-range value such as 1e39 to float
    // is undefined.
    if (Expect(name, std::abs(raw) <= std::numeric_limits<float>::max(), "a number in the range of a float"))
        value = static_cast<float>(raw);
}

void ModuleSettingsReader::operator()(std::string_view name, std::string& value) {
    const nlohmann::json* json = Find(name);
    if (json && Expect(name, json->is_string(), "a string")) value = json->get<std::string>();
}

void ModuleSettingsReader::Fail(std::string_view name, std::string why) {
    if (Failed()) return;
    field = std::string(name);
    problem = std::move(why);
}

void ModuleSettingsReader::RejectUnknownFields() {
    if (Failed()) return;
    for (const auto& [key, value] : settings.items()) {
        if (std::find(readNames.begin(), readNames.end(), key) == readNames.end()) {
            Fail(key, "unknown field");
            return;
        }
    }
}

const nlohmann::json* ModuleSettingsReader::Find(std::string_view name) {
    if (Failed()) return nullptr;
    readNames.emplace_back(name);
    const auto found = settings.find(name);
    return found == settings.end() ? nullptr : &*found;
}

bool ModuleSettingsReader::Expect(std::string_view name, bool fits, std::string_view expected) {
    if (!fits) Fail(name, "expected " + std::string(expected));
    return fits;
}

}  // namespace Kelvane
