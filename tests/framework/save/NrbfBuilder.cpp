/*
 * Implements a chainable writer that appends binary records to one growing byte vector. The small
 * writers for bytes, integers and strings do the appending, and the record writers combine them,
 * starting with a byte that gives the record type. Nothing checks ids or order, so the caller must
 * supply a consistent sequence.
 */
#include "NrbfBuilder.h"

#include <bit>

namespace Kelvane::Testing {

namespace {

constexpr std::string_view LIST_NAME =
    "System.Collections.Generic.List`1[[Kelvane.SavedDataContainer, Kelvane.Framework, Version=1.0.0.0, "
    "Culture=neutral, PublicKeyToken=null]]";

}  // namespace

NrbfBuilder& NrbfBuilder::Bytes(std::initializer_list<uint8_t> values) {
    bytes.insert(bytes.end(), values);
    return *this;
}

NrbfBuilder& NrbfBuilder::Raw(std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
}

// Each length byte carries seven bits, lowest first, with the top bit set while more follow. A
// length of 300 becomes 0xAC 0x02, and a length below 128 takes one byte.
NrbfBuilder& NrbfBuilder::Text(std::string_view text) {
    std::size_t length = text.size();
    while (length >= 0x80) {
        bytes.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    bytes.push_back(static_cast<uint8_t>(length));
    return Raw(text);
}

// Writes the lowest byte first whatever the host's byte order. The unsigned cast keeps the shifts
// free of sign extension, so -1 gives four 0xFF bytes.
NrbfBuilder& NrbfBuilder::Int32(int32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    }
    return *this;
}

NrbfBuilder& NrbfBuilder::UInt64(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    return *this;
}

NrbfBuilder& NrbfBuilder::Float(float value) { return Int32(std::bit_cast<int32_t>(value)); }

NrbfBuilder& NrbfBuilder::Header(int32_t rootId) { return Bytes({0}).Int32(rootId).Int32(-1).Int32(1).Int32(0); }

NrbfBuilder& NrbfBuilder::Library(int32_t id, std::string_view name) { return Bytes({12}).Int32(id).Text(name); }

NrbfBuilder& NrbfBuilder::Reference(int32_t id) { return Bytes({9}).Int32(id); }

NrbfBuilder& NrbfBuilder::Null() { return Bytes({10}); }

NrbfBuilder& NrbfBuilder::String(int32_t id, std::string_view text) { return Bytes({6}).Int32(id).Text(text); }

NrbfBuilder& NrbfBuilder::GlobalSaveClass(int32_t id, int32_t libraryId) {
    Bytes({5}).Int32(id).Text("Kelvane.GlobalSave").Int32(6);
    Text("saveObjects").Text("saveObjectsList").Text("gameTime").Text("lastExitTime").Text("lastFlushTime");
    Text("<Time>k__BackingField");
    // One type byte for each of the six members, in the order of the names above. The details that
    // follow must keep that order too.
    Bytes({4, 3, 0, 0, 0, 0});
    Text("Kelvane.SavedDataContainer[]").Int32(libraryId).Text(LIST_NAME).Bytes({11, 13, 11, 11});
    return Int32(libraryId);
}

NrbfBuilder& NrbfBuilder::ContainerClass(int32_t id, int32_t libraryId) {
    Bytes({5}).Int32(id).Text("Kelvane.SavedDataContainer").Int32(3);
    Text("hash").Text("json").Text("<Restored>k__BackingField");
    return Bytes({0, 1, 0, 8, 1}).Int32(libraryId);
}

// Unlike the other two class records, this one does not end with a library id.
NrbfBuilder& NrbfBuilder::ListClass(int32_t id, int32_t libraryId) {
    Bytes({4}).Int32(id).Text(LIST_NAME).Int32(3);
    Text("_items").Text("_size").Text("_version");
    return Bytes({4, 0, 0}).Text("Kelvane.SavedDataContainer[]").Int32(libraryId).Bytes({8, 8});
}

// Reuses the member layout of the class record already written under metadataId, so only the
// values follow.
NrbfBuilder& NrbfBuilder::WithId(int32_t id, int32_t metadataId) { return Bytes({1}).Int32(id).Int32(metadataId); }

NrbfBuilder& NrbfBuilder::ContainerArray(int32_t id, int32_t length, int32_t libraryId) {
    return Bytes({7})
        .Int32(id)
        .Bytes({0})
        .Int32(1)
        .Int32(length)
        .Bytes({4})
        .Text("Kelvane.SavedDataContainer")
        .Int32(libraryId);
}

NrbfBuilder& NrbfBuilder::End() { return Bytes({11}); }

}  // namespace Kelvane::Testing
