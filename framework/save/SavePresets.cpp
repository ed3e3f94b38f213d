/*
 * Builds preset paths under the persistent data directory and answers queries by name or by id.
 * Nothing is cached: an id lookup scans the tab folders and reads their id files each time, and
 * the other id calls start from the path it returns. Both ways of removing a preset end in
 * RemovePresetFiles, which raises the shared modified flag.
 */
#include "framework/save/SavePresets.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/save/Serializer.h"

namespace Kelvane {
namespace {

namespace fs = std::filesystem;

fs::path Root() { return fs::path(Serializer::GetPersistentDataPath()); }

// The suffix is appended rather than put in place of an extension, so "run.1" gets "run.1.meta".
std::string MetaPath(const std::string& presetPath) { return presetPath + std::string(SavePresets::META_SUFFIX); }

}  // namespace

bool SavePresets::saveDataMofied = false;

std::string SavePresets::GetSavePath() { return (Root() / SAVE_FILE_NAME).string(); }

std::string SavePresets::GetDirectoryPath() { return (Root() / PRESETS_FOLDER_NAME).string(); }

std::string SavePresets::GetDirectoryPath(std::string_view tabName) {
    return (Root() / PRESETS_FOLDER_NAME / tabName).string();
}

// Joining follows std::filesystem rules: an absolute tab or save name would replace the part
// before it, so both must be relative.
std::string SavePresets::GetPresetPath(std::string_view saveName, std::string_view tabName) {
    return (Root() / PRESETS_FOLDER_NAME / tabName / saveName).string();
}

void SavePresets::SetId(std::string_view name, std::string_view tabName, std::string_view id) {
    const std::string path = MetaPath(GetPresetPath(name, tabName));
    std::string error;
    if (!Engine::AtomicFile::Write(path, id.data(), id.size(), &error))
        Engine::Log::Error("[Save Presets]: The id could not be written: " + error);
}

std::string SavePresets::GetPresetPathById(std::string_view id) {
    std::error_code ec;
    // With the error code, a missing presets folder yields an end iterator, so the loop is skipped
    // and the result is "".
    for (const fs::directory_entry& tab : fs::directory_iterator(GetDirectoryPath(), ec)) {
        if (!tab.is_directory(ec)) continue;
        for (const fs::directory_entry& file : fs::directory_iterator(tab.path(), ec)) {
            const std::string path = file.path().string();
            if (!file.is_regular_file(ec) || !path.ends_with(META_SUFFIX)) continue;
            std::string text;
            // The whole text must equal the id. Cutting the suffix turns ".../Custom/a.meta" into
            // ".../Custom/a", which is returned without checking that the preset itself exists.
            if (Engine::AtomicFile::Read(path, text) && text == id)
                return path.substr(0, path.size() - META_SUFFIX.size());
        }
    }
    return {};
}

bool SavePresets::IsSaveExist(std::string_view saveName, std::string_view tabName) {
    return Serializer::FileExistsAtPath(GetPresetPath(saveName, tabName));
}

bool SavePresets::IsSaveExistById(std::string_view id) {
    const std::string path = GetPresetPathById(id);
    // An unknown id must leave here, because MetaPath of an empty path would name a file called
    // ".meta" for the deletion below.
    if (path.empty()) return false;
    if (Serializer::FileExistsAtPath(path)) return true;
    // Once the leftover id file is gone, later lookups no longer match it. The modified flag stays
    // as it is, since no preset was removed.
    Serializer::DeleteFileAtPath(MetaPath(path));
    return false;
}

void SavePresets::RemoveSave(std::string_view saveName, std::string_view tabName) {
    RemovePresetFiles(GetPresetPath(saveName, tabName));
}

void SavePresets::RemoveSaveById(std::string_view id) {
    const std::string path = GetPresetPathById(id);
    if (!path.empty()) RemovePresetFiles(path);
}

void SavePresets::LoadSaveById(std::string_view id) {
    if (GetPresetPathById(id).empty())
        Engine::Log::Error("[Save Presets]: Preset with id " + std::string(id) + " doesn\xEF\xBF\xBDt  exist!");
}

void SavePresets::LoadSave(std::string_view, std::string_view) {}

void SavePresets::LoadSaveFromPath(std::string_view) {}

void SavePresets::CreateSave(std::string_view, std::string_view, std::string_view) {}

void SavePresets::CreateSavePreset(std::string_view, std::string_view) {}

std::string SavePresets::GetFileName(std::string_view path) { return fs::path(path).filename().string(); }

// Gives the whole parent path, not just the last folder's name: "SavePresets/Custom/a" gives
// "SavePresets/Custom".
std::string SavePresets::GetDirectoryName(std::string_view path) { return fs::path(path).parent_path().string(); }

void SavePresets::UnloadStatic() { saveDataMofied = false; }

void SavePresets::RemovePresetFiles(const std::string& presetPath) {
    // The preset goes first, so if only this step happens, the id file left behind can still be
    // cleared by IsSaveExistById. Neither result is checked, and the flag rises even when both
    // files were absent.
    Serializer::DeleteFileAtPath(presetPath);
    Serializer::DeleteFileAtPath(MetaPath(presetPath));
    saveDataMofied = true;
}

}  // namespace Kelvane
