/*
 * Preferences live in one in-memory JSON object that is filled from disk on first access through
 * Values(). Getters check the stored type before converting, setters and deletions mark the store
 * dirty, and Save writes only a dirty store. Unload drops the object together with any unsaved
 * changes.
 */
#include "engine/core/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Engine {
namespace {

constexpr const char* kFileName = "prefs.json";

struct Store {
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
    bool dirty = false;
};

Store& S() {
    static Store* store = new Store;
    return *store;
}

nlohmann::json& Values() {
    Store& s = S();
    if (s.loaded) return s.values;
    // Set before reading, so a missing or damaged file is tried once and not on every access.
    s.loaded = true;
    std::string text;
    const std::string path = Paths::InPersistentData(kFileName);
    if (!AtomicFile::Read(path, text)) return s.values;
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    // Parsing runs with exceptions off and signals bad text by a discarded value. Valid JSON whose
    // top level is not an object, such as [1, 2], is refused as well, because lookups need keys.
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Preferences file '" + path + "' is damaged; starting with empty preferences");
        return s.values;
    }
    s.values = std::move(parsed);
    return s.values;
}

template <class T>
T Get(std::string_view key, T fallback, bool (nlohmann::json::*isType)() const noexcept) {
    const nlohmann::json& v = Values();
    auto it = v.find(key);
    // A stored value of another type gives the fallback instead of throwing. An integer 3 can be
    // read as a float, but 2.5 read as an int yields the default.
    if (it == v.end() || !((*it).*isType)()) return fallback;
    return it->get<T>();
}

void Set(std::string_view key, nlohmann::json value) {
    Values()[std::string(key)] = std::move(value);
    S().dirty = true;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int d) { return Get<int>(key, d, &nlohmann::json::is_number_integer); }
float Prefs::GetFloat(std::string_view key, float d) { return Get<float>(key, d, &nlohmann::json::is_number); }
std::string Prefs::GetString(std::string_view key, std::string_view d) {
    return Get<std::string>(key, std::string(d), &nlohmann::json::is_string);
}
void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
bool Prefs::HasKey(std::string_view key) { return Values().contains(key); }

void Prefs::DeleteKey(std::string_view key) {
    if (Values().erase(std::string(key)) > 0) S().dirty = true;
}

void Prefs::DeleteAll() {
    // Values() loads first, so a later access does not bring the old file content back.
    Values() = nlohmann::json::object();
    S().dirty = true;
}

bool Prefs::Save() {
    if (!S().dirty) return true;
    const std::string text = Values().dump();
    std::string error;
    if (!AtomicFile::Write(Paths::InPersistentData(kFileName), text.data(), text.size(), &error)) {
        Log::Error("Preferences could not be saved: " + error);
        return false;
    }
    // Cleared only after a successful write, so a failed save is tried again by the next call.
    S().dirty = false;
    return true;
}

void Prefs::Unload() { S() = Store{}; }

}  // namespace Engine
