/*
 * Turns the bytes of a save file, an NRBF object stream, into SaveFileData, or into an error text
 * that mostly names the offending byte. Decode runs the passes in a fixed order: the header, then
 * the records, then a check of the references between objects, then the building of the result.
 * While reading, each object gets a record in the list of its kind and an entry in the id table,
 * and members that point at other objects keep just the id, with 0 for null. The readers share one
 * cursor, `pos`, and `lastRead`, the start of the latest value, which Fail reports. The first
 * failure sets `error` and returns false up through all callers, so nothing is read after it.
 */
#include "framework/save/SaveFileDecoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace Kelvane {

namespace {

using namespace SaveFileLayout;

// ReadScalar copies file bytes straight into integers and floats, and the format stores them
// little-endian; on a big-endian machine every number would come out byte-swapped.
static_assert(std::endian::native == std::endian::little, "values are copied as they lie in memory");

// Writers share a text between containers through references, so the texts handed out may
// add up to more than the file holds; each sharing costs a 5-byte reference, and this bound
// leaves room for sharing texts of a few hundred bytes without letting a small file expand
// into a huge one.
constexpr std::size_t TEXT_EXPANSION_LIMIT = 64;

// Rough sizes of a record per object and per container, to size the tables once for files
// up to PRESIZED_BYTES; past that they grow with the objects actually met.
constexpr std::size_t BYTES_PER_OBJECT_ESTIMATE = 32;
constexpr std::size_t BYTES_PER_CONTAINER_ESTIMATE = 48;
constexpr std::size_t PRESIZED_BYTES = std::size_t{1} << 20;

// ReadHeader accepts exactly this pair. Its error message spells out "1.0" as text, so a change
// here needs the same change there.
constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t MINOR_VERSION = 0;

// The type byte comes straight from the file, so it may match no case; such a value drops out of
// the switch to the return at the end instead of being an error here.
std::string_view RecordName(uint8_t type) {
    switch (static_cast<NrbfRecordType>(type)) {
        case NrbfRecordType::SerializedStreamHeader:
            return "SerializedStreamHeader";
        case NrbfRecordType::ClassWithId:
            return "ClassWithId";
        case NrbfRecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case NrbfRecordType::ClassWithMembers:
            return "ClassWithMembers";
        case NrbfRecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case NrbfRecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case NrbfRecordType::BinaryObjectString:
            return "BinaryObjectString";
        case NrbfRecordType::BinaryArray:
            return "BinaryArray";
        case NrbfRecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case NrbfRecordType::MemberReference:
            return "MemberReference";
        case NrbfRecordType::ObjectNull:
            return "ObjectNull";
        case NrbfRecordType::MessageEnd:
            return "MessageEnd";
        case NrbfRecordType::BinaryLibrary:
            return "BinaryLibrary";
        case NrbfRecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case NrbfRecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
    }
    return "unknown";
}

// Gives both the number and the name, so a byte without a name can still be told from the message.
std::string RecordLabel(uint8_t type) {
    return "record type " + std::to_string(type) + " (" + std::string(RecordName(type)) + ")";
}

// The phrases carry their article because the errors join them as "<actual> where <expected>
// belongs". Kinds without a phrase, such as None and Library, come out as "nothing".
std::string_view KindName(SaveObjectKind kind) {
    switch (kind) {
        case SaveObjectKind::GlobalSave:
            return "a Kelvane.GlobalSave";
        case SaveObjectKind::Container:
            return "a Kelvane.SavedDataContainer";
        case SaveObjectKind::List:
            return "a list of containers";
        case SaveObjectKind::ContainerArray:
            return "an array of containers";
        case SaveObjectKind::String:
            return "a string";
        default:
            return "nothing";
    }
}

// The position of a member in the returned table is its field number: ReadLayout stores it and the
// switches in ReadRootValue, ReadContainerValue and ReadListValue select by it. The order of a
// table and its field constants must therefore change together. The default stands for List, the
// one other kind ReadClass passes on.
std::span<const Member> MembersOf(SaveObjectKind kind) {
    switch (kind) {
        case SaveObjectKind::GlobalSave:
            return GLOBAL_SAVE_MEMBERS;
        case SaveObjectKind::Container:
            return CONTAINER_MEMBERS;
        default:
            return LIST_MEMBERS;
    }
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text).push_back('\'');
    return quoted;
}

}  // namespace

// Copies a fixed-size value at the cursor and moves past it. When too few bytes remain the cursor
// stays put, which FailTruncated relies on to count what is left. Values in the file have no
// alignment, hence the memcpy in place of a cast pointer.
template <typename Value>
bool SaveFileDecoder::ReadScalar(Value& value, std::string_view what) {
    lastRead = pos;
    // `pos` does not pass the end, so this subtraction cannot wrap, whereas `pos + sizeof value`
    // would need an overflow argument of its own.
    if (bytes.size() - pos < sizeof value) {
        return FailTruncated(sizeof value, what);
    }
    std::memcpy(&value, bytes.data() + pos, sizeof value);
    pos += sizeof value;
    return true;
}

