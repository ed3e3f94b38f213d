/*
 * Moves save data between the stored containers, which a file carries, and the live list, which
 * the game works on. Init fills the live list from the stored one, GetSaveObject turns text into
 * objects on demand, and Flush writes the objects back to text and copies the result into the
 * stored list. Snapshot reads only the stored list, so Flush has to come first for recent changes
 * to be in it.
 */
#include "framework/save/GlobalSave.h"

#include <chrono>

#include "engine/core/Log.h"
#include "framework/core/TimeUtils.h"

namespace Kelvane {
namespace {

// Ticks (100 ns) from 0001-01-01 to 1970-01-01.
constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000;

SaveDateTime LocalNow() {
    // One microsecond is 10 ticks, so a second past the 1970 epoch adds 10,000,000 ticks to the
    // base.
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(TimeUtils::Now().time_since_epoch());
    return {sinceEpoch.count() * 10 + UNIX_EPOCH_TICKS, SaveDateTime::Kind::Local};
}

}  // namespace

GlobalSave::GlobalSave(SaveFileData stored)
    : saveObjects(std::move(stored.saveObjects)),
      gameTime(stored.gameTime),
      lastExitTime(stored.lastExitTime),
      lastFlushTime(stored.lastFlushTime),
      time(stored.time) {}

void GlobalSave::Init(float startTime) {
    saveObjectsList.clear();
    saveObjectsList.reserve(saveObjects.size());
    for (const SaveFileData::Container& stored : saveObjects) saveObjectsList.emplace_back(stored.hash, stored.json);
    lastFlushTime = startTime;
    time = startTime;
}

void GlobalSave::Flush(bool updateLastExitTime) {
    // The live list starts as a copy of the stored one and only grows at its end, so index i means
    // the same container in both.
    saveObjects.resize(saveObjectsList.size());
    for (std::size_t i = 0; i < saveObjectsList.size(); ++i) {
        SavedDataContainer& container = saveObjectsList[i];
        // The object copies its run-time state into its fields first, since ToJson on the next
        // line reads those fields.
        if (container.saveObject) container.saveObject->Flush();
        if (container.restored) container.json = SaveFields::ToJson(*container.saveObject);
        SaveFileData::Container& stored = saveObjects[i];
        stored.hash = container.hash;
        stored.json = container.json;
        stored.restored = container.restored;
    }
    // Moving lastFlushTime up to time keeps the span from being counted twice. With gameTime 100,
    // lastFlushTime 20 and time 50, GameTime gives 130 both before and after the flush.
    gameTime += time - lastFlushTime;
    lastFlushTime = time;
    if (updateLastExitTime) lastExitTime = LocalNow();
}

void GlobalSave::Info() const {
    for (const SavedDataContainer& container : saveObjectsList) {
        Engine::Log::Info("Hash: " + std::to_string(container.hash));
        Engine::Log::Info("Save Object: " +
                          (container.saveObject ? SaveFields::ToJson(*container.saveObject) : "null"));
    }
}

SaveFileData GlobalSave::Snapshot() const { return {saveObjects, gameTime, lastExitTime, lastFlushTime, time}; }

// The result points into the vector, so it is good only until GetSaveObject appends another
// container.
SavedDataContainer* GlobalSave::Find(int32_t hash) {
    for (SavedDataContainer& container : saveObjectsList)
        if (container.hash == hash) return &container;
    return nullptr;
}

bool GlobalSave::ReadStored(const SavedDataContainer& container, ISaveObject& object) {
    // A container the file recorded before its first flush has no text: nothing to restore.
    if (container.json.empty()) return true;
    std::string error;
    // A failed read may leave the object partly filled, so on false GetSaveObject replaces it with
    // a new one.
    if (SaveFields::FromJson(container.json, object, error)) return true;
    Engine::Log::Error("[Save Controller]: Save object " + std::to_string(container.hash) +
                       " cannot be read, it starts from its defaults: " + error);
    return false;
}

void GlobalSave::LogTypeMismatch(int32_t hash) {
    Engine::Log::Error("[Save Controller]: Save object " + std::to_string(hash) +
                       " was requested as another type than it was created with");
}

}  // namespace Kelvane
