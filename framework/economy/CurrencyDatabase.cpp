#include "framework/economy/CurrencyDatabase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"

namespace Kelvane {
namespace {

using Json = nlohmann::json;

// Where and why the file is malformed.
struct Problem {
    std::string field;
    std::string what;
};

// Reads one authored object strictly: a field is filled when its key is present, a value of
// the wrong kind is a problem, and so is a key that no field reads. The first problem of the
// whole file is kept; reading stops there.
class StrictObject {
public:
    StrictObject(const Json& object, std::string path, std::optional<Problem>& problem)
        : object(object), path(std::move(path)), problem(problem) {}

    std::string Path(std::string_view name) const {
        return path.empty() ? std::string(name) : path + "." + std::string(name);
    }
    bool Failed() const { return problem.has_value(); }
    void Fail(std::string_view name, std::string what) {
        if (!problem) problem = Problem{Path(name), std::move(what)};
    }

    // The value under the key, or null when it is absent or a problem was found.
    const Json* Find(std::string_view name) {
        if (Failed()) return nullptr;
        const auto found = object.find(name);
        if (found == object.end()) return nullptr;
        read.emplace_back(name);
        return &*found;
    }
    // Each: true when the key was present and its value fitted.
    bool Read(std::string_view name, bool& value) {
        const Json* json = Expect(name, &Json::is_boolean, "expected true or false");
        if (json) value = json->get<bool>();
        return json;
    }
    bool Read(std::string_view name, int32_t& value, int32_t minimum) {
        const Json* json = Expect(name, &Json::is_number_integer, "expected an integer");
        if (!json) return false;
        constexpr int64_t MAXIMUM = std::numeric_limits<int32_t>::max();
        const bool huge = json->is_number_unsigned() && json->get<uint64_t>() > static_cast<uint64_t>(MAXIMUM);
        if (huge || json->get<int64_t>() < minimum || json->get<int64_t>() > MAXIMUM)
            return Reject(name, "expected an integer from " + std::to_string(minimum) + " to 2147483647");
        value = json->get<int32_t>();
        return true;
    }
    // Lengths and sizes: never negative.
    bool Read(std::string_view name, float& value) {
        const Json* json = Expect(name, &Json::is_number, "expected a number");
        if (!json) return false;
        const double raw = json->get<double>();
        if (!std::isfinite(raw) || raw < 0.0 || raw > std::numeric_limits<float>::max())
            return Reject(name, "expected a number of 0 or more");
        value = static_cast<float>(raw);
        return true;
    }
    bool Read(std::string_view name, std::string& value) {
        const Json* json = Expect(name, &Json::is_string, "expected a string");
        if (json) value = json->get<std::string>();
        return json;
    }
    // An object under the key, read field by field with `fields`.
    template <class Fields>
    void ReadObject(std::string_view name, Fields fields) {
        const Json* json = Expect(name, &Json::is_object, "expected an object");
        if (!json) return;
        StrictObject inner(*json, Path(name), problem);
        fields(inner);
        inner.RejectUnknownFields();
    }
    // An array of objects under the key, each read with `fields`; false when the key is absent.
    template <class Fields>
    bool ReadArray(std::string_view name, Fields fields) {
        const Json* json = Expect(name, &Json::is_array, "expected an array");
        if (!json) return false;
        for (std::size_t i = 0; i < json->size() && !Failed(); ++i) {
            const std::string item = std::string(name) + "[" + std::to_string(i) + "]";
            if (!(*json)[i].is_object()) {
                Fail(item, "expected an object");
                break;
            }
            StrictObject inner((*json)[i], Path(item), problem);
            fields(inner);
            inner.RejectUnknownFields();
        }
        return true;
    }
    // Fails on the first key that no field has read: a misspelt field must not pass unseen.
    void RejectUnknownFields() {
        if (Failed()) return;
        for (const auto& [key, value] : object.items())
            if (std::find(read.begin(), read.end(), key) == read.end()) return Fail(key, "unknown field");
    }

private:
    const Json* Expect(std::string_view name, bool (Json::*fits)() const noexcept, std::string_view expected) {
        const Json* json = Find(name);
        if (json && !(json->*fits)()) {
            Fail(name, std::string(expected));
            return nullptr;
        }
        return json;
    }
    bool Reject(std::string_view name, std::string what) {
        Fail(name, std::move(what));
        return false;
    }

    const Json& object;
    std::string path;
    std::optional<Problem>& problem;
    std::vector<std::string> read;
};

std::string AllowedTypes() {
    std::string names;
    for (const CurrencyType type : CURRENCY_TYPES) names += (names.empty() ? "" : ", ") + CurrencyTypeName(type);
    return names;
}

void ReadCloud(StrictObject& fields, Currency::FloatingCloudCase& cloud) {
    fields.Read("addToCloud", cloud.addToCloud);
    fields.Read("radius", cloud.radius);
    std::string protoform;
    if (!fields.Read("specialProtoform", protoform) || protoform.empty()) return;
    if (!Engine::Template::Exists(protoform))
        return fields.Fail("specialProtoform", "no template is registered as \"" + protoform + "\"");
    cloud.specialProtoform = Engine::Template::Find(protoform);
}

void ReadCurrency(StrictObject& fields, Currency& currency) {
    std::string typeName;
    if (!fields.Read("currencyType", typeName)) return fields.Fail("currencyType", "missing");
    const std::optional<CurrencyType> type = ParseCurrencyType(typeName);
    if (!type) return fields.Fail("currencyType", "expected one of " + AllowedTypes());
    currency.currencyType = *type;
    // -1 marks a balance that was never initialised, so no start may be negative.
    fields.Read("defaultAmount", currency.defaultAmount, 0);
    fields.ReadObject("data", [&](StrictObject& data) { data.Read("displayAlways", currency.data.displayAlways); });
    fields.ReadObject("floatingCloud", [&](StrictObject& cloud) { ReadCloud(cloud, currency.floatingCloud); });
}

std::optional<CurrencyDatabase> Reject(std::string_view fileName, const std::string& what, std::string& error) {
    error = std::string(fileName) + ": " + what;
    return std::nullopt;
}

}  // namespace

std::optional<CurrencyDatabase> CurrencyDatabase::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!Engine::AtomicFile::Read(path, text)) return Reject(path, "the file cannot be read", error);
    return FromText(text, path, error);
}

std::optional<CurrencyDatabase> CurrencyDatabase::FromText(std::string_view text, std::string_view fileName,
                                                           std::string& error) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& parseError) {
        return Reject(fileName, std::string("not valid JSON: ") + parseError.what(), error);
    }
    if (!root.is_object()) return Reject(fileName, "expected an object with \"currencies\"", error);

    CurrencyDatabase database;
    std::optional<Problem> problem;
    StrictObject fields(root, "", problem);
    const bool listed = fields.ReadArray(
        "currencies", [&](StrictObject& record) { ReadCurrency(record, database.currencies.emplace_back()); });
    if (!listed) fields.Fail("currencies", "missing");
    fields.RejectUnknownFields();
    if (problem) return Reject(fileName, "field " + problem->field + ": " + problem->what, error);
    return database;
}

}  // namespace Kelvane
