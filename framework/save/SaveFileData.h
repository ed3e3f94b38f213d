#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/save/SaveDateTime.h"

namespace Kelvane {

// What one save file carries: the stored fields of the global save and, per save object, its
// key and JSON text. A plain snapshot: the writer thread encodes it while the game goes on.
struct SaveFileData {
    struct Container {
        int32_t hash = 0;
        std::string json;
        // Written as the live state had it; readers ignore it on load.
        bool restored = false;

        bool operator==(const Container&) const = default;
    };

    std::vector<Container> saveObjects;
    float gameTime = 0.0f;
    SaveDateTime lastExitTime;
    float lastFlushTime = 0.0f;
    float time = 0.0f;

    bool operator==(const SaveFileData&) const = default;
};

}  // namespace Kelvane
