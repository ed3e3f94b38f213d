#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "NrbfBuilder.h"
#include "framework/save/SaveFileFormat.h"

namespace Kelvane {
namespace {

using Testing::NrbfBuilder;

SaveFileData TwoContainerSave() {
    SaveFileData data;
    data.saveObjects = {{1527888204, R"({"value":3})", true}, {-7, "{}", false}};
    data.gameTime = 1.5f;
    data.lastExitTime = {638396640000000000, SaveDateTime::Kind::Local};  // 2024-01-01 00:00:00
    data.lastFlushTime = 0.25f;
    data.time = 2.0f;
    return data;
}

// Laid out by hand from the format's rules; lengths are byte counts, little-endian ints.
std::vector<uint8_t> TwoContainerSaveBytes() {
    const std::string_view library = "Kelvane.Framework, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string_view list =
        "System.Collections.Generic.List`1[[Kelvane.SavedDataContainer, Kelvane.Framework, Version=1.0.0.0, "
        "Culture=neutral, PublicKeyToken=null]]";
    NrbfBuilder b;
    // SerializationHeaderRecord: type 0, RootId 1, HeaderId -1, version 1.0.
    b.Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    // BinaryLibrary: type 12, LibraryId 2, name of 72 bytes.
    b.Bytes({0x0C, 0x02, 0x00, 0x00, 0x00, 0x48}).Raw(library);
    // ClassWithMembersAndTypes: type 5, ObjectId 1, name (18 bytes), 6 members.
    b.Bytes({0x05, 0x01, 0x00, 0x00, 0x00, 0x12}).Raw("Kelvane.GlobalSave").Bytes({0x06, 0x00, 0x00, 0x00});
    b.Bytes({0x0B}).Raw("saveObjects").Bytes({0x0F}).Raw("saveObjectsList").Bytes({0x08}).Raw("gameTime");
    b.Bytes({0x0C}).Raw("lastExitTime").Bytes({0x0D}).Raw("lastFlushTime");
    b.Bytes({0x15}).Raw("<Time>k__BackingField");
    //   binary types: Class, SystemClass, then four Primitive.
    b.Bytes({0x04, 0x03, 0x00, 0x00, 0x00, 0x00});
    //   Class: type name (28 bytes) and library 2; SystemClass: name of 137 bytes (varint 89 01).
    b.Bytes({0x1C}).Raw("Kelvane.SavedDataContainer[]").Bytes({0x02, 0x00, 0x00, 0x00});
    b.Bytes({0x89, 0x01}).Raw(list);
    //   primitives: Single 11, DateTime 13, Single, Single; then LibraryId 2.
    b.Bytes({0x0B, 0x0D, 0x0B, 0x0B, 0x02, 0x00, 0x00, 0x00});
    //   values: MemberReference 3, MemberReference 4, 1.5f, local 2024-01-01, 0.25f, 2.0f.
    b.Bytes({0x09, 0x03, 0x00, 0x00, 0x00, 0x09, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x3F});
    b.Bytes({0x00, 0xC0, 0x00, 0x99, 0x5C, 0x0A, 0xDC, 0x88, 0x00, 0x00, 0x80, 0x3E, 0x00, 0x00, 0x00, 0x40});
    // BinaryArray: type 7, ObjectId 3, Single, rank 1, length 2, items Class (26-byte name, library 2).
    b.Bytes({0x07, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x04, 0x1A});
    b.Raw("Kelvane.SavedDataContainer").Bytes({0x02, 0x00, 0x00, 0x00});
    //   items: MemberReference 5, MemberReference 6.
    b.Bytes({0x09, 0x05, 0x00, 0x00, 0x00, 0x09, 0x06, 0x00, 0x00, 0x00});
    // SystemClassWithMembersAndTypes: type 4, ObjectId 4, list name, 3 members.
    b.Bytes({0x04, 0x04, 0x00, 0x00, 0x00, 0x89, 0x01}).Raw(list).Bytes({0x03, 0x00, 0x00, 0x00});
    b.Bytes({0x06}).Raw("_items").Bytes({0x05}).Raw("_size").Bytes({0x08}).Raw("_version");
    //   binary types Class, Primitive, Primitive; Class info; Int32 8, Int32 8.
    b.Bytes({0x04, 0x00, 0x00, 0x1C}).Raw("Kelvane.SavedDataContainer[]").Bytes({0x02, 0x00, 0x00, 0x00, 0x08, 0x08});
    //   values: MemberReference 7, _size 2, _version 2.
    b.Bytes({0x09, 0x07, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00});
    // ClassWithMembersAndTypes: type 5, ObjectId 5, name (26 bytes), 3 members.
    b.Bytes({0x05, 0x05, 0x00, 0x00, 0x00, 0x1A}).Raw("Kelvane.SavedDataContainer").Bytes({0x03, 0x00, 0x00, 0x00});
    b.Bytes({0x04}).Raw("hash").Bytes({0x04}).Raw("json").Bytes({0x19}).Raw("<Restored>k__BackingField");
    //   binary types Primitive, String, Primitive; Int32 8, Boolean 1; LibraryId 2.
    b.Bytes({0x00, 0x01, 0x00, 0x08, 0x01, 0x02, 0x00, 0x00, 0x00});
    //   values: hash 1527888204, BinaryObjectString id 8 of 11 bytes, Restored true.
    b.Bytes({0x4C, 0xB9, 0x11, 0x5B, 0x06, 0x08, 0x00, 0x00, 0x00, 0x0B}).Raw(R"({"value":3})").Bytes({0x01});
    // ClassWithId: type 1, ObjectId 6, MetadataId 5.
    b.Bytes({0x01, 0x06, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00});
    //   values: hash -7, BinaryObjectString id 9 of 2 bytes, Restored false.
    b.Bytes({0xF9, 0xFF, 0xFF, 0xFF, 0x06, 0x09, 0x00, 0x00, 0x00, 0x02}).Raw("{}").Bytes({0x00});
    // BinaryArray: ObjectId 7, the list's items, length 4 (the capacity).
    b.Bytes({0x07, 0x07, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x1A});
    b.Raw("Kelvane.SavedDataContainer").Bytes({0x02, 0x00, 0x00, 0x00});
    //   items: MemberReference 5, MemberReference 6, ObjectNullMultiple256 of 2.
    b.Bytes({0x09, 0x05, 0x00, 0x00, 0x00, 0x09, 0x06, 0x00, 0x00, 0x00, 0x0D, 0x02});
    // MessageEnd.
    b.Bytes({0x0B});
    return b.Data();
}

TEST(SaveFileFormatTest, EncodesASmallSaveToTheBytesTheFormatPrescribes) {
    const std::vector<uint8_t> expected = TwoContainerSaveBytes();
    const std::vector<uint8_t> encoded = SaveFileFormat::Encode(TwoContainerSave());
    ASSERT_EQ(encoded.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(encoded[i], expected[i]) << "first difference at byte " << i;
    }

    const SaveFileFormat::DecodeResult decoded = SaveFileFormat::Decode(expected);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded.data, TwoContainerSave());
}

std::string JsonOfLength(std::size_t length, char fill) {
    std::string json = R"({"v":")";
    json.append(length > 9 ? length - 9 : 0, fill);
    json += "\"}";
    return json.substr(0, length);
}

