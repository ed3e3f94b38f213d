#include "framework/core/KeyHash.h"

namespace Kelvane {
namespace {

constexpr uint32_t SEED = 5381;
constexpr uint32_t SECOND_LANE_FACTOR = 1566083941;
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Two interleaved djb2-xor lanes; even units go to the first, odd units to the second.
class HashState {
public:
    // False once a zero unit ends the hash.
    bool Add(char16_t unit) {
        if (unit == 0) return false;
        uint32_t& lane = odd ? h2 : h1;
        lane = (lane * 33u) ^ unit;
        odd = !odd;
        return true;
    }

    bool AddCodePoint(char32_t codePoint) {
        if (codePoint < 0x10000) return Add(static_cast<char16_t>(codePoint));
        const char32_t offset = codePoint - 0x10000;
        return Add(static_cast<char16_t>(0xD800 + (offset >> 10))) &&
               Add(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }

    int32_t Result() const { return static_cast<int32_t>(h1 + h2 * SECOND_LANE_FACTOR); }

private:
    uint32_t h1 = SEED;
    uint32_t h2 = SEED;
    bool odd = false;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one code point starting at `index` and advances past it (or past the maximal
// invalid subsequence, which decodes to U+FFFD).
char32_t DecodeNext(std::string_view utf8, size_t& index) {
    const auto lead = static_cast<unsigned char>(utf8[index++]);
    if (lead < 0x80) return lead;

    int continuationCount = 0;
    char32_t codePoint = 0;
    // The allowed range of the second byte excludes overlong forms, surrogates and values
    // above U+10FFFF.
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuationCount = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuationCount = 2;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) secondMin = 0xA0;
        if (lead == 0xED) secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuationCount = 3;
        codePoint = lead & 0x07;
        if (lead == 0xF0) secondMin = 0x90;
        if (lead == 0xF4) secondMax = 0x8F;
    } else {
        return REPLACEMENT_CHARACTER;
    }

    for (int i = 0; i < continuationCount; ++i) {
        if (index >= utf8.size()) return REPLACEMENT_CHARACTER;
        const auto byte = static_cast<unsigned char>(utf8[index]);
        const bool valid = i == 0 ? byte >= secondMin && byte <= secondMax : IsContinuation(byte);
        if (!valid) return REPLACEMENT_CHARACTER;
        codePoint = (codePoint << 6) | (byte & 0x3F);
        ++index;
    }
    return codePoint;
}

}  // namespace

int32_t KeyHash::Of(std::u16string_view text) {
    HashState state;
    for (char16_t unit : text)
        if (!state.Add(unit)) break;
    return state.Result();
}

int32_t KeyHash::Of(std::string_view utf8) {
    HashState state;
    size_t index = 0;
    while (index < utf8.size())
        if (!state.AddCodePoint(DecodeNext(utf8, index))) break;
    return state.Result();
}

}  // namespace Kelvane
