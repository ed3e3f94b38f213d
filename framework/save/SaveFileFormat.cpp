/*
 * Turns save data into record bytes in two passes: Encode first adds up the exact size of the
 * output, allocates the buffer once, then writes it front to back. The size helpers and the Put
 * helpers are therefore twins, and a change to one side needs the same change on the other. The
 * Put helpers share a cursor passed by reference, which each moves past what it wrote. Class
 * names, members and their types come from the tables in SaveFileLayout, so both passes walk the
 * same data. Decoding is handed whole to SaveFileDecoder.
 */
#include "framework/save/SaveFileFormat.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <string_view>

#include "framework/save/NrbfTypes.h"
#include "framework/save/SaveFileDecoder.h"
#include "framework/save/SaveFileLayout.h"

namespace Kelvane {

namespace {

using namespace SaveFileLayout;

static_assert(std::endian::native == std::endian::little, "values are copied as they lie in memory");

// Ids in the order the usual writers hand them out: the root, the library, the two objects the
// root refers to, the containers (met in the array), the list's item array, then the texts.
constexpr int32_t ROOT_ID = 1;
constexpr int32_t LIBRARY_ID = 2;
constexpr int32_t SAVE_OBJECTS_ID = 3;
constexpr int32_t LIST_ID = 4;
// Containers take consecutive ids from here on, so this must stay the highest of the fixed ids.
constexpr int32_t FIRST_CONTAINER_ID = 5;
constexpr int32_t HEADER_ID = -1;
constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t MINOR_VERSION = 0;

// One record type byte and four 32-bit integers.
constexpr std::size_t HEADER_SIZE = 17;
// A record type byte and the 32-bit id it points to.
constexpr std::size_t REFERENCE_SIZE = 5;
// A record type byte, the object's own id and the id of the object whose class layout it reuses.
constexpr std::size_t CLASS_WITH_ID_SIZE = 9;
// Root values: two references, three floats and one date-time.
constexpr std::size_t ROOT_VALUES_SIZE = 2 * REFERENCE_SIZE + 3 * 4 + 8;
constexpr std::size_t LIST_VALUES_SIZE = REFERENCE_SIZE + 4 + 4;

// Counts seven bits per byte, and at least one byte even for zero: 127 takes 1, 128 takes 2 and
// 16384 takes 3.
std::size_t VarintSize(std::size_t value) {
    std::size_t size = 1;
    for (; value >= 0x80; value >>= 7) {
        ++size;
    }
    return size;
}

std::size_t TextSize(std::string_view text) { return VarintSize(text.size()) + text.size(); }

// Must agree with the last loop of PutClassInfo. Strings fall to the default, as their binary type
// says everything.
std::size_t AdditionalInfoSize(const Member& member) {
    switch (member.binaryType) {
        case NrbfBinaryType::Primitive:
            return 1;
        case NrbfBinaryType::SystemClass:
            return TextSize(member.typeName);
        case NrbfBinaryType::Class:
            return TextSize(member.typeName) + 4;
        default:
            return 0;
    }
}

// Object id, class name, member count, member names, binary types, additional type infos.
std::size_t ClassInfoSize(std::string_view className, std::span<const Member> members) {
    // The library id that follows some class records is left out, because the list's record has
    // none; callers add those 4 bytes themselves.
    std::size_t size = 4 + TextSize(className) + 4;
    for (const Member& member : members) {
        size += TextSize(member.name) + 1 + AdditionalInfoSize(member);
    }
    return size;
}

// Record type, id, array kind, rank, length, item binary type, item class and its library.
std::size_t ArrayHeaderSize() { return 1 + 4 + 1 + 4 + 4 + 1 + TextSize(CONTAINER_CLASS) + 4; }

// Mirrors the record choice in PutNullRun: a lone null is just its type byte, a run up to 255 adds
// a one-byte count, a longer one a 32-bit count.
std::size_t NullRunSize(int32_t count) {
    if (count == 0) {
        return 0;
    }
    if (count == 1) {
        return 1;
    }
    return count < 256 ? 2 : 5;
}

// The list's capacity as if it grew by appends from empty: none, then 4, doubling.
int32_t ListCapacity(int32_t count) {
    if (count == 0) {
        return 0;
    }
    // Rounds up to a power of two: 3 gives 4, 4 stays 4 and 5 gives 8.
    return std::max<int32_t>(4, static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(count))));
}

