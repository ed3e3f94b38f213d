#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/save/SaveFileData.h"

namespace Kelvane {

// The save file as bytes: one object graph in the binary record format [MS-NRBF] whose root
// is a Kelvane.GlobalSave. Encoding writes what the usual writers of that format write for
// the graph; decoding accepts any arrangement such writers produce and rejects the rest.
class SaveFileFormat {
public:
    struct DecodeResult {
        // Set on success; `error` is empty then.
        std::optional<SaveFileData> data;
        // Why the bytes are not a save file, with the byte offset where that was found.
        std::string error;

        explicit operator bool() const { return data.has_value(); }
    };

    // Every JSON text must be shorter than 2^31 bytes, as the format's length prefix allows.
    static std::vector<uint8_t> Encode(const SaveFileData& data);

    // Never throws; what it allocates is bounded by the size of `bytes`.
    static DecodeResult Decode(std::span<const uint8_t> bytes);
};

}  // namespace Kelvane
