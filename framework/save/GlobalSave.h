#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/KeyHash.h"
#include "framework/save/ISaveObject.h"
#include "framework/save/SaveDateTime.h"
#include "framework/save/SaveFileData.h"
#include "framework/save/SavedDataContainer.h"

namespace Kelvane {

// The whole save: one container per save object and the play-time bookkeeping. The file
// carries `saveObjects` (the containers as of the last flush); `saveObjectsList` is the live
// list, built from them at load and grown by first requests of new keys.
class GlobalSave {
public:
    GlobalSave() = default;
    // The save as a file stored it.
    explicit GlobalSave(SaveFileData stored);
    GlobalSave(GlobalSave&&) = default;
    GlobalSave& operator=(GlobalSave&&) = default;

    // Prepares a loaded save: the live list restarts from the stored containers, none of them
    // restored, and both time stamps become `time`.
    void Init(float time);
    // Brings every live object's JSON up to date (objects nobody requested keep their text
    // byte for byte), takes that as the stored state and adds the time since the last flush
    // to the game time.
    void Flush(bool updateLastExitTime);

    // The live object of type T under the key: restored from its JSON on first request (a
    // text that cannot be read gives a fresh object and an error log), or created fresh for a
    // key the save does not have. Null, with an error, when the key holds another type.
    template <class T>
    T* GetSaveObject(int32_t hash);
    template <class T>
    T* GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(KeyHash::Of(uniqueName));
    }

    // Logs every container's key and object (debug aid).
    void Info() const;

    // The stored state as the file carries it, for a writer to encode.
    SaveFileData Snapshot() const;

    float GameTime() const { return gameTime + (time - lastFlushTime); }
    SaveDateTime LastExitTime() const { return lastExitTime; }
    float Time() const { return time; }
    void SetTime(float value) { time = value; }
    const std::vector<SaveFileData::Container>& SaveObjects() const { return saveObjects; }
    const std::vector<SavedDataContainer>& SaveObjectsList() const { return saveObjectsList; }

private:
    SavedDataContainer* Find(int32_t hash);
    // Fills `object` from the container's JSON; false (logged) when the text cannot be read.
    static bool ReadStored(const SavedDataContainer& container, ISaveObject& object);
    static void LogTypeMismatch(int32_t hash);

    std::vector<SaveFileData::Container> saveObjects;
    std::vector<SavedDataContainer> saveObjectsList;
    float gameTime = 0.0f;
    SaveDateTime lastExitTime;
    float lastFlushTime = 0.0f;
    float time = 0.0f;
};

template <class T>
T* GlobalSave::GetSaveObject(int32_t hash) {
    static_assert(std::is_base_of_v<ISaveObject, T> && std::is_default_constructible_v<T>);
    SavedDataContainer* container = Find(hash);
    if (!container) {
        auto fresh = std::make_unique<T>();
        T* object = fresh.get();
        saveObjectsList.emplace_back(hash, std::move(fresh));
        return object;
    }
    if (!container->restored) {
        auto object = std::make_unique<T>();
        if (!ReadStored(*container, *object)) object = std::make_unique<T>();
        container->saveObject = std::move(object);
        container->restored = true;
    }
    T* object = dynamic_cast<T*>(container->saveObject.get());
    if (!object) LogTypeMismatch(hash);
    return object;
}

}  // namespace Kelvane
