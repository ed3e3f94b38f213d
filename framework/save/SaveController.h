#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/save/GlobalSave.h"
#include "framework/save/SaveDateTime.h"

namespace Kelvane {

// The one save of the game. Owners fetch their save objects by unique name, change them and
// mark the save as required; the controller writes the whole file on the auto-save period
// and when the app loses focus. The flush (every live object to JSON) runs on the main
// thread; the file is encoded and written on a background thread from that snapshot.
class SaveController {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "save";

    // Loads the save file (or starts empty with `clearSave`), creates the persistent
    // "[SAVE CALLBACK RECIEVER]" object that saves on focus loss, and starts the periodic save
    // when `autoSaveDelay` > 0. `overrideTime` -1 stands for the time since start-up. A
    // second call while a save is loaded is ignored.
    static void Init(float autoSaveDelay, bool clearSave, float overrideTime = -1.0f);

    // The live save object of type T under the key, the same one for the whole run. Before
    // the save is loaded: an error log and null.
    template <class T>
    static T* GetSaveObject(int32_t hash);
    template <class T>
    static T* GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(KeyHash::Of(uniqueName));
    }

    static void MarkAsSaveIsRequired();
    // Writes the file when something was marked (or when forced): in the background with
    // `useThreads`, else before returning. A write that fails is logged and marks the save
    // as required again, so the next save retries.
    static void Save(bool forceSave = false, bool useThreads = true);
    // Flushes the given save (its exit time untouched) and writes it as the save file, now.
    static void SaveCustom(GlobalSave& globalSave);
    // Flushes the loaded save (its exit time untouched) and writes it, now, under another
    // file name (relative to the persistent data directory, or absolute).
    static void PresetsSave(const std::string& fullFileName);
    // The save file read afresh, prepared as at load; not installed.
    static GlobalSave GetGlobalSave();
    static void DeleteSaveFile();
    static void UpdateTime(float time);
    // Logs every container (debug aid).
    static void Info();

    static bool IsSaveLoaded();
    // Also true again after a background write failed.
    static bool IsSaveRequired();
    static float GameTime();
    static SaveDateTime LastExitTime();
    static Engine::Event<>& OnSaveLoaded();

    // Blocks until every save handed to the background writer is on disk (or has failed);
    // the program calls it before it exits.
    static void WaitForWrites();
    // Back to the state before Init: waits for the writer and ends its thread, forgets the
    // loaded save, both flags and the event's subscribers, removes the callback object.
    static void UnloadStatic();

private:
    // Null unless a save is loaded.
    static GlobalSave* LoadedSave();
    static void LogNotInitialized();
};

template <class T>
T* SaveController::GetSaveObject(int32_t hash) {
    GlobalSave* save = LoadedSave();
    if (!save) {
        LogNotInitialized();
        return nullptr;
    }
    return save->GetSaveObject<T>(hash);
}

}  // namespace Kelvane
