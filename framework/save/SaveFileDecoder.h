#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/NrbfTypes.h"
#include "framework/save/SaveFileFormat.h"
#include "framework/save/SaveFileLayout.h"
#include "framework/save/SaveObjectTable.h"

namespace Kelvane {

// Decodes one save file: a single pass over the records that files every object by kind, a
// check of every member reference (they may point forward), then a walk from the root that
// builds the data. Everything kept grows only with the bytes consumed.
class SaveFileDecoder {
public:
    explicit SaveFileDecoder(std::span<const uint8_t> bytes);

    SaveFileFormat::DecodeResult Decode();

private:
    // Member values that are objects are kept as ids; 0 stands for null.
    struct RootRecord {
        int32_t saveObjects = 0;
        int32_t list = 0;
        float gameTime = 0.0f;
        SaveDateTime lastExitTime;
        float lastFlushTime = 0.0f;
        float time = 0.0f;
    };
    struct ContainerRecord {
        int32_t hash = 0;
        int32_t json = 0;
        bool restored = false;
    };
    struct ListRecord {
        int32_t items = 0;
        int32_t size = 0;
        int32_t version = 0;
    };
    struct ArrayRecord {
        int32_t length = 0;
        uint32_t firstEntry = 0;
        uint32_t entryCount = 0;
    };
    // One array item, or a run of nulls when nullCount > 0.
    struct ArrayEntry {
        int32_t id = 0;
        int32_t nullCount = 0;
    };
    // A class record's members in the file's order: the field each one fills.
    struct ClassLayout {
        SaveObjectKind kind = SaveObjectKind::None;
        uint8_t memberCount = 0;
        std::array<uint8_t, SaveFileLayout::MAX_MEMBERS> fieldOfMember{};
    };
    struct PendingReference {
        int32_t id = 0;
        SaveObjectKind expected = SaveObjectKind::None;
        std::size_t offset = 0;
    };

    bool ReadHeader();
    bool ReadRecords();
    bool ReadLibrary();
    bool CheckLibrary(int32_t libraryId);
    // `expected` None accepts any kind (records at the top level).
    bool ReadObject(NrbfRecordType type, std::size_t start, SaveObjectKind expected, int32_t& id);
    bool ReadString(std::size_t start, SaveObjectKind expected, int32_t& id);
    bool ReadArray(std::size_t start, SaveObjectKind expected, int32_t& id);
    bool ReadArrayItems(uint32_t index);
    bool ReadClass(NrbfRecordType type, std::size_t start, SaveObjectKind expected, int32_t& id);
    bool ReadClassWithId(std::size_t start, SaveObjectKind expected, int32_t& id);
    bool ReadLayout(SaveObjectKind kind, std::string_view className, uint32_t& layoutIndex);
    bool ReadMemberType(const SaveFileLayout::Member& member, std::string_view className);
    bool ReadValues(const ClassLayout& layout, uint32_t index);
    bool ReadRootValue(uint8_t field, uint32_t index);
    bool ReadContainerValue(uint8_t field, uint32_t index);
    bool ReadListValue(uint8_t field, uint32_t index);
    // A member value that is an object: a reference, a null or the object's record inline.
    bool ReadReference(SaveObjectKind expected, int32_t& id);
    template <typename Record>
    bool ReadReferenceInto(SaveObjectKind expected, std::vector<Record>& records, uint32_t index,
                           int32_t Record::*field);
    bool ReadReferenceRecord(uint8_t type, std::size_t start, SaveObjectKind expected, int32_t& id);
    bool CheckKind(SaveObjectKind actual, SaveObjectKind expected, std::size_t offset);
    bool Register(int32_t id, SaveObjectKind kind, uint32_t layout, std::size_t offset, uint32_t& index);
    bool ResolveReferences();
    bool Build(SaveFileData& data);

    bool ReadByte(uint8_t& value, std::string_view what);
    // A little-endian integer or float.
    template <typename Value>
    bool ReadScalar(Value& value, std::string_view what);
    bool ReadBoolean(bool& value, std::string_view what);
    bool ReadText(std::string_view& text, std::string_view what);
    bool FailTruncated(std::size_t size, std::string_view what);
    // At the start of the value read last.
    bool Fail(const std::string& what);
    bool FailAt(std::size_t offset, const std::string& what);
    bool FailGraph(const std::string& what);

    std::span<const uint8_t> bytes;
    std::size_t pos = 0;
    std::size_t lastRead = 0;
    std::string error;
    int32_t rootId = 0;

    SaveObjectTable objects;
    SaveObjectTable libraries;
    std::vector<std::string_view> libraryNames;
    std::vector<ClassLayout> layouts;
    std::vector<RootRecord> roots;
    std::vector<ContainerRecord> containers;
    std::vector<ListRecord> lists;
    std::vector<ArrayRecord> arrays;
    std::vector<ArrayEntry> entries;
    std::vector<std::string_view> strings;
    std::vector<PendingReference> references;
};

}  // namespace Kelvane