// Reads an object-valued member and stores the id of its object in the given field of
// records[index]. The list and index are passed rather than a reference to the record, which would
// dangle once the list reallocates. A null member stores 0, which Build takes as "no object".
template <typename Record>
bool SaveFileDecoder::ReadReferenceInto(SaveObjectKind expected, std::vector<Record>& records, uint32_t index,
                                        int32_t Record::*field) {
    // Inline objects read on the way may grow the record lists, so the field is set after.
    int32_t id = 0;
    if (!ReadReference(expected, id)) {
        return false;
    }
    records[index].*field = id;
    return true;
}

SaveFileDecoder::SaveFileDecoder(std::span<const uint8_t> bytes)
    : bytes(bytes), objects(std::min(bytes.size(), PRESIZED_BYTES) / BYTES_PER_OBJECT_ESTIMATE), libraries(1) {
    // A file of 4800 bytes reserves 100 containers and strings and 200 entries and references.
    // From 1 MiB on the figures stay at 21845 and 43690, so a large file does not cost a matching
    // amount of memory before any of it has been checked.
    const std::size_t containerEstimate = std::min(bytes.size(), PRESIZED_BYTES) / BYTES_PER_CONTAINER_ESTIMATE;
    containers.reserve(containerEstimate);
    strings.reserve(containerEstimate);
    entries.reserve(containerEstimate * 2);
    references.reserve(containerEstimate * 2);
}

SaveFileFormat::DecodeResult SaveFileDecoder::Decode() {
    SaveFileFormat::DecodeResult result;
    SaveFileData data;
    // The order matters and && stops at the first failure: references may point forward, so they
    // can be checked only after all records are read, and Build looks up ids without null checks
    // because ResolveReferences has passed. `data` moves into the result only when all four
    // succeed, so a half-built save does not get out.
    if (ReadHeader() && ReadRecords() && ResolveReferences() && Build(data)) {
        result.data = std::move(data);
    } else {
        result.error = std::move(error);
    }
    return result;
}

// The header takes 17 bytes: the type at byte 0, the root id at 1, the header id at 5, the major
// version at 9 and the minor at 13. The root id is kept for Build, as its object comes later; the
// header id is read just to move past it.
bool SaveFileDecoder::ReadHeader() {
    uint8_t type = 0;
    if (!ReadByte(type, "the serialization header")) {
        return false;
    }
    if (type != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
        return Fail("the file starts with " + RecordLabel(type) + " instead of the serialization header");
    }
    int32_t headerId = 0;
    int32_t major = 0;
    int32_t minor = 0;
    if (!ReadScalar(rootId, "the root id") || !ReadScalar(headerId, "the header id") ||
        !ReadScalar(major, "the major version") || !ReadScalar(minor, "the minor version")) {
        return false;
    }
    if (major != MAJOR_VERSION || minor != MINOR_VERSION) {
        // lastRead is the minor version at byte 13; four bytes back is the major one at byte 9,
        // where the version pair starts.
        return FailAt(lastRead - 4,
                      "format version " + std::to_string(major) + "." + std::to_string(minor) + " where 1.0 belongs");
    }
    if (rootId <= 0) {
        return FailAt(1, "root id " + std::to_string(rootId) + " is not positive");
    }
    return true;
}

// Walks the records that stand on their own until the message end, which must be the last byte of
// the file. Objects nested in members are consumed by the readers of those members and do not come
// back to this loop.
bool SaveFileDecoder::ReadRecords() {
    for (;;) {
        uint8_t type = 0;
        if (!ReadByte(type, "the record type (the message end is missing)")) {
            return false;
        }
        // Reading the rest of the record moves lastRead on, so the offset of its type byte is kept
        // for errors about the record as a whole.
        const std::size_t start = lastRead;
        switch (static_cast<NrbfRecordType>(type)) {
            case NrbfRecordType::MessageEnd:
                if (pos != bytes.size()) {
                    return FailAt(pos, std::to_string(bytes.size() - pos) + " bytes follow the message end");
                }
                return true;
            case NrbfRecordType::BinaryLibrary:
                if (!ReadLibrary()) {
                    return false;
                }
                break;
            case NrbfRecordType::ClassWithId:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
            case NrbfRecordType::BinaryObjectString:
            case NrbfRecordType::BinaryArray: {
                int32_t id = 0;
                // None lets an object of any kind stand here. The id is not needed afterwards,
                // since the object has entered the table and whoever refers to it finds it there.
                if (!ReadObject(static_cast<NrbfRecordType>(type), start, SaveObjectKind::None, id)) {
                    return false;
                }
                break;
            }
            default:
                return FailAt(start, RecordLabel(type) + " cannot stand between objects");
        }
    }
}

