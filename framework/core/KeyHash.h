#pragma once

#include <cstdint>
#include <string_view>

namespace Kelvane {

// The 32-bit string hash that keys the save file, skin ids and name registries. It is fixed
// forever: keys already written to players' files depend on every bit of it. Defined over
// UTF-16 code units; hashing stops at the end or at the first zero unit.
class KeyHash {
public:
    static int32_t Of(std::u16string_view text);
    // UTF-8 text is hashed as the UTF-16 code units it decodes to; malformed sequences count
    // as U+FFFD, one per maximal invalid subsequence.
    static int32_t Of(std::string_view utf8);
};

}  // namespace Kelvane