// Nothing here checks for the buffer's end, so the size computed beforehand has to cover every
// write.
void PutByte(uint8_t*& at, uint8_t value) { *at++ = value; }

void PutRecord(uint8_t*& at, NrbfRecordType type) { PutByte(at, static_cast<uint8_t>(type)); }

void PutInt32(uint8_t*& at, int32_t value) {
    std::memcpy(at, &value, sizeof value);
    at += sizeof value;
}

void PutInt64(uint8_t*& at, uint64_t value) {
    std::memcpy(at, &value, sizeof value);
    at += sizeof value;
}

void PutFloat(uint8_t*& at, float value) { PutInt32(at, std::bit_cast<int32_t>(value)); }

// The length goes first, low seven bits at a time, with the high bit set while more bytes follow:
// 300 becomes 0xAC 0x02.
void PutText(uint8_t*& at, std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) {
        PutByte(at, static_cast<uint8_t>(length | 0x80));
    }
    PutByte(at, static_cast<uint8_t>(length));
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!text.empty()) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    }
}

void PutReference(uint8_t*& at, int32_t id) {
    PutRecord(at, NrbfRecordType::MemberReference);
    PutInt32(at, id);
}

// The format groups this by column, not by member: all names, then all binary types, then the
// extra type information, hence three loops over the same members.
void PutClassInfo(uint8_t*& at, int32_t id, std::string_view className, std::span<const Member> members) {
    PutInt32(at, id);
    PutText(at, className);
    PutInt32(at, static_cast<int32_t>(members.size()));
    for (const Member& member : members) {
        PutText(at, member.name);
    }
    for (const Member& member : members) {
        PutByte(at, static_cast<uint8_t>(member.binaryType));
    }
    for (const Member& member : members) {
        switch (member.binaryType) {
            case NrbfBinaryType::Primitive:
                PutByte(at, static_cast<uint8_t>(member.primitiveType));
                break;
            case NrbfBinaryType::SystemClass:
                PutText(at, member.typeName);
                break;
            case NrbfBinaryType::Class:
                PutText(at, member.typeName);
                PutInt32(at, LIBRARY_ID);
                break;
            default:
                break;
        }
    }
}

void PutArrayHeader(uint8_t*& at, int32_t id, int32_t length) {
    PutRecord(at, NrbfRecordType::BinaryArray);
    PutInt32(at, id);
    PutByte(at, static_cast<uint8_t>(NrbfArrayType::Single));
    PutInt32(at, 1);
    PutInt32(at, length);
    PutByte(at, static_cast<uint8_t>(NrbfBinaryType::Class));
    PutText(at, CONTAINER_CLASS);
    PutInt32(at, LIBRARY_ID);
}

// A count of zero writes nothing, which is the case when the list exactly fills its capacity.
void PutNullRun(uint8_t*& at, int32_t count) {
    if (count == 1) {
        PutRecord(at, NrbfRecordType::ObjectNull);
    } else if (count > 1 && count < 256) {
        PutRecord(at, NrbfRecordType::ObjectNullMultiple256);
        PutByte(at, static_cast<uint8_t>(count));
    } else if (count >= 256) {
        PutRecord(at, NrbfRecordType::ObjectNullMultiple);
        PutInt32(at, count);
    }
}

}  // namespace

