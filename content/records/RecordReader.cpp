/*
 * Turns JSON values into typed C++ values, checking kind and range before the caller's variable is
 * written. The Read overloads get the value through Find or Expect, which note the key as read;
 * floats, vectors and colours then go through Numbers, and lists through Elements. A failure lands
 * in a problem string that readers of nested objects share by reference, so it stops the outer
 * reader as well. RejectUnknownFields compares the object's keys with those noted, so it belongs
 * after the last Read.
 */
#include "content/records/RecordReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kelvane {

using Json = nlohmann::json;

namespace {

bool FitsInt32(const Json& json) {
    if (!json.is_number_integer()) return false;
    // The unsigned case is tested apart because reading a huge unsigned value as int64_t would
    // wrap: 18446744073709551615 would become -1 and pass.
    if (json.is_number_unsigned())
        return json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    return json.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
           json.get<int64_t>() <= std::numeric_limits<int32_t>::max();
}

}  // namespace

// Both the JSON object and the problem string are held by reference and must outlive the reader.
RecordReader::RecordReader(const Json& object, std::string path, std::string& problem)
    : object(object), path(std::move(path)), problem(problem) {}

std::string RecordReader::Path(std::string_view name) const {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

void RecordReader::Fail(std::string_view name, std::string what) {
    if (!Failed()) problem = "field " + Path(name) + ": " + what;
}

void RecordReader::RejectUnknownFields() {
    if (Failed()) return;
    for (const auto& [key, value] : object.items())
        if (std::find(readNames.begin(), readNames.end(), key) == readNames.end()) return Fail(key, "unknown field");
}

const Json* RecordReader::Find(std::string_view name, Presence presence) {
    if (Failed()) return nullptr;
    readNames.emplace_back(name);
    const auto found = object.find(name);
    if (found != object.end()) return &*found;
    if (presence == Presence::Required) Fail(name, "missing");
    return nullptr;
}

const Json* RecordReader::Expect(std::string_view name, Presence presence, bool (Json::*fits)() const,
                                 const std::string& expected) {
    // Null covers both an absent optional key, which is no problem, and a failure, so a caller
    // that must tell them apart has to ask Failed().
    const Json* json = Find(name, presence);
    if (!json || (json->*fits)()) return json;
    Fail(name, "expected " + std::string(expected));
    return nullptr;
}

bool RecordReader::Read(std::string_view name, bool& value, Presence presence) {
    const Json* json = Expect(name, presence, &Json::is_boolean, "true or false");
    if (json) value = json->get<bool>();
    return json != nullptr;
}

bool RecordReader::Read(std::string_view name, float& value, Presence presence) {
    const Json* json = Find(name, presence);
    return json && Numbers(name, *json, &value, 1, "a number");
}

bool RecordReader::Read(std::string_view name, int32_t& value, Presence presence) {
    // A literal such as 3.0 is stored as a floating-point number and is refused here, while 3
    // passes.
    const Json* json = Expect(name, presence, &Json::is_number_integer, "an integer");
    if (!json) return false;
    if (!FitsInt32(*json)) {
        Fail(name, "expected a 32-bit integer");
        return false;
    }
    value = json->get<int32_t>();
    return true;
}

bool RecordReader::Read(std::string_view name, std::string& value, Presence presence) {
    const Json* json = Expect(name, presence, &Json::is_string, "a string");
    if (json) value = json->get<std::string>();
    return json != nullptr;
}

bool RecordReader::Read(std::string_view name, Engine::Vector3& value, Presence presence) {
    const Json* json = Find(name, presence);
    // Numbers writes elements as it goes, so they land in a local array first and the caller's
    // value stays whole if a later one fails.
    float read[3];
    if (!json || !Numbers(name, *json, read, 3, "an array of 3 numbers")) return false;
    value = Engine::Vector3(read[0], read[1], read[2]);
    return true;
}

bool RecordReader::Read(std::string_view name, Engine::Color& value, Presence presence) {
    const Json* json = Find(name, presence);
    constexpr std::string_view expected = "an array of 4 numbers from 0 to 1";
    float read[4];
    if (!json || !Numbers(name, *json, read, 4, expected)) return false;
    if (std::any_of(read, read + 4, [](float channel) { return channel < 0.0f || channel > 1.0f; })) {
        Fail(name, "expected " + std::string(expected));
        return false;
    }
    value = Engine::Color{read[0], read[1], read[2], read[3]};
    return true;
}

template <class T>
bool RecordReader::Elements(std::string_view name, Presence presence, std::string_view kinds, std::string_view kind,
                            bool (*fits)(const Json&), std::vector<T>& values) {
    const Json* json = Expect(name, presence, &Json::is_array, "an array of " + std::string(kinds));
    if (!json) return false;
    // Gathered aside, so a bad element leaves the caller's list unchanged; an empty array is
    // accepted and empties it.
    std::vector<T> read;
    read.reserve(json->size());
    for (size_t i = 0; i < json->size(); ++i) {
        if (!fits((*json)[i])) {
            Fail(std::string(name) + "[" + std::to_string(i) + "]", "expected " + std::string(kind));
            return false;
        }
        read.push_back((*json)[i].get<T>());
    }
    values = std::move(read);
    return true;
}

bool RecordReader::Read(std::string_view name, std::vector<int32_t>& values, Presence presence) {
    return Elements(name, presence, "integers", "an integer", FitsInt32, values);
}

bool RecordReader::Read(std::string_view name, std::vector<std::string>& values, Presence presence) {
    return Elements(
        name, presence, "strings", "a string", [](const Json& json) { return json.is_string(); }, values);
}

bool RecordReader::Numbers(std::string_view name, const Json& json, float* out, size_t count,
                           std::string_view expected) {
    const bool single = count == 1;
    const bool shaped = single ? json.is_number() : json.is_array() && json.size() == count;
    // Success is returned only from inside the loop, at the last element; a wrong shape, a
    // non-number (turned into infinity) or a value too large for float all end at the one Fail
    // below. 1e39, for instance, is finite as a double but above the float limit of about 3.4e38.
    for (size_t i = 0; shaped && i < count; ++i) {
        const Json& element = single ? json : json[i];
        const double raw = element.is_number() ? element.get<double>() : std::numeric_limits<double>::infinity();
        if (!std::isfinite(raw) || std::abs(raw) > std::numeric_limits<float>::max()) break;
        out[i] = static_cast<float>(raw);
        if (i + 1 == count) return true;
    }
    Fail(name, "expected " + std::string(expected));
    return false;
}

}  // namespace Kelvane
