#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kelvane {

class ISaveObject;
class SaveFields;

// A record stored inside a save object: it lists its fields the same way a save type does.
template <class T>
concept SaveRecord = requires(T& record, SaveFields& fields) {
    record.Fields(fields);
};

// The one list of a save type's stored fields, used in both directions. A save type writes
//   void Fields(SaveFields& f) override { f("value", value); }
// and the same calls either write the fields into a JSON object, keys in declaration order,
// or read them back: a field the JSON lacks keeps its default and keys nobody declares are
// ignored, so a save type can gain and lose fields without breaking old files.
// Fields may be bool, integers, float, double, std::string, enums (stored as their integer),
// records with their own Fields(SaveFields&), and std::vector of any of these.
class SaveFields {
public:
    using Json = nlohmann::ordered_json;

    // The compact JSON text of the object's stored fields.
    static std::string ToJson(ISaveObject& object);
    // Fills the object's fields from JSON text. False, with `error` naming the field, when
    // the text is not a JSON object or a value does not fit its field; the object may then
    // be partly filled and should be replaced by a fresh one.
    static bool FromJson(std::string_view text, ISaveObject& object, std::string& error);

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (writing) {
            // Names are unique within a type, so no lookup: fields append in declaration order.
            writeTarget->get_ref<Json::object_t&>().emplace_back(std::string(name), Encode(value));
            return;
        }
        if (!failedField.empty()) return;
        const auto found = readSource->find(name);
        if (found == readSource->end()) return;
        std::string inner;
        if (!Decode(*found, value, inner)) failedField = std::string(name) + inner;
    }

private:
    static constexpr std::size_t TYPICAL_FIELD_COUNT = 4;

    SaveFields() = default;
    static SaveFields Writer(Json& target) {
        // Room for a typical save type, so adding fields does not copy the ones before.
        target.get_ref<Json::object_t&>().reserve(TYPICAL_FIELD_COUNT);
        SaveFields fields;
        fields.writeTarget = &target;
        fields.writing = true;
        return fields;
    }
    static SaveFields Reader(const Json& source) {
        SaveFields fields;
        fields.readSource = &source;
        return fields;
    }

    static Json EncodeFloat(float value);

    template <class T>
    static Json Encode(T& value) {
        if constexpr (std::is_same_v<T, float>) {
            return EncodeFloat(value);
        } else if constexpr (std::is_enum_v<T>) {
            return Json(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return Json(value);
        } else if constexpr (SaveRecord<T>) {
            Json object = Json::object();
            SaveFields writer = Writer(object);
            value.Fields(writer);
            return object;
        } else {
            static_assert(IsVector<T>::value, "not a type a save field can hold");
            Json array = Json::array();
            for (auto& item : value) array.push_back(Encode(item));
            return array;
        }
    }

    // False when the JSON value does not fit; `inner` then tells where inside the value
    // (".level", "[2]"), empty when the value itself is wrong.
    template <class T>
    static bool Decode(const Json& json, T& value, std::string& inner) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return false;
            value = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!DecodeInteger(json, raw)) return false;
            value = static_cast<T>(raw);
        } else if constexpr (std::is_integral_v<T>) {
            return DecodeInteger(json, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) return false;
            const double raw = json.get<double>();
            if (std::abs(raw) > std::numeric_limits<T>::max()) return false;
            value = static_cast<T>(raw);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return false;
            value = json.get<std::string>();
        } else if constexpr (SaveRecord<T>) {
            if (!json.is_object()) return false;
            SaveFields reader = Reader(json);
            value.Fields(reader);
            if (reader.failedField.empty()) return true;
            inner = "." + reader.failedField;
            return false;
        } else {
            static_assert(IsVector<T>::value, "not a type a save field can hold");
            if (!json.is_array()) return false;
            value.assign(json.size(), typename T::value_type{});
            for (std::size_t i = 0; i < json.size(); ++i) {
                std::string itemInner;
                if (!Decode(json[i], value[i], itemInner)) {
                    inner = '[';
                    inner += std::to_string(i);
                    inner += ']';
                    inner += itemInner;
                    return false;
                }
            }
        }
        return true;
    }

    template <std::integral T>
    static bool DecodeInteger(const Json& json, T& value) {
        if (json.is_number_unsigned()) {
            const uint64_t raw = json.get<uint64_t>();
            if (raw > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
            value = static_cast<T>(raw);
            return true;
        }
        if (!json.is_number_integer()) return false;
        const int64_t raw = json.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (raw < 0) return false;
        } else if (raw < std::numeric_limits<T>::min() || raw > std::numeric_limits<T>::max()) {
            return false;
        }
        value = static_cast<T>(raw);
        return true;
    }

    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};

    Json* writeTarget = nullptr;
    const Json* readSource = nullptr;
    bool writing = false;
    // The first field whose value did not fit, with the path inside it; reading stops there.
    std::string failedField;
};

}  // namespace Kelvane