TEST(SaveFileFormatTest, LargerSavesSurviveARoundTrip) {
    SaveFileData data;
    // Text lengths around the 1-, 2- and 3-byte length prefixes, UTF-8 text and empty text.
    const std::size_t lengths[] = {0, 1, 11, 127, 128, 129, 16383, 16384, 70000};
    for (int i = 0; i < 300; ++i) {
        std::string json = JsonOfLength(lengths[i % std::size(lengths)], static_cast<char>('a' + i % 26));
        if (i % 7 == 3) {
            json = "{\"name\":\"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\",\"id\":" + std::to_string(i) + "}";
        }
        data.saveObjects.push_back({i * 104729 - 1000000, json, i % 3 == 0});
    }
    data.saveObjects.push_back({std::numeric_limits<int32_t>::min(), "{}", true});
    data.saveObjects.push_back({std::numeric_limits<int32_t>::max(), "{}", false});
    data.gameTime = 123456.789f;
    data.lastExitTime = {SaveDateTime::MAX_TICKS, SaveDateTime::Kind::Utc};
    data.lastFlushTime = -0.0f;
    data.time = std::numeric_limits<float>::infinity();

    const SaveFileFormat::DecodeResult decoded = SaveFileFormat::Decode(SaveFileFormat::Encode(data));
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded.data, data);
    EXPECT_TRUE(std::signbit(decoded.data->lastFlushTime));
}

TEST(SaveFileFormatTest, EveryDateTimeKindSurvivesARoundTrip) {
    for (const auto kind : {SaveDateTime::Kind::Unspecified, SaveDateTime::Kind::Utc, SaveDateTime::Kind::Local,
                            SaveDateTime::Kind::LocalAmbiguousDst}) {
        SaveFileData data;
        data.lastExitTime = {638396640000000000, kind};
        const SaveFileFormat::DecodeResult decoded = SaveFileFormat::Decode(SaveFileFormat::Encode(data));
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(decoded.data->lastExitTime, data.lastExitTime);
    }
}

// The list's item array is as long as its capacity (4, doubling) and ends in the null run
// the usual writers use for the unused slots.
TEST(SaveFileFormatTest, PadsTheListToItsCapacityWithNullRuns) {
    struct Case {
        int count;
        std::vector<uint8_t> tail;  // the bytes before MessageEnd
    };
    const Case cases[] = {
        {0, {'r', 0x02, 0x00, 0x00, 0x00}},         // length 0: the item class info ends it
        {3, {0x09, 0x07, 0x00, 0x00, 0x00, 0x0A}},  // one ObjectNull
        {4, {0x09, 0x08, 0x00, 0x00, 0x00}},        // full, last reference to container 8
        {5, {0x09, 0x09, 0x00, 0x00, 0x00, 0x0D, 0x03}},
        {257, {0x0D, 0xFF}},                    // 512 - 257 = 255 nulls
        {513, {0x0E, 0xFF, 0x01, 0x00, 0x00}},  // 1024 - 513 = 511 nulls
    };
    for (const Case& c : cases) {
        SaveFileData data;
        data.saveObjects.assign(static_cast<std::size_t>(c.count), {1, "{}", true});
        const std::vector<uint8_t> bytes = SaveFileFormat::Encode(data);
        ASSERT_GT(bytes.size(), c.tail.size() + 1);
        const std::vector<uint8_t> tail(bytes.end() - 1 - static_cast<std::ptrdiff_t>(c.tail.size()), bytes.end() - 1);
        EXPECT_EQ(tail, c.tail) << c.count << " containers";
        EXPECT_EQ(bytes.back(), 0x0B);
        const SaveFileFormat::DecodeResult decoded = SaveFileFormat::Decode(bytes);
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(decoded.data->saveObjects.size(), static_cast<std::size_t>(c.count));
    }
}

}  // namespace
}  // namespace Kelvane