// Libraries have a table of their own, so a library id may equal an object id without a clash. The
// name is not judged here: CheckLibrary does that where a class uses the library, so a foreign
// library that no class names does no harm to the load.
bool SaveFileDecoder::ReadLibrary() {
    int32_t id = 0;
    std::string_view name;
    if (!ReadScalar(id, "a library id")) {
        return false;
    }
    const std::size_t idOffset = lastRead;
    if (!ReadText(name, "a library name")) {
        return false;
    }
    const auto index = static_cast<uint32_t>(libraryNames.size());
    libraryNames.push_back(name);
    if (!libraries.Insert({id, SaveObjectKind::Library, index, SaveObjectTable::NO_LAYOUT})) {
        return FailAt(idOffset, "library id " + std::to_string(id) + " is declared twice");
    }
    return true;
}

// Fails through lastRead, so it has to be called right after the library id was read; a read in
// between would make the error point at the wrong byte.
bool SaveFileDecoder::CheckLibrary(int32_t libraryId) {
    const SaveObjectTable::Entry* library = libraries.Find(libraryId);
    if (library == nullptr) {
        return Fail("library id " + std::to_string(libraryId) + " is not declared before its use");
    }
    const std::string_view name = libraryNames[library->index];
    if (name != LIBRARY_NAME) {
        return Fail("library " + Quoted(name) + " where " + Quoted(LIBRARY_NAME) + " belongs");
    }
    return true;
}

// Hands an object record to its reader, which returns the object's id through `id` so that a
// member holding the object inline can store it like a reference. Callers pass just the five
// object record types; the two class types with members share the default.
bool SaveFileDecoder::ReadObject(NrbfRecordType type, std::size_t start, SaveObjectKind expected, int32_t& id) {
    switch (type) {
        case NrbfRecordType::BinaryObjectString:
            return ReadString(start, expected, id);
        case NrbfRecordType::BinaryArray:
            return ReadArray(start, expected, id);
        case NrbfRecordType::ClassWithId:
            return ReadClassWithId(start, expected, id);
        default:
            return ReadClass(type, start, expected, id);
    }
}

bool SaveFileDecoder::ReadString(std::size_t start, SaveObjectKind expected, int32_t& id) {
    std::string_view text;
    if (!CheckKind(SaveObjectKind::String, expected, start) || !ReadScalar(id, "a string's object id")) {
        return false;
    }
    // Kept because ReadText moves lastRead, while Register has to report a bad or repeated id at
    // the place of the id. The array and class readers do the same.
    const std::size_t idOffset = lastRead;
    uint32_t index = 0;
    if (!ReadText(text, "a string") ||
        !Register(id, SaveObjectKind::String, SaveObjectTable::NO_LAYOUT, idOffset, index)) {
        return false;
    }
    // A view into the file's bytes, not a copy; Build copies the texts that end up in the result.
    strings[index] = text;
    return true;
}

// Accepts one shape of array, a single-dimensional one of rank 1 whose items are containers, and
// checks each part of its description right after reading it so that Fail points at the part that
// differs.
bool SaveFileDecoder::ReadArray(std::size_t start, SaveObjectKind expected, int32_t& id) {
    if (!CheckKind(SaveObjectKind::ContainerArray, expected, start) || !ReadScalar(id, "an array's object id")) {
        return false;
    }
    const std::size_t idOffset = lastRead;
    uint8_t arrayType = 0;
    int32_t rank = 0;
    int32_t length = 0;
    uint8_t itemType = 0;
    std::string_view itemClass;
    int32_t libraryId = 0;
    if (!ReadByte(arrayType, "the array kind")) {
        return false;
    }
    if (arrayType != static_cast<uint8_t>(NrbfArrayType::Single)) {
        return Fail("array kind " + std::to_string(arrayType) + " where a single-dimensional array belongs");
    }
    if (!ReadScalar(rank, "the array rank")) {
        return false;
    }
    if (rank != 1) {
        return Fail("array of rank " + std::to_string(rank) + " where rank 1 belongs");
    }
    if (!ReadScalar(length, "the array length")) {
        return false;
    }
    if (length < 0) {
        return Fail("negative array length " + std::to_string(length));
    }
    if (!ReadByte(itemType, "the array's item type")) {
        return false;
    }
    if (itemType != static_cast<uint8_t>(NrbfBinaryType::Class)) {
        return Fail("array items of binary type " + std::to_string(itemType) + " where class items belong");
    }
    if (!ReadText(itemClass, "the array's item class")) {
        return false;
    }
    if (itemClass != CONTAINER_CLASS) {
        return Fail("array of " + Quoted(itemClass) + " where an array of " + Quoted(CONTAINER_CLASS) + " belongs");
    }
    uint32_t index = 0;
    if (!ReadScalar(libraryId, "the array's item library") || !CheckLibrary(libraryId) ||
        !Register(id, SaveObjectKind::ContainerArray, SaveObjectTable::NO_LAYOUT, idOffset, index)) {
        return false;
    }
    // The declared length is just noted and nothing is allocated from it, so a tiny file claiming
    // two billion items fails on missing data rather than on memory. It has to be set before
    // ReadArrayItems, which takes its loop bound from here.
    arrays[index].length = length;
    return ReadArrayItems(index);
}

