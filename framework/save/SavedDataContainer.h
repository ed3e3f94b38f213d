#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/save/ISaveObject.h"

namespace Kelvane {

// One save object of the save: its key, its JSON text as of the last flush and, once some
// owner has asked for it during this run, the live object.
struct SavedDataContainer {
    // A container as the file had it: its object is built on first request.
    SavedDataContainer(int32_t hash, std::string json) : hash(hash), json(std::move(json)) {}
    // A container for a key the file did not have; no JSON until the next flush.
    SavedDataContainer(int32_t hash, std::unique_ptr<ISaveObject> saveObject)
        : hash(hash), restored(true), saveObject(std::move(saveObject)) {}

    int32_t hash = 0;
    std::string json;
    // True once saveObject is live.
    bool restored = false;
    std::unique_ptr<ISaveObject> saveObject;
};

}  // namespace Kelvane
