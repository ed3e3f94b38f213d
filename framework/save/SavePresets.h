#pragma once

#include <string>
#include <string_view>

namespace Kelvane {

// Named copies of the save kept beside it under "SavePresets/<tab>/<name>", each with an
// optional id file "<name>.meta" that holds the preset's short id. This class finds presets
// by name or id, tells whether one exists and removes one. Creating and loading presets are
// not part of this build: those calls leave the disk untouched.
class SavePresets {
public:
    static constexpr std::string_view PRESETS_FOLDER_NAME = "SavePresets";
    static constexpr std::string_view PRESET_FOLDER_PREFIX = "SavePresets/";
    static constexpr std::string_view SAVE_FILE_NAME = "save";
    static constexpr std::string_view META_SUFFIX = ".meta";
    static constexpr char SEPARATOR = '/';
    static constexpr std::string_view DEFAULT_DIRECTORY = "Custom";

    static std::string GetSavePath();
    static std::string GetDirectoryPath();
    static std::string GetDirectoryPath(std::string_view tabName);
    static std::string GetPresetPath(std::string_view saveName, std::string_view tabName);

    // Writes the id as the whole text of the preset's id file; the tab folder must exist.
    static void SetId(std::string_view name, std::string_view tabName, std::string_view id);
    // The preset whose id file holds exactly `id` (the first in listing order), or "" when
    // none does or there is no presets folder. Only id files inside tab folders count.
    static std::string GetPresetPathById(std::string_view id);
    static bool IsSaveExist(std::string_view saveName, std::string_view tabName);
    // False for an unknown id; an id file whose preset is gone is deleted on the way.
    static bool IsSaveExistById(std::string_view id);
    // Deletes the preset and its id file, each if present, and raises the modified flag.
    static void RemoveSave(std::string_view saveName, std::string_view tabName);
    // The same for the preset with that id; an unknown id changes nothing.
    static void RemoveSaveById(std::string_view id);
    // Logs an error for an unknown id.
    static void LoadSaveById(std::string_view id);
    static void LoadSave(std::string_view saveName, std::string_view tabName);
    static void LoadSaveFromPath(std::string_view presetPath);
    static void CreateSave(std::string_view saveName, std::string_view tabName, std::string_view id);
    static void CreateSavePreset(std::string_view saveName, std::string_view tabName);

    static std::string GetFileName(std::string_view path);
    static std::string GetDirectoryName(std::string_view path);

    // Raised whenever a preset is removed.
    static bool SaveDataMofied() { return saveDataMofied; }
    // Lowers the flag (tests).
    static void UnloadStatic();

private:
    static void RemovePresetFiles(const std::string& presetPath);

    static bool saveDataMofied;
};

}  // namespace Kelvane
