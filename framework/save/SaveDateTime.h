#pragma once

#include <cstdint>

namespace Kelvane {

// The save file's 64-bit date-time: 62 bits of ticks (100 ns since 0001-01-01 00:00:00) and
// the kind in the top two bits.
struct SaveDateTime {
    enum class Kind : uint8_t {
        Unspecified = 0,
        Utc = 1,
        Local = 2,
        // A local time inside the repeated hour of a daylight-saving change; some writers
        // flag it so.
        LocalAmbiguousDst = 3,
    };

    // 9999-12-31 23:59:59.9999999, the last representable instant.
    static constexpr int64_t MAX_TICKS = 3155378975999999999;
    static constexpr uint64_t TICKS_MASK = (uint64_t{1} << 62) - 1;

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    uint64_t ToBinary() const { return static_cast<uint64_t>(ticks) | static_cast<uint64_t>(kind) << 62; }

    static SaveDateTime FromBinary(uint64_t binary) {
        return {static_cast<int64_t>(binary & TICKS_MASK), static_cast<Kind>(binary >> 62)};
    }

    bool operator==(const SaveDateTime&) const = default;
};

}  // namespace Kelvane