// Collects the items as entries in the shared list, a run of nulls taking one entry. An array of
// length 8 with two references and a run of 6 nulls gives {id, 0}, {id, 0}, {0, 6}: `filled`
// reaches 8 while entryCount is 3.
bool SaveFileDecoder::ReadArrayItems(uint32_t index) {
    // Only class members hold arrays and array items are containers, whose members hold no
    // arrays, so no other array's entries can land in the middle of this one's.
    const int32_t length = arrays[index].length;
    const std::size_t firstEntry = entries.size();
    int32_t filled = 0;
    while (filled < length) {
        uint8_t type = 0;
        if (!ReadByte(type, "an array item")) {
            return false;
        }
        const std::size_t start = lastRead;
        int32_t nulls = 0;
        switch (static_cast<NrbfRecordType>(type)) {
            case NrbfRecordType::ObjectNull:
                nulls = 1;
                break;
            case NrbfRecordType::ObjectNullMultiple256: {
                uint8_t count = 0;
                if (!ReadByte(count, "a null run's count")) {
                    return false;
                }
                nulls = count;
                break;
            }
            case NrbfRecordType::ObjectNullMultiple:
                if (!ReadScalar(nulls, "a null run's count")) {
                    return false;
                }
                break;
            // A library may be declared just before the item that uses it. It takes no slot of the
            // array, so `filled` stays as it is.
            case NrbfRecordType::BinaryLibrary:
                if (!ReadLibrary()) {
                    return false;
                }
                continue;
            default: {
                int32_t id = 0;
                if (!ReadReferenceRecord(type, start, SaveObjectKind::Container, id)) {
                    return false;
                }
                // The id is positive here, because nulls went to the cases above and both
                // references and new objects are refused with an id below 1. A nullCount of 0
                // therefore marks a real object.
                entries.push_back({id, 0});
                ++filled;
                continue;
            }
        }
        // A run of 0 would leave an entry {0, 0}, which Build would take for an object with id 0.
        // The upper bound keeps `filled` from passing the length: with 3 items left, a run of 4 is
        // an error.
        if (nulls < 1 || nulls > length - filled) {
            return FailAt(start, "a run of " + std::to_string(nulls) + " nulls where " +
                                     std::to_string(length - filled) + " items remain");
        }
        entries.push_back({0, nulls});
        filled += nulls;
    }
    arrays[index].firstEntry = static_cast<uint32_t>(firstEntry);
    arrays[index].entryCount = static_cast<uint32_t>(entries.size() - firstEntry);
    return true;
}

// Reads a class record that spells out its own members. The record type decides which names are
// allowed: the game's two classes come with a library, the list as a system class without one. A
// known name under the wrong record type is thus reported as unknown.
bool SaveFileDecoder::ReadClass(NrbfRecordType type, std::size_t start, SaveObjectKind expected, int32_t& id) {
    std::string_view name;
    if (!ReadScalar(id, "a class record's object id")) {
        return false;
    }
    const std::size_t idOffset = lastRead;
    if (!ReadText(name, "a class name")) {
        return false;
    }
    SaveObjectKind kind = SaveObjectKind::None;
    if (type == NrbfRecordType::ClassWithMembersAndTypes) {
        if (name == GLOBAL_SAVE_CLASS) {
            kind = SaveObjectKind::GlobalSave;
        } else if (name == CONTAINER_CLASS) {
            kind = SaveObjectKind::Container;
        } else {
            return Fail("unknown class " + Quoted(name));
        }
    } else if (name == LIST_CLASS) {
        kind = SaveObjectKind::List;
    } else {
        return Fail("unknown system class " + Quoted(name));
    }
    uint32_t layoutIndex = 0;
    if (!CheckKind(kind, expected, start) || !ReadLayout(kind, name, layoutIndex)) {
        return false;
    }
    // The library id follows the member types in the record, so it can be read only after
    // ReadLayout has consumed them.
    if (type == NrbfRecordType::ClassWithMembersAndTypes) {
        int32_t libraryId = 0;
        if (!ReadScalar(libraryId, "a class's library id") || !CheckLibrary(libraryId)) {
            return false;
        }
    }
    uint32_t index = 0;
    // Registering comes before the values because ReadValues fills the record by its index. The
    // layout goes into the table with the object, so later ClassWithId records can refer to it.
    if (!Register(id, kind, layoutIndex, idOffset, index)) {
        return false;
    }
    // A copy, not a reference: values may hold inline class records, whose layouts are appended to
    // the same vector and can reallocate it in the middle of ReadValues.
    const ClassLayout layout = layouts[layoutIndex];
    return ReadValues(layout, index);
}

