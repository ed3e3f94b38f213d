#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// The key-value preference store: small typed values kept in one JSON file ("prefs.json")
// in the persistent data directory. Changes are held in memory until Save(), which writes
// the file atomically. A damaged file is reported and replaced by an empty store.
class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file if anything changed; false when the write failed (logged).
    static bool Save();
    // Forgets the in-memory store, so the next access reads the file again (tests).
    static void Unload();
};

}  // namespace Engine
