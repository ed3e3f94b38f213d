/*
 * Names the byte codes that mark records, member types and arrays in the save file. The values are
 * written out because they are the stored form: renumbering one would make existing files
 * unreadable.
 */
#pragma once

#include <cstdint>

namespace Kelvane {

// Enumerations of the binary record format [MS-NRBF] that the save file uses; one byte each.

enum class NrbfRecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
};

enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Only some codes of the format are listed, hence the gaps between the numbers.
enum class NrbfPrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Int32 = 8,
    Single = 11,
    DateTime = 13,
};

// Describes the shape of an array, and is unrelated to NrbfPrimitiveType::Single, which is a
// number type.
enum class NrbfArrayType : uint8_t {
    Single = 0,
};

}  // namespace Kelvane