// Reads an object that borrows the member layout of an earlier one. If container 5 was written in
// full, container 6 may follow as just the ids 6 and 5 and its values.
bool SaveFileDecoder::ReadClassWithId(std::size_t start, SaveObjectKind expected, int32_t& id) {
    int32_t metadataId = 0;
    if (!ReadScalar(id, "an object id")) {
        return false;
    }
    const std::size_t idOffset = lastRead;
    if (!ReadScalar(metadataId, "a metadata id")) {
        return false;
    }
    const SaveObjectTable::Entry* metadata = objects.Find(metadataId);
    // Strings, arrays and objects that borrowed their layout themselves are stored with NO_LAYOUT,
    // so the metadata id must name the object whose record listed the members.
    if (metadata == nullptr || metadata->layout == SaveObjectTable::NO_LAYOUT) {
        return Fail("metadata id " + std::to_string(metadataId) + " names no class record before it");
    }
    // Copied for the same reason as in ReadClass: nested records can grow `layouts` while the
    // values are read.
    const ClassLayout layout = layouts[metadata->layout];
    uint32_t index = 0;
    if (!CheckKind(layout.kind, expected, start) ||
        !Register(id, layout.kind, SaveObjectTable::NO_LAYOUT, idOffset, index)) {
        return false;
    }
    return ReadValues(layout, index);
}

// Checks the member list of a class against its table and notes the order the file uses. Members
// may come in any order: if the file lists the table's third member first, fieldOfMember[0]
// becomes 2 and ReadValues reads the first value into that field.
bool SaveFileDecoder::ReadLayout(SaveObjectKind kind, std::string_view className, uint32_t& layoutIndex) {
    const std::span<const Member> members = MembersOf(kind);
    int32_t memberCount = 0;
    if (!ReadScalar(memberCount, "a member count")) {
        return false;
    }
    if (memberCount != static_cast<int32_t>(members.size())) {
        return Fail(Quoted(className) + " has " + std::to_string(memberCount) + " members where " +
                    std::to_string(members.size()) + " belong");
    }
    ClassLayout layout;
    layout.kind = kind;
    layout.memberCount = static_cast<uint8_t>(memberCount);
    uint32_t seen = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::string_view name;
        if (!ReadText(name, "a member name")) {
            return false;
        }
        std::size_t field = 0;
        while (field < members.size() && members[field].name != name) {
            ++field;
        }
        if (field == members.size()) {
            return Fail(Quoted(className) + " has no member " + Quoted(name));
        }
        // One bit per field already met. With the count equal to the table's, no unknown names and
        // no repeats, every member is present exactly once, so ReadValues leaves no field unset.
        if ((seen & (1u << field)) != 0) {
            return Fail("member " + Quoted(name) + " of " + Quoted(className) + " appears twice");
        }
        seen |= 1u << field;
        layout.fieldOfMember[i] = static_cast<uint8_t>(field);
    }
    const std::size_t typesOffset = pos;
    std::array<uint8_t, MAX_MEMBERS> binaryTypes{};
    // The record holds the binary types of all members in one block, and the details of those that
    // need any come after it. The types are therefore gathered first and checked in a second loop,
    // which reads the details as it goes; typesOffset + i gives back the place of each type byte.
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!ReadByte(binaryTypes[i], "a member's binary type")) {
            return false;
        }
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member& member = members[layout.fieldOfMember[i]];
        if (binaryTypes[i] != static_cast<uint8_t>(member.binaryType)) {
            return FailAt(typesOffset + i, "member " + Quoted(member.name) + " of " + Quoted(className) +
                                               " has binary type " + std::to_string(binaryTypes[i]) + " where " +
                                               std::to_string(static_cast<int>(member.binaryType)) + " belongs");
        }
        if (!ReadMemberType(member, className)) {
            return false;
        }
    }
    layoutIndex = static_cast<uint32_t>(layouts.size());
    layouts.push_back(layout);
    return true;
}

