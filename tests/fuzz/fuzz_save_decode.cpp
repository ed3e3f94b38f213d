#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "framework/save/SaveFileFormat.h"

// Any input must decode to an error or to a save that encodes and decodes back to itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Kelvane::SaveFileFormat::DecodeResult result =
        Kelvane::SaveFileFormat::Decode(std::span<const uint8_t>(data, size));
    if (!result) {
        if (result.error.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::vector<uint8_t> encoded = Kelvane::SaveFileFormat::Encode(*result.data);
    const Kelvane::SaveFileFormat::DecodeResult again = Kelvane::SaveFileFormat::Decode(encoded);
    if (!again || Kelvane::SaveFileFormat::Encode(*again.data) != encoded) {
        std::abort();
    }
    return 0;
}
