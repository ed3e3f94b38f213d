#include "framework/save/SaveFields.h"

#include <charconv>

#include "framework/save/ISaveObject.h"

namespace Kelvane {

std::string SaveFields::ToJson(ISaveObject& object) {
    Json json = Json::object();
    SaveFields writer = Writer(json);
    object.Fields(writer);
    return json.dump();
}

bool SaveFields::FromJson(std::string_view text, ISaveObject& object, std::string& error) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "the text is not valid JSON";
        return false;
    }
    if (!json.is_object()) {
        error = "the text is not a JSON object";
        return false;
    }
    SaveFields reader = Reader(json);
    object.Fields(reader);
    if (reader.failedField.empty()) return true;
    error = "field \"" + reader.failedField + "\" does not hold a value of its type";
    return false;
}

// Through the float's shortest decimal text, so 0.1f is written as 0.1 and not as the
// double nearest to it (0.10000000149011612); reading it back gives the same float.
SaveFields::Json SaveFields::EncodeFloat(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    double widened = value;
    std::from_chars(text, written.ptr, widened);
    return Json(widened);
}

}  // namespace Kelvane