// Consumes the detail that belongs to a member's binary type: one byte for a primitive, a type
// name for a system class, a type name and a library id for other classes, nothing for the rest.
// Reading too much or too little here would shift everything after it.
bool SaveFileDecoder::ReadMemberType(const Member& member, std::string_view className) {
    const std::string memberLabel = "member " + Quoted(member.name) + " of " + Quoted(className);
    switch (member.binaryType) {
        case NrbfBinaryType::Primitive: {
            uint8_t primitive = 0;
            if (!ReadByte(primitive, "a member's primitive type")) {
                return false;
            }
            if (primitive != static_cast<uint8_t>(member.primitiveType)) {
                return Fail(memberLabel + " has primitive type " + std::to_string(primitive) + " where " +
                            std::to_string(static_cast<int>(member.primitiveType)) + " belongs");
            }
            return true;
        }
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class: {
            std::string_view typeName;
            if (!ReadText(typeName, "a member's type name")) {
                return false;
            }
            if (typeName != member.typeName) {
                return Fail(memberLabel + " is of type " + Quoted(typeName) + " where " + Quoted(member.typeName) +
                            " belongs");
            }
            int32_t libraryId = 0;
            // For a system class the first operand already decides, so no library id is read; the
            // file has none there.
            return member.binaryType == NrbfBinaryType::SystemClass ||
                   (ReadScalar(libraryId, "a member's library id") && CheckLibrary(libraryId));
        }
        default:
            return true;
    }
}

// Reads the values in the order of the file and sends each to its field through the layout. The
// record is passed by index because nested objects may move the lists while this loop runs.
bool SaveFileDecoder::ReadValues(const ClassLayout& layout, uint32_t index) {
    for (uint8_t i = 0; i < layout.memberCount; ++i) {
        const uint8_t field = layout.fieldOfMember[i];
        bool read = false;
        switch (layout.kind) {
            case SaveObjectKind::GlobalSave:
                read = ReadRootValue(field, index);
                break;
            case SaveObjectKind::Container:
                read = ReadContainerValue(field, index);
                break;
            default:
                read = ReadListValue(field, index);
                break;
        }
        if (!read) {
            return false;
        }
    }
    return true;
}

bool SaveFileDecoder::ReadRootValue(uint8_t field, uint32_t index) {
    switch (field) {
        case SAVE_OBJECTS:
            return ReadReferenceInto(SaveObjectKind::ContainerArray, roots, index, &RootRecord::saveObjects);
        case SAVE_OBJECTS_LIST:
            return ReadReferenceInto(SaveObjectKind::List, roots, index, &RootRecord::list);
        case GAME_TIME:
            // A scalar can go straight into the record, since reading one adds no records that
            // could move it; object members need ReadReferenceInto.
            return ReadScalar(roots[index].gameTime, "gameTime");
        case LAST_EXIT_TIME: {
            uint64_t binary = 0;
            if (!ReadScalar(binary, "lastExitTime")) {
                return false;
            }
            const SaveDateTime dateTime = SaveDateTime::FromBinary(binary);
            // FromBinary masks the ticks to 62 bits, so they cannot be negative, but 62 bits reach
            // about 4.6e18 and the last valid tick is about 3.16e18. Only the upper end needs a
            // check.
            if (dateTime.ticks > SaveDateTime::MAX_TICKS) {
                return Fail("lastExitTime of " + std::to_string(dateTime.ticks) + " ticks lies past the year 9999");
            }
            roots[index].lastExitTime = dateTime;
            return true;
        }
        case LAST_FLUSH_TIME:
            return ReadScalar(roots[index].lastFlushTime, "lastFlushTime");
        default:
            return ReadScalar(roots[index].time, "Time");
    }
}

bool SaveFileDecoder::ReadContainerValue(uint8_t field, uint32_t index) {
    switch (field) {
        case HASH:
            return ReadScalar(containers[index].hash, "a container's hash");
        case JSON:
            return ReadReferenceInto(SaveObjectKind::String, containers, index, &ContainerRecord::json);
        default:
            return ReadBoolean(containers[index].restored, "a container's Restored flag");
    }
}

// The size is stored unchecked, as `items` may refer to an array further on in the file; Build
// compares the two once everything is read.
bool SaveFileDecoder::ReadListValue(uint8_t field, uint32_t index) {
    switch (field) {
        case ITEMS:
            return ReadReferenceInto(SaveObjectKind::ContainerArray, lists, index, &ListRecord::items);
        case SIZE:
            return ReadScalar(lists[index].size, "the list's size");
        default:
            return ReadScalar(lists[index].version, "the list's version");
    }
}

// Reads the value of an object member, first taking in any library records that stand before it.
bool SaveFileDecoder::ReadReference(SaveObjectKind expected, int32_t& id) {
    for (;;) {
        uint8_t type = 0;
        if (!ReadByte(type, "a member value")) {
            return false;
        }
        if (type != static_cast<uint8_t>(NrbfRecordType::BinaryLibrary)) {
            return ReadReferenceRecord(type, lastRead, expected, id);
        }
        if (!ReadLibrary()) {
            return false;
        }
    }
}

