/*
 * Builds serialized object graphs record by record and checks that the decoder accepts the legal
 * layouts and refuses malformed ones with a telling error. The part functions together write one
 * small valid file; a test calls them in turn and replaces the part it is about. Numeric ids tie
 * the parts together, so a replacement must still define the ids that the others refer to, unless
 * a missing id is the point. Decode and ContainersOf carry the built bytes to SaveFileFormat. The
 * last tests start from encoded data instead and damage it one byte at a time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "NrbfBuilder.h"
#include "framework/save/SaveFileFormat.h"

namespace Kelvane {
namespace {

using Testing::NrbfBuilder;

// The decoder compares the version as well as the name, as the "foreign library" case shows. The
// length of 72 characters is part of the byte position expected in
// ErrorsNameTheByteWhereTheProblemLies, so an edit here shifts that number.
constexpr std::string_view LIB = "Kelvane.Framework, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

SaveFileFormat::DecodeResult Decode(const NrbfBuilder& b) { return SaveFileFormat::Decode(b.Data()); }

// A failed decode is recorded as a test failure and gives an empty list, so callers can compare
// the result without touching absent data.
std::vector<SaveFileData::Container> ContainersOf(const NrbfBuilder& b) {
    const SaveFileFormat::DecodeResult result = Decode(b);
    EXPECT_TRUE(result) << result.error;
    return result ? result.data->saveObjects : std::vector<SaveFileData::Container>{};
}

// A valid one-container file in the usual writers' order, in parts that cases replace:
// root 1 -> array 3 and list 4 (library 2); container 5 with text 7; the list's items 6.
void RootPart(NrbfBuilder& b) {
    // The class record only announces the members. Their values must follow at once and in its
    // order: array, list, gameTime, lastExitTime, lastFlushTime, time.
    b.Header(1).Library(2, LIB).GlobalSaveClass(1, 2).Reference(3).Reference(4);
    b.Float(1.0f).UInt64(0).Float(0.0f).Float(0.0f);
}
void ArrayPart(NrbfBuilder& b) { b.ContainerArray(3, 1, 2).Reference(5); }
// The three values are the items array, the size and the version. The size may not exceed the
// length of array 6.
void ListPart(NrbfBuilder& b) { b.ListClass(4, 2).Reference(6).Int32(1).Int32(1); }
// The values are the hash 42, the text with its own id 7, and the Restored flag.
void ContainerPart(NrbfBuilder& b) { b.ContainerClass(5, 2).Int32(42).String(7, "{}").Bytes({1}); }
// Four slots are filled by one reference and a run of three nulls: 0x0D starts a null run whose
// count is a single byte.
void ItemsPart(NrbfBuilder& b) { b.ContainerArray(6, 4, 2).Reference(5).Bytes({0x0D, 3}); }
void ValidFile(NrbfBuilder& b) {
    RootPart(b);
    ArrayPart(b);
    ListPart(b);
    ContainerPart(b);
    ItemsPart(b);
    b.End();
}

TEST(SaveFileDecoderTest, AcceptsTheHandBuiltBaseFile) {
    NrbfBuilder b;
    ValidFile(b);
    const SaveFileFormat::DecodeResult result = Decode(b);
    ASSERT_TRUE(result) << result.error;
    // One container, although both array 3 and the list's items refer to it: the list adds nothing
    // to the result.
    EXPECT_EQ(result.data->saveObjects, (std::vector<SaveFileData::Container>{{42, "{}", true}}));
    EXPECT_EQ(result.data->gameTime, 1.0f);
}

TEST(SaveFileDecoderTest, AcceptsRecordsInAnotherOrderAndForwardReferences) {
    NrbfBuilder b;
    b.Header(1).Library(2, LIB);
    // Containers first, their texts referenced before they appear.
    b.ContainerClass(5, 2).Int32(10).Reference(20).Bytes({1});
    // Object 6 borrows the class layout of object 5 and so carries values only. The record it
    // borrows from has to come earlier, unlike the target of a reference.
    b.WithId(6, 5).Int32(11).Reference(21).Bytes({0});
    // The list holds the two containers in the reverse order of the root's array, which lets the
    // expected result show whose order counts.
    b.ContainerArray(7, 4, 2).Reference(6).Reference(5).Bytes({0x0D, 2});
    b.ListClass(4, 2).Reference(7).Int32(2).Int32(9);
    b.ContainerArray(3, 2, 2).Reference(5).Reference(6);
    b.String(21, R"({"b":2})");
    // The root comes near the end, so it is found by the id given in the header and not by its
    // position.
    b.GlobalSaveClass(1, 2).Reference(3).Reference(4).Float(3.0f).UInt64(0).Float(1.0f).Float(2.0f);
    b.String(20, R"({"a":1})");
    b.End();

    const SaveFileFormat::DecodeResult result = Decode(b);
    ASSERT_TRUE(result) << result.error;
    // The order is that of array 3, hash 10 before 11, and not that of the list's items.
    EXPECT_EQ(result.data->saveObjects,
              (std::vector<SaveFileData::Container>{{10, R"({"a":1})", true}, {11, R"({"b":2})", false}}));
    EXPECT_EQ(result.data->gameTime, 3.0f);
    EXPECT_EQ(result.data->lastFlushTime, 1.0f);
    EXPECT_EQ(result.data->time, 2.0f);
}

TEST(SaveFileDecoderTest, AcceptsObjectsWrittenInlineWhereAReferenceCouldStand) {
    NrbfBuilder b;
    b.Header(1).Library(2, LIB).GlobalSaveClass(1, 2);
    // The array stands where the root's first member value is due, and its two containers stand in
    // its item slots. The root's remaining values resume only after these nested records are
    // complete.
    b.ContainerArray(3, 2, 2);
    b.ContainerClass(5, 2).Int32(1).String(8, R"({"x":1})").Bytes({1});
    b.WithId(6, 5).Int32(2).String(9, "{}").Bytes({0});
    // The list shares the root's array as its items.
    b.ListClass(4, 2).Reference(3).Int32(2).Int32(2);
    b.Float(0.0f).UInt64(0).Float(0.0f).Float(0.0f);
    b.End();

    EXPECT_EQ(ContainersOf(b), (std::vector<SaveFileData::Container>{{1, R"({"x":1})", true}, {2, "{}", false}}));
}

TEST(SaveFileDecoderTest, AcceptsEveryKindOfNullRunInTheListItems) {
    NrbfBuilder b;
    RootPart(b);
    b.ContainerArray(3, 2, 2).Reference(5).Reference(6);
    // The size of 2 only has to fit the 300 slots of array 7. The containers counted at the end
    // come from array 3.
    b.ListClass(4, 2).Reference(7).Int32(2).Int32(2);
    b.ContainerClass(5, 2).Int32(1).String(8, "{}").Bytes({1});
    b.WithId(6, 5).Int32(2).String(9, "{}").Bytes({1});
    // 300 slots: a reference, one null, a reference, a run of 40, a run of 257.
    b.ContainerArray(7, 300, 2).Reference(5).Null().Reference(6).Bytes({0x0D, 40}).Bytes({0x0E}).Int32(257);
    b.End();

    EXPECT_EQ(ContainersOf(b).size(), 2u);
}

TEST(SaveFileDecoderTest, AcceptsTextsSharedThroughReferences) {
    NrbfBuilder b;
    RootPart(b);
    b.ContainerArray(3, 4, 2).Reference(5).Reference(6).Reference(7).Reference(10);
    // The list is empty while the root's array holds four containers, and the save still decodes
    // with all four.
    b.ListClass(4, 2).Reference(11).Int32(0).Int32(0);
    b.ContainerClass(5, 2).Int32(1).String(8, R"({"value":0})").Bytes({1});
    b.WithId(6, 5).Int32(2).Reference(8).Bytes({1});  // shares an earlier text
    b.WithId(7, 5).Int32(3).Reference(9).Bytes({1});  // shares a later one
    // Text 9 is defined inside this container, after container 7 has already referred to it, so
    // texts can be resolved only once the records are read.
    b.WithId(10, 5).Int32(4).String(9, R"({"on":true})").Bytes({1});
    b.ContainerArray(11, 0, 2);
    b.End();

    EXPECT_EQ(ContainersOf(b), (std::vector<SaveFileData::Container>{{1, R"({"value":0})", true},
                                                                     {2, R"({"value":0})", true},
                                                                     {3, R"({"on":true})", true},
                                                                     {4, R"({"on":true})", true}}));
}

TEST(SaveFileDecoderTest, MatchesMembersByNameInAnyOrder) {
    const std::string_view list =
        "System.Collections.Generic.List`1[[Kelvane.SavedDataContainer, Kelvane.Framework, Version=1.0.0.0, "
        "Culture=neutral, PublicKeyToken=null]]";
    NrbfBuilder b;
    b.Header(1).Library(2, LIB);
    // Root members reversed: Time, lastFlushTime, lastExitTime, gameTime, saveObjectsList, saveObjects.
    b.Bytes({5}).Int32(1).Text("Kelvane.GlobalSave").Int32(6);
    b.Text("<Time>k__BackingField").Text("lastFlushTime").Text("lastExitTime").Text("gameTime");
    b.Text("saveObjectsList").Text("saveObjects");
    // First come six binary types, one for each member. Then come the type details in member
    // order: a primitive type for each of the first four, a class name for the list, and a class
    // name with library id 2 for the array.
    b.Bytes({0, 0, 0, 0, 3, 4, 11, 11, 13, 11}).Text(list).Text("Kelvane.SavedDataContainer[]").Int32(2).Int32(2);
    // Each value differs, so a decoder that went by position would put 4.0 into gameTime, where
    // 2.0 belongs.
    b.Float(4.0f).Float(3.0f).UInt64(99).Float(2.0f).Reference(4).Reference(3);
    ArrayPart(b);
    // List members: _version, _items, _size.
    b.Bytes({4}).Int32(4).Text(list).Int32(3).Text("_version").Text("_items").Text("_size");
    // The details follow member order here too: 8 for _version, the class name and library for
    // _items, and 8 for _size.
    b.Bytes({0, 4, 0, 8}).Text("Kelvane.SavedDataContainer[]").Int32(2).Bytes({8});
    b.Int32(7).Reference(6).Int32(1);
    // Container members: json, Restored, hash.
    b.Bytes({5}).Int32(5).Text("Kelvane.SavedDataContainer").Int32(3);
    // Three binary types are followed by only two details, because the text member has none; 1
    // belongs to Restored and 8 to hash.
    b.Text("json").Text("<Restored>k__BackingField").Text("hash").Bytes({1, 0, 0, 1, 8}).Int32(2);
    b.String(7, R"({"k":5})").Bytes({1}).Int32(-3);
    ItemsPart(b);
    b.End();

    const SaveFileFormat::DecodeResult result = Decode(b);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.data->saveObjects, (std::vector<SaveFileData::Container>{{-3, R"({"k":5})", true}}));
    EXPECT_EQ(result.data->gameTime, 2.0f);
    EXPECT_EQ(result.data->lastExitTime.ticks, 99);
    EXPECT_EQ(result.data->lastFlushTime, 3.0f);
    EXPECT_EQ(result.data->time, 4.0f);
}

TEST(SaveFileDecoderTest, ReadsNullArrayListAndTextAsEmpty) {
    NrbfBuilder b;
    // Both nulls stand in member values of the root. The numbers after them must still be read
    // from the right place, which the check of gameTime shows.
    b.Header(1).Library(2, LIB).GlobalSaveClass(1, 2).Null().Null().Float(5.0f).UInt64(0).Float(0.0f).Float(0.0f);
    b.End();
    const SaveFileFormat::DecodeResult result = Decode(b);
    ASSERT_TRUE(result) << result.error;
    EXPECT_TRUE(result.data->saveObjects.empty());
    EXPECT_EQ(result.data->gameTime, 5.0f);

    NrbfBuilder nullText;
    RootPart(nullText);
    ArrayPart(nullText);
    ListPart(nullText);
    // A null text becomes an empty string and the container itself is kept, with its hash and
    // flag.
    nullText.ContainerClass(5, 2).Int32(8).Null().Bytes({0});
    ItemsPart(nullText);
    nullText.End();
    EXPECT_EQ(ContainersOf(nullText), (std::vector<SaveFileData::Container>{{8, "", false}}));
}

TEST(SaveFileDecoderTest, AcceptsLibrariesDeclaredAnywhereBeforeUse) {
    // An unused library, and ours declared again between two array items and before a value.
    NrbfBuilder b;
    b.Header(1).Library(9, "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null").Library(12, LIB);
    b.GlobalSaveClass(1, 12).Reference(3).Null().Float(0.0f).UInt64(0).Float(0.0f).Float(0.0f);
    // The library record between the two items takes no slot: the array's length of 2 is met by
    // the reference and the inline container.
    b.ContainerArray(3, 2, 12).Reference(6).Library(13, LIB);
    b.ContainerClass(5, 13).Int32(1).Library(14, LIB).String(8, "{}").Bytes({1});
    // String 9 does not clash with library 9 declared at the top, as library ids and object ids
    // are counted apart.
    b.Library(15, LIB).WithId(6, 5).Int32(2).String(9, "[]").Bytes({0});
    b.End();
    // The referenced container comes first although its record is the last one, since the array's
    // slots set the order.
    EXPECT_EQ(ContainersOf(b), (std::vector<SaveFileData::Container>{{2, "[]", false}, {1, "{}", true}}));
}

TEST(SaveFileDecoderTest, AHugeCapacityInOneNullRunCostsNothing) {
    NrbfBuilder b;
    RootPart(b);
    ArrayPart(b);
    ListPart(b);
    ContainerPart(b);
    // A single record of five bytes fills all 2147483647 slots, so memory use must follow the
    // records read and not the length claimed.
    b.ContainerArray(6, std::numeric_limits<int32_t>::max(), 2)
        .Bytes({0x0E})
        .Int32(std::numeric_limits<int32_t>::max());
    b.End();
    EXPECT_EQ(ContainersOf(b).size(), 1u);

    // A huge array that the bytes cannot fill ends in an error, not in an allocation.
    NrbfBuilder claimed;
    RootPart(claimed);
    // One item is present where 2147483647 are announced, and then the data ends.
    claimed.ContainerArray(3, std::numeric_limits<int32_t>::max(), 2).Reference(5);
    EXPECT_FALSE(Decode(claimed));
}

TEST(SaveFileDecoderTest, RefusesTextsSharedFarBeyondTheFileSize) {
    NrbfBuilder b;
    // Each container shares the same 10000-character text, so decoding would produce 2000 x 10000
    // = 20 million characters from a file of roughly 58 thousand bytes.
    const int count = 2000;
    RootPart(b);
    b.ContainerArray(3, count, 2);
    for (int i = 0; i < count; ++i) {
        b.Reference(100 + i);
    }
    b.ListClass(4, 2).Null().Int32(0).Int32(0);
    b.String(7, std::string(10000, 'x'));
    // The first container carries the class layout that the other 1999 borrow, so it has to be
    // written before them.
    b.ContainerClass(100, 2).Int32(0).Reference(7).Bytes({1});
    for (int i = 1; i < count; ++i) {
        b.WithId(100 + i, 100).Int32(i).Reference(7).Bytes({1});
    }
    b.End();
    const SaveFileFormat::DecodeResult result = Decode(b);
    EXPECT_FALSE(result);
    // The limit is relative to the file's size, which leaves modest sharing, as in
    // AcceptsTextsSharedThroughReferences, unaffected.
    EXPECT_NE(result.error.find("times the file's size"), std::string::npos) << result.error;
}

// One malformed input. The builder passed to build starts empty, and error is a part of the
// expected message, not the whole of it.
struct RejectCase {
    const char* name;
    std::function<void(NrbfBuilder&)> build;
    std::string_view error;
};

// Many cases stop right after the faulty record, so the fault has to be noticed as soon as it is
// read; otherwise the message would be about missing data. Cases that call End are about rules
// that can be judged only when the whole graph is known, such as a reference without a target.
TEST(SaveFileDecoderTest, RejectsWhatNoWriterOfTheGraphProduces) {
    const std::string_view otherVersion = "Kelvane.Framework, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";
    const RejectCase cases[] = {
        {"empty input", [](NrbfBuilder&) {}, "unexpected end of data in the serialization header"},
        {"no header", [](NrbfBuilder& b) { b.End(); }, "instead of the serialization header"},
        {"other version", [](NrbfBuilder& b) { b.Bytes({0}).Int32(1).Int32(-1).Int32(2).Int32(0); },
         "format version 2.0 where 1.0 belongs"},
        {"root id zero", [](NrbfBuilder& b) { b.Header(0); }, "root id 0 is not positive"},
        {"second header", [](NrbfBuilder& b) { b.Header(1).Header(1); },
         "record type 0 (SerializedStreamHeader) cannot stand between objects"},
        {"record without types", [](NrbfBuilder& b) { b.Header(1).Bytes({3}); },
         "record type 3 (ClassWithMembers) cannot stand between objects"},
        {"boxed primitive",
         [](NrbfBuilder& b) {
             // Record type 8 is followed by a primitive type and a value. The type byte alone
             // decides, so the rest is never interpreted.
             b.Header(1).Bytes({8, 8}).Int32(1);
         },
         "record type 8 (MemberPrimitiveTyped)"},
        {"unknown class",
         [](NrbfBuilder& b) { b.Header(1).Library(2, LIB).Bytes({5}).Int32(1).Text("Kelvane.Global"); },
         "unknown class 'Kelvane.Global'"},
        {"unknown system class",
         [](NrbfBuilder& b) { b.Header(1).Bytes({4}).Int32(4).Text("System.Collections.Generic.List`1[[X, Y]]"); },
         "unknown system class"},
        {"foreign library", [&](NrbfBuilder& b) { b.Header(1).Library(2, otherVersion).GlobalSaveClass(1, 2); },
         "library 'Kelvane.Framework, Version=2.0.0.0"},
        {"undeclared library", [](NrbfBuilder& b) { b.Header(1).Library(3, LIB).GlobalSaveClass(1, 2); },
         "library id 2 is not declared before its use"},
        {"library declared twice", [](NrbfBuilder& b) { b.Header(1).Library(2, LIB).Library(2, LIB); },
         "library id 2 is declared twice"},
        {"unknown member",
         [](NrbfBuilder& b) {
             // Member names are case-sensitive, and the first unknown one is refused although two
             // more names are due.
             b.Header(1).Bytes({5}).Int32(5).Text("Kelvane.SavedDataContainer").Int32(3).Text("Hash");
         },
         "'Kelvane.SavedDataContainer' has no member 'Hash'"},
        {"member twice",
         [](NrbfBuilder& b) {
             b.Header(1).Bytes({5}).Int32(5).Text("Kelvane.SavedDataContainer").Int32(3).Text("hash").Text("hash");
         },
         "member 'hash' of 'Kelvane.SavedDataContainer' appears twice"},
        {"member count",
         [](NrbfBuilder& b) { b.Header(1).Bytes({5}).Int32(5).Text("Kelvane.SavedDataContainer").Int32(2); },
         "has 2 members where 3 belong"},
        {"primitive type",
         [](NrbfBuilder& b) {
             // Binary types come first, then the primitive type of hash, which is 9 here instead
             // of 8.
             b.Header(1).Bytes({5}).Int32(5).Text("Kelvane.SavedDataContainer").Int32(3);
             b.Text("hash").Text("json").Text("<Restored>k__BackingField").Bytes({0, 1, 0, 9});
         },
         "member 'hash' of 'Kelvane.SavedDataContainer' has primitive type 9 where 8 belongs"},
        {"binary type",
         [](NrbfBuilder& b) {
             b.Header(1).Bytes({5}).Int32(5).Text("Kelvane.SavedDataContainer").Int32(3);
             b.Text("hash").Text("json").Text("<Restored>k__BackingField").Bytes({0, 2, 0, 8});
         },
         "member 'json' of 'Kelvane.SavedDataContainer' has binary type 2 where 1 belongs"},
        {"member class",
         [](NrbfBuilder& b) {
             // The class name given for saveObjects lacks only the trailing brackets, so an array
             // and its item class are told apart by the exact name.
             b.Header(1).Library(2, LIB).Bytes({5}).Int32(1).Text("Kelvane.GlobalSave").Int32(6);
             b.Text("saveObjects").Text("saveObjectsList").Text("gameTime").Text("lastExitTime");
             b.Text("lastFlushTime").Text("<Time>k__BackingField").Bytes({4, 3, 0, 0, 0, 0});
             b.Text("Kelvane.SavedDataContainer").Int32(2);
         },
         "is of type 'Kelvane.SavedDataContainer' where 'Kelvane.SavedDataContainer[]' belongs"},
        {"id defined twice",
         [](NrbfBuilder& b) {
             RootPart(b);
             ArrayPart(b);
             // Id 3 already belongs to the array; strings, arrays and classes share one set of
             // object ids.
             b.String(3, "{}");
         },
         "object id 3 is defined twice"},
        {"id not positive", [](NrbfBuilder& b) { b.Header(1).String(-1, "{}"); }, "object id -1 is not positive"},
        {"dangling reference",
         [](NrbfBuilder& b) {
             RootPart(b);
             ArrayPart(b);
             ListPart(b);
             // The container gets id 50, which leaves the references to 5 without a target. As
             // forward references are legal, this is known only after the message end.
             b.ContainerClass(50, 2).Int32(42).String(7, "{}").Bytes({1});
             b.ContainerArray(6, 0, 2).End();
         },
         "reference to object 5, which the file does not hold"},
        {"reference to the wrong kind",
         [](NrbfBuilder& b) {
             // String 7 appears after the reference to it, so its kind can be checked only once
             // the target has been read.
             b.Header(1).Library(2, LIB).GlobalSaveClass(1, 2).Reference(7).Null();
             b.Float(0.0f).UInt64(0).Float(0.0f).Float(0.0f).String(7, "{}").End();
         },
         "reference to object 7, a string, where an array of containers belongs"},
        {"inline object of the wrong kind",
         [](NrbfBuilder& b) {
             RootPart(b);
             ArrayPart(b);
             ListPart(b);
             // An inline object shows its kind at once, so this one is refused on the spot and the
             // file needs no ending.
             b.ContainerClass(5, 2).Int32(42).ContainerArray(7, 0, 2);
         },
         "an array of containers where a string belongs"},
        {"reference to id zero",
         [](NrbfBuilder& b) {
             RootPart(b);
             // An id that is not positive can never be defined, so the reference is refused
             // without waiting for a target.
             b.ContainerArray(3, 1, 2).Reference(0);
         },
         "reference to object id 0, which is not positive"},
        {"unknown metadata", [](NrbfBuilder& b) { b.Header(1).WithId(8, 42); }, "metadata id 42 names no class record"},
        {"metadata of a string", [](NrbfBuilder& b) { b.Header(1).String(7, "{}").WithId(8, 7); },
         "metadata id 7 names no class record"},
        {"null run overruns the array",
         [](NrbfBuilder& b) {
             RootPart(b);
             ArrayPart(b);
             ListPart(b);
             ContainerPart(b);
             // One of four slots is taken by the reference, which leaves three for a run of five.
             b.ContainerArray(6, 4, 2).Reference(5).Bytes({0x0D, 5});
         },
         "a run of 5 nulls where 3 items remain"},
        {"empty null run",
         [](NrbfBuilder& b) {
             RootPart(b);
             b.ContainerArray(3, 4, 2).Bytes({0x0D, 0});
         },
         "a run of 0 nulls where 4 items remain"},
        {"negative null run",
         [](NrbfBuilder& b) {
             RootPart(b);
             // The four-byte count is signed, which makes a negative run possible to write and
             // necessary to refuse.
             b.ContainerArray(3, 4, 2).Bytes({0x0E}).Int32(-1);
         },
         "a run of -1 nulls"},
        {"null run as a member value",
         [](NrbfBuilder& b) {
             RootPart(b);
             ArrayPart(b);
             ListPart(b);
             // A plain null is a legal text, but a run of nulls is not, even with a count of 1:
             // runs belong to array items.
             b.ContainerClass(5, 2).Int32(42).Bytes({0x0D, 1});
         },
         "record type 13 (ObjectNullMultiple256) where a string belongs"},
        {"null container",
         [](NrbfBuilder& b) {
             RootPart(b);
             // Null slots are fine in the list's items, where spare capacity produces them, but
             // not in the root's array, whose slots each stand for a container.
             b.ContainerArray(3, 1, 2).Null();
             b.ListClass(4, 2).Null().Int32(0).Int32(0).End();
         },
         "saveObjects holds a null container"},
        {"negative array length",
         [](NrbfBuilder& b) {
             RootPart(b);
             b.ContainerArray(3, -1, 2);
         },
         "negative array length -1"},
        {"jagged array", [](NrbfBuilder& b) { b.Header(1).Bytes({7}).Int32(3).Bytes({1}); }, "array kind 1"},
        {"rank 2", [](NrbfBuilder& b) { b.Header(1).Bytes({7}).Int32(3).Bytes({0}).Int32(2); }, "array of rank 2"},
        {"string items",
         [](NrbfBuilder& b) { b.Header(1).Bytes({7}).Int32(3).Bytes({0}).Int32(1).Int32(1).Bytes({1}); },
         "array items of binary type 1"},
        {"items of another class",
         [](NrbfBuilder& b) {
             b.Header(1).Bytes({7}).Int32(3).Bytes({0}).Int32(1).Int32(1).Bytes({4}).Text("Kelvane.GlobalSave");
         },
         "array of 'Kelvane.GlobalSave'"},
        {"text past the end",
         [](NrbfBuilder& b) {
             // The length prefix holds seven bits per byte, lowest first: 0xC8 gives 72 and asks
             // for another byte, 0x01 adds 128, so 200 bytes are announced and two are there.
             b.Header(1).Bytes({6}).Int32(7).Bytes({0xC8, 0x01}).Raw("{}");
         },
         "a string of 200 bytes runs past the end (2 bytes left)"},
        {"length prefix of six bytes",
         [](NrbfBuilder& b) {
             // Five bytes of seven bits already cover 31 bits. The fifth still has its
             // continuation bit set, so the prefix is refused whatever the sixth holds.
             b.Header(1).Bytes({6}).Int32(7).Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
         },
         "the length of a string does not fit 31 bits"},
        {"boolean 2",
         [](NrbfBuilder& b) {
             RootPart(b);
             ArrayPart(b);
             ListPart(b);
             b.ContainerClass(5, 2).Int32(42).String(7, "{}").Bytes({2});
         },
         "a container's Restored flag is 2 where a boolean (0 or 1) belongs"},
        {"date past 9999",
         [](NrbfBuilder& b) {
             b.Header(1).Library(2, LIB).GlobalSaveClass(1, 2).Null().Null().Float(0.0f);
             // The largest allowed tick count plus one, so this pins the exact edge of the range.
             b.UInt64(SaveDateTime::MAX_TICKS + 1);
         },
         "lastExitTime of 3155378976000000000 ticks lies past the year 9999"},
        {"list larger than its capacity",
         [](NrbfBuilder& b) {
             RootPart(b);
             ArrayPart(b);
             // The capacity is the length of the items array, four slots in ItemsPart, and a size
             // of 5 goes beyond it.
             b.ListClass(4, 2).Reference(6).Int32(5).Int32(1);
             ContainerPart(b);
             ItemsPart(b);
             b.End();
         },
         "the list's size 5 does not fit its capacity 4"},
        {"negative list size",
         [](NrbfBuilder& b) {
             RootPart(b);
             ArrayPart(b);
             // A null items array counts as capacity 0, and the size is still checked against it.
             b.ListClass(4, 2).Null().Int32(-1).Int32(1);
             ContainerPart(b);
             b.End();
         },
         "the list's size -1 does not fit its capacity 0"},
        {"root of another class",
         [](NrbfBuilder& b) {
             b.Header(5).Library(2, LIB);
             // The header names an object that exists and is well formed but has the wrong class,
             // in contrast to the next case, where the id is not found.
             b.ContainerClass(5, 2).Int32(1).String(7, "{}").Bytes({1}).End();
         },
         "the root object 5 is not a Kelvane.GlobalSave"},
        {"root absent", [](NrbfBuilder& b) { b.Header(99).End(); }, "the root object 99 is not a Kelvane.GlobalSave"},
        {"missing message end",
         [](NrbfBuilder& b) {
             // The same five parts as ValidFile with End left out: complete content is not enough
             // without the closing record.
             RootPart(b);
             ArrayPart(b);
             ListPart(b);
             ContainerPart(b);
             ItemsPart(b);
         },
         "the record type (the message end is missing)"},
        {"bytes after the message end",
         [](NrbfBuilder& b) {
             ValidFile(b);
             b.Bytes({0});
         },
         "1 bytes follow the message end"},
    };
    for (const RejectCase& c : cases) {
        NrbfBuilder b;
        c.build(b);
        const SaveFileFormat::DecodeResult result = Decode(b);
        EXPECT_FALSE(result) << c.name;
        // A failed decode hands out no partial save, so callers cannot pick up half-read data.
        EXPECT_FALSE(result.data.has_value()) << c.name;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.name << ": " << result.error;
    }
}

TEST(SaveFileDecoderTest, ErrorsNameTheByteWhereTheProblemLies) {
    NrbfBuilder b;
    // Header 17 bytes, library 1 + 4 + 1 + 72 bytes, then type and id of the class record.
    b.Header(1).Library(2, LIB).Bytes({5}).Int32(1).Text("Kelvane.Global");
    // The position is that of the class name, its length byte included: 17 + 78 bytes for header
    // and library, then 5 for the record type and id, make 100.
    EXPECT_EQ(Decode(b).error, "Invalid save file at byte 100: unknown class 'Kelvane.Global'");

    NrbfBuilder cut;
    // 17 bytes of header, 1 of record type and 4 of id put the missing length prefix at byte 22.
    cut.Header(1).Bytes({6}).Int32(7);
    EXPECT_EQ(Decode(cut).error,
              "Invalid save file at byte 22: unexpected end of data in a string (1 bytes needed, 0 left)");
}

// Covers negative and positive hashes, both states of the Restored flag and a local time. The last
// text is 191 bytes long, above the 127 that fit one length byte, so the damage tests also hit a
// two-byte prefix.
SaveFileData RealSave() {
    SaveFileData data;
    data.saveObjects = {
        {2077091280, R"({"value":12})", true},
        {1527888204, R"({"musicVolume":1.0,"soundVolume":0.5,"isMusicActive":true})", true},
        {-1146384712, R"({"value":true})", false},
        {372029373, R"({"isUnlocked":true})", true},
        {-5, R"({"selectedSkins":[12345,-678]})", false},
        {99, std::string(R"({"text":")") + std::string(180, 'w') + R"("})", true},
    };
    data.gameTime = 734.25f;
    data.lastExitTime = {638396640000000000, SaveDateTime::Kind::Local};
    data.lastFlushTime = 80.5f;
    data.time = 81.0f;
    return data;
}

TEST(SaveFileDecoderTest, EveryTruncationOfARealSaveIsAnError) {
    const std::vector<uint8_t> bytes = SaveFileFormat::Encode(RealSave());
    // Stops one byte short of the whole save. Even that cut must fail, because the message end is
    // the last thing written; the full length is checked after the loop.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const SaveFileFormat::DecodeResult result =
            SaveFileFormat::Decode(std::span<const uint8_t>(bytes.data(), length));
        ASSERT_FALSE(result) << "a save cut to " << length << " bytes decoded";
        // rfind with position 0 can match only at the start, so this tests for the prefix.
        ASSERT_EQ(result.error.rfind("Invalid save file", 0), 0u) << result.error;
    }
    EXPECT_TRUE(SaveFileFormat::Decode(bytes));
}

TEST(SaveFileDecoderTest, AFlippedByteGivesAnErrorOrASaveThatEncodesStably) {
    const std::vector<uint8_t> original = SaveFileFormat::Encode(RealSave());
    // Inverting changes a byte drastically, while adding 1 gives near misses such as the next id
    // or a length off by one; 255 wraps to 0.
    const std::function<uint8_t(uint8_t)> flips[] = {
        [](uint8_t b) { return static_cast<uint8_t>(b ^ 0xFF); },
        [](uint8_t b) { return static_cast<uint8_t>(b + 1); },
    };
    for (const auto& flip : flips) {
        for (std::size_t i = 0; i < original.size(); ++i) {
            std::vector<uint8_t> bytes = original;
            bytes[i] = flip(bytes[i]);
            const SaveFileFormat::DecodeResult result = SaveFileFormat::Decode(bytes);
            if (!result) {
                // The flip may break the structure, which must end in an ordinary decode error.
                ASSERT_EQ(result.error.rfind("Invalid save file", 0), 0u) << "byte " << i << ": " << result.error;
                continue;
            }
            // Compared as bytes: a flipped float may be a NaN, which never equals itself.
            const std::vector<uint8_t> encoded = SaveFileFormat::Encode(*result.data);
            // The re-encoded bytes need not equal the flipped ones, as a save may be laid out in
            // several ways. What must hold is that encoding, decoding and encoding again changes
            // nothing.
            const SaveFileFormat::DecodeResult again = SaveFileFormat::Decode(encoded);
            ASSERT_TRUE(again) << "byte " << i << ": " << again.error;
            ASSERT_EQ(SaveFileFormat::Encode(*again.data), encoded) << "byte " << i;
        }
    }
}

}  // namespace
}  // namespace Kelvane