std::vector<uint8_t> SaveFileFormat::Encode(const SaveFileData& data) {
    const auto& containers = data.saveObjects;
    const auto count = static_cast<int32_t>(containers.size());
    const int32_t capacity = ListCapacity(count);
    // With three containers, they get ids 5 to 7, the item array 8 and the texts 9 to 11.
    const int32_t itemsId = FIRST_CONTAINER_ID + count;
    const int32_t firstTextId = itemsId + 1;

    std::size_t size = HEADER_SIZE;
    size += 1 + 4 + TextSize(LIBRARY_NAME);
    size += 1 + ClassInfoSize(GLOBAL_SAVE_CLASS, GLOBAL_SAVE_MEMBERS) + 4 + ROOT_VALUES_SIZE;
    size += ArrayHeaderSize() + REFERENCE_SIZE * containers.size();
    size += 1 + ClassInfoSize(LIST_CLASS, LIST_MEMBERS) + LIST_VALUES_SIZE;
    for (const SaveFileData::Container& container : containers) {
        // Values of one container: hash, the string record's type byte, id and text, then the
        // restored flag.
        size += 4 + 1 + 4 + TextSize(container.json) + 1;
    }
    if (count > 0) {
        // Only the first container spells out its class; the others cost a short head each. The
        // check on count also keeps the subtraction below from wrapping around for an empty save.
        size += 1 + ClassInfoSize(CONTAINER_CLASS, CONTAINER_MEMBERS) + 4;
        size += CLASS_WITH_ID_SIZE * (containers.size() - 1);
    }
    size += ArrayHeaderSize() + REFERENCE_SIZE * containers.size() + NullRunSize(capacity - count);
    size += 1;

    std::vector<uint8_t> bytes(size);
    uint8_t* at = bytes.data();

    PutRecord(at, NrbfRecordType::SerializedStreamHeader);
    PutInt32(at, ROOT_ID);
    PutInt32(at, HEADER_ID);
    PutInt32(at, MAJOR_VERSION);
    PutInt32(at, MINOR_VERSION);

    PutRecord(at, NrbfRecordType::BinaryLibrary);
    PutInt32(at, LIBRARY_ID);
    PutText(at, LIBRARY_NAME);

    PutRecord(at, NrbfRecordType::ClassWithMembersAndTypes);
    PutClassInfo(at, ROOT_ID, GLOBAL_SAVE_CLASS, GLOBAL_SAVE_MEMBERS);
    PutInt32(at, LIBRARY_ID);
    // The values must follow the order of GLOBAL_SAVE_MEMBERS, since nothing in the stream labels
    // them. Both references point forward to records written further on.
    PutReference(at, SAVE_OBJECTS_ID);
    PutReference(at, LIST_ID);
    PutFloat(at, data.gameTime);
    PutInt64(at, data.lastExitTime.ToBinary());
    PutFloat(at, data.lastFlushTime);
    PutFloat(at, data.time);

    PutArrayHeader(at, SAVE_OBJECTS_ID, count);
    for (int32_t i = 0; i < count; ++i) {
        PutReference(at, FIRST_CONTAINER_ID + i);
    }

    // The list holds the very containers of the array; its version counts the appends.
    PutRecord(at, NrbfRecordType::SystemClassWithMembersAndTypes);
    PutClassInfo(at, LIST_ID, LIST_CLASS, LIST_MEMBERS);
    PutReference(at, itemsId);
    PutInt32(at, count);
    PutInt32(at, count);

    for (int32_t i = 0; i < count; ++i) {
        const SaveFileData::Container& container = containers[static_cast<std::size_t>(i)];
        // The first container's record defines the layout, so it has to come before the ones that
        // name its id instead of repeating the class.
        if (i == 0) {
            PutRecord(at, NrbfRecordType::ClassWithMembersAndTypes);
            PutClassInfo(at, FIRST_CONTAINER_ID, CONTAINER_CLASS, CONTAINER_MEMBERS);
            PutInt32(at, LIBRARY_ID);
        } else {
            PutRecord(at, NrbfRecordType::ClassWithId);
            PutInt32(at, FIRST_CONTAINER_ID + i);
            PutInt32(at, FIRST_CONTAINER_ID);
        }
        PutInt32(at, container.hash);
        PutRecord(at, NrbfRecordType::BinaryObjectString);
        PutInt32(at, firstTextId + i);
        PutText(at, container.json);
        PutByte(at, container.restored ? 1 : 0);
    }

    // The length is the capacity, not the count: five containers give a length of 8, five
    // references and a run of three nulls. An empty list still gets its array, of length 0.
    PutArrayHeader(at, itemsId, capacity);
    for (int32_t i = 0; i < count; ++i) {
        PutReference(at, FIRST_CONTAINER_ID + i);
    }
    PutNullRun(at, capacity - count);

    PutRecord(at, NrbfRecordType::MessageEnd);
    // Catches the size pass and the write pass drifting apart, but only in builds that keep
    // assertions, and only after the bytes are written.
    assert(at == bytes.data() + bytes.size());
    return bytes;
}

SaveFileFormat::DecodeResult SaveFileFormat::Decode(std::span<const uint8_t> bytes) {
    // A decoder carries its read position and object tables as state, so each call makes a new
    // one.
    return SaveFileDecoder(bytes).Decode();
}

}  // namespace Kelvane