// Yields the id for an object slot in one of three ways: a reference gives the id of an object
// that may come later, a null gives 0, and an inline object is read on the spot and gives its own
// id. An inline object has its kind checked at once, a reference only in ResolveReferences.
bool SaveFileDecoder::ReadReferenceRecord(uint8_t type, std::size_t start, SaveObjectKind expected, int32_t& id) {
    switch (static_cast<NrbfRecordType>(type)) {
        case NrbfRecordType::MemberReference:
            if (!ReadScalar(id, "a member reference")) {
                return false;
            }
            if (id <= 0) {
                return Fail("reference to object id " + std::to_string(id) + ", which is not positive");
            }
            // The offset is stored with the reference so that a missing or wrong target, found
            // after all reading is done, can still be reported at the place that refers to it.
            references.push_back({id, expected, start});
            return true;
        case NrbfRecordType::ObjectNull:
            id = 0;
            return true;
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
        case NrbfRecordType::BinaryObjectString:
        case NrbfRecordType::BinaryArray:
            return ReadObject(static_cast<NrbfRecordType>(type), start, expected, id);
        default:
            return FailAt(start, RecordLabel(type) + " where " + std::string(KindName(expected)) + " belongs");
    }
}

// None as the expected kind accepts whatever comes, which is what records between objects need.
bool SaveFileDecoder::CheckKind(SaveObjectKind actual, SaveObjectKind expected, std::size_t offset) {
    if (expected != SaveObjectKind::None && actual != expected) {
        return FailAt(offset, std::string(KindName(actual)) + " where " + std::string(KindName(expected)) + " belongs");
    }
    return true;
}

// Appends an empty record to the list of the object's kind, returns its index and enters the id
// into the object table. Ids must be positive because the records use 0 for null. When the id is
// already taken the appended record stays behind, which does not matter, as decoding ends there.
bool SaveFileDecoder::Register(int32_t id, SaveObjectKind kind, uint32_t layout, std::size_t offset, uint32_t& index) {
    if (id <= 0) {
        return FailAt(offset, "object id " + std::to_string(id) + " is not positive");
    }
    switch (kind) {
        case SaveObjectKind::GlobalSave:
            index = static_cast<uint32_t>(roots.size());
            roots.emplace_back();
            break;
        case SaveObjectKind::Container:
            index = static_cast<uint32_t>(containers.size());
            containers.emplace_back();
            break;
        case SaveObjectKind::List:
            index = static_cast<uint32_t>(lists.size());
            lists.emplace_back();
            break;
        case SaveObjectKind::ContainerArray:
            index = static_cast<uint32_t>(arrays.size());
            arrays.emplace_back();
            break;
        default:
            index = static_cast<uint32_t>(strings.size());
            strings.emplace_back();
            break;
    }
    if (!objects.Insert({id, kind, index, layout})) {
        return FailAt(offset, "object id " + std::to_string(id) + " is defined twice");
    }
    return true;
}

// Covers what the readers could not check on the way, as a target may follow its reference.
// Afterwards each nonzero id in a record or entry names an existing object of the right kind.
bool SaveFileDecoder::ResolveReferences() {
    for (const PendingReference& reference : references) {
        const SaveObjectTable::Entry* target = objects.Find(reference.id);
        if (target == nullptr) {
            return FailAt(reference.offset,
                          "reference to object " + std::to_string(reference.id) + ", which the file does not hold");
        }
        if (target->kind != reference.expected) {
            return FailAt(reference.offset, "reference to object " + std::to_string(reference.id) + ", " +
                                                std::string(KindName(target->kind)) + ", where " +
                                                std::string(KindName(reference.expected)) + " belongs");
        }
    }
    return true;
}

