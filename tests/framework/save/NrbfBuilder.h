#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Kelvane::Testing {

// Writes binary record streams by hand, record by record, the way an independent writer of
// the format would, so tests can build files the encoder never produces.
class NrbfBuilder {
public:
    NrbfBuilder& Bytes(std::initializer_list<uint8_t> values);
    // Text bytes with no length in front.
    NrbfBuilder& Raw(std::string_view text);
    // The format's string: a 7-bit variable-length byte count, then the bytes.
    NrbfBuilder& Text(std::string_view text);
    NrbfBuilder& Int32(int32_t value);
    NrbfBuilder& UInt64(uint64_t value);
    NrbfBuilder& Float(float value);

    NrbfBuilder& Header(int32_t rootId);
    NrbfBuilder& Library(int32_t id, std::string_view name);
    NrbfBuilder& Reference(int32_t id);
    NrbfBuilder& Null();
    NrbfBuilder& String(int32_t id, std::string_view text);
    // Class records up to their member values, members in declaration order.
    NrbfBuilder& GlobalSaveClass(int32_t id, int32_t libraryId);
    NrbfBuilder& ContainerClass(int32_t id, int32_t libraryId);
    NrbfBuilder& ListClass(int32_t id, int32_t libraryId);
    NrbfBuilder& WithId(int32_t id, int32_t metadataId);
    // A single-dimensional array of containers, up to its items.
    NrbfBuilder& ContainerArray(int32_t id, int32_t length, int32_t libraryId);
    NrbfBuilder& End();

    const std::vector<uint8_t>& Data() const { return bytes; }

private:
    std::vector<uint8_t> bytes;
};

}  // namespace Kelvane::Testing