bool SaveFileDecoder::Build(SaveFileData& data) {
    // Every id below was checked to name an object of the kind its member holds.
    const SaveObjectTable::Entry* rootEntry = objects.Find(rootId);
    // The root id comes from the header and is not among the collected references, so its object
    // needs its own check for existence and kind.
    if (rootEntry == nullptr || rootEntry->kind != SaveObjectKind::GlobalSave) {
        return FailGraph("the root object " + std::to_string(rootId) + " is not a Kelvane.GlobalSave");
    }
    const RootRecord& root = roots[rootEntry->index];
    data.gameTime = root.gameTime;
    data.lastExitTime = root.lastExitTime;
    data.lastFlushTime = root.lastFlushTime;
    data.time = root.time;

    // The list is checked but not copied; the containers of the result come from saveObjects
    // alone. Its array may be longer than its size: size 5 with an array of 8 passes, size 9 does
    // not, and without an array only size 0 does.
    if (root.list != 0) {
        const ListRecord& list = lists[objects.Find(root.list)->index];
        const int32_t capacity = list.items != 0 ? arrays[objects.Find(list.items)->index].length : 0;
        if (list.size < 0 || list.size > capacity) {
            return FailGraph("the list's size " + std::to_string(list.size) + " does not fit its capacity " +
                             std::to_string(capacity));
        }
    }

    // A null array means a save without containers, which is valid: the global fields are set and
    // the object list stays empty.
    if (root.saveObjects == 0) {
        return true;
    }
    const ArrayRecord& array = arrays[objects.Find(root.saveObjects)->index];
    // A file of 1000 bytes may yield at most 64000 bytes of text. The budget counts a shared text
    // once for each container that uses it, as each gets its own copy.
    std::size_t textBudget = bytes.size() * TEXT_EXPANSION_LIMIT;
    data.saveObjects.reserve(array.entryCount);
    for (uint32_t i = 0; i < array.entryCount; ++i) {
        const ArrayEntry& entry = entries[array.firstEntry + i];
        // ReadArrayItems lets nulls through in any array, since a list's array may have unused
        // slots; among the saved objects themselves a null is an error.
        if (entry.nullCount > 0) {
            return FailGraph("saveObjects holds a null container");
        }
        const ContainerRecord& container = containers[objects.Find(entry.id)->index];
        // A null text and an empty one both become an empty string, so the result does not tell
        // them apart.
        const std::string_view json =
            container.json != 0 ? strings[objects.Find(container.json)->index] : std::string_view{};
        // Compared before the subtraction, because the budget is unsigned and would wrap to a huge
        // value if it went below zero.
        if (json.size() > textBudget) {
            return FailGraph("the containers' texts add up to more than " + std::to_string(TEXT_EXPANSION_LIMIT) +
                             " times the file's size");
        }
        textBudget -= json.size();
        data.saveObjects.push_back({container.hash, std::string(json), container.restored});
    }
    return true;
}

bool SaveFileDecoder::ReadByte(uint8_t& value, std::string_view what) {
    lastRead = pos;
    if (pos >= bytes.size()) {
        return FailTruncated(1, what);
    }
    value = bytes[pos++];
    return true;
}

// Takes a whole byte and refuses anything but 0 and 1, so a misaligned read tends to show up here
// rather than pass as true.
bool SaveFileDecoder::ReadBoolean(bool& value, std::string_view what) {
    uint8_t byte = 0;
    if (!ReadByte(byte, what)) {
        return false;
    }
    if (byte > 1) {
        return Fail(std::string(what) + " is " + std::to_string(byte) + " where a boolean (0 or 1) belongs");
    }
    value = byte == 1;
    return true;
}

// Reads a text prefixed by its length in bytes, seven bits per byte from the lowest up, with the
// top bit set while more follow. The bytes AC 02 mean 0x2C + (2 << 7) = 44 + 256 = 300.
bool SaveFileDecoder::ReadText(std::string_view& text, std::string_view what) {
    const std::size_t start = pos;
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        uint8_t byte = 0;
        if (!ReadByte(byte, what)) {
            return false;
        }
        // Four bytes have given 28 bits, so the fifth may add three more. The test also refuses a
        // set top bit, so the length ends here at the latest and the shift stays below 32.
        if (shift == 28 && byte > 0x07) {
            return FailAt(start, "the length of " + std::string(what) + " does not fit 31 bits");
        }
        length |= static_cast<uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    // ReadByte left lastRead on the last length byte. Set back to the start, it makes a caller's
    // Fail about the text, such as an unknown class name, point at where the text begins.
    lastRead = start;
    if (bytes.size() - pos < length) {
        return FailAt(start, std::string(what) + " of " + std::to_string(length) + " bytes runs past the end (" +
                                 std::to_string(bytes.size() - pos) + " bytes left)");
    }
    text = std::string_view(reinterpret_cast<const char*>(bytes.data() + pos), length);
    pos += length;
    return true;
}

// Expects the cursor still to be at the start of the value that did not fit, as the readers leave
// it.
bool SaveFileDecoder::FailTruncated(std::size_t size, std::string_view what) {
    return FailAt(pos, "unexpected end of data in " + std::string(what) + " (" + std::to_string(size) +
                           " bytes needed, " + std::to_string(bytes.size() - pos) + " left)");
}

// For a value that was read but turned out wrong. It points at the latest read, so a caller that
// has read on since then has to save the offset and use FailAt.
bool SaveFileDecoder::Fail(const std::string& what) { return FailAt(lastRead, what); }

// Returns false so that callers can fail in a single return statement. Each call overwrites
// `error`; the first message survives because the callers stop at once.
bool SaveFileDecoder::FailAt(std::size_t offset, const std::string& what) {
    error = "Invalid save file at byte " + std::to_string(offset) + ": " + what;
    return false;
}

// For faults in how the objects fit together, which have no single byte to point at, so the
// message carries no offset.
bool SaveFileDecoder::FailGraph(const std::string& what) {
    error = "Invalid save file: " + what;
    return false;
}

}  // namespace Kelvane
