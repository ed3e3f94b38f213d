/*
 * Checks the mapping between save objects and JSON in both directions. A save type lists its keys
 * and members once, in its Fields method, and that one list serves both ToJson and FromJson.
 * FilledSample and FILLED_JSON are the same object in its two forms, so a change to one needs the
 * matching change in the other. Further tests cover absent and unknown keys, texts that must be
 * refused with the failing field's path in the error, and the simple one-value saves, which go
 * through ExpectRoundTrip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/save/ISaveObject.h"
#include "framework/save/SaveFields.h"
#include "framework/save/SimpleBoolSave.h"
#include "framework/save/SimpleFloatSave.h"
#include "framework/save/SimpleIntSave.h"
#include "framework/save/SimpleLongSave.h"
#include "framework/save/SimpleStringSave.h"

namespace Kelvane {
namespace {

// The values skip 1, so the 2 expected in the JSON for Happy can only be the enumerator's value,
// not its position in the list.
enum class Mood : int32_t { Calm = 0, Happy = 2 };

// A nested value needs no ISaveObject base: a Fields method of this shape is enough for it to be
// written as a JSON object, alone or as a vector item.
struct Inner {
    int32_t count = 0;
    std::string label;
    void Fields(SaveFields& f) {
        f("count", count);
        f("label", label);
    }
    // Lets the tests compare nested values, and whole vectors of them, with EXPECT_EQ.
    bool operator==(const Inner&) const = default;
};

// Every kind of field a save type may hold, declared out of alphabetical order.
class Sample final : public ISaveObject {
public:
    int32_t zeta = 0;
    bool flag = false;
    int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string text;
    Mood mood = Mood::Calm;
    Inner inner;
    std::vector<int32_t> ids;
    std::vector<Inner> items;

    void Flush() override {}
    // The order of these calls is the order of keys in the JSON, and each member is passed by name
    // so that reading can assign to it.
    void Fields(SaveFields& f) override {
        f("zeta", zeta);
        f("flag", flag);
        f("big", big);
        f("ratio", ratio);
        f("precise", precise);
        f("text", text);
        f("mood", mood);
        f("inner", inner);
        f("ids", ids);
        f("items", items);
    }
};

// The values are chosen to expose lossy writing: the largest int64 would round to
// 9223372036854775808 if it went through a double, 0.1f must come out as 0.1 and not with the
// digits of its double form, and the text holds quotes to escape and a two-byte UTF-8 character.
Sample FilledSample() {
    Sample s;
    s.zeta = -7;
    s.flag = true;
    s.big = std::numeric_limits<int64_t>::max();
    s.ratio = 0.1f;
    s.precise = 2.5;
    s.text = "say \"hi\" \xC3\xA9";
    s.mood = Mood::Happy;
    s.inner = {3, "in"};
    s.ids = {1099313834, -1527888204};
    s.items = {{1, "a"}, {2, "b"}};
    return s;
}

constexpr std::string_view FILLED_JSON =
    R"({"zeta":-7,"flag":true,"big":9223372036854775807,"ratio":0.1,"precise":2.5,"text":"say \"hi\" é",)"
    R"("mood":2,"inner":{"count":3,"label":"in"},"ids":[1099313834,-1527888204],)"
    R"("items":[{"count":1,"label":"a"},{"count":2,"label":"b"}]})";

TEST(SaveFieldsTest, WritesEveryFieldInDeclarationOrder) {
    Sample s = FilledSample();
    EXPECT_EQ(SaveFields::ToJson(s), FILLED_JSON);
}

TEST(SaveFieldsTest, ReadsBackWhatItWrote) {
    Sample read;
    std::string error;
    // Reads the literal rather than fresh ToJson output, so a mistake made alike in both
    // directions cannot hide.
    ASSERT_TRUE(SaveFields::FromJson(FILLED_JSON, read, error)) << error;
    const Sample expected = FilledSample();
    EXPECT_EQ(read.zeta, expected.zeta);
    EXPECT_EQ(read.flag, expected.flag);
    EXPECT_EQ(read.big, expected.big);
    EXPECT_EQ(read.ratio, expected.ratio);
    EXPECT_EQ(read.precise, expected.precise);
    EXPECT_EQ(read.text, expected.text);
    EXPECT_EQ(read.mood, expected.mood);
    EXPECT_EQ(read.inner, expected.inner);
    EXPECT_EQ(read.ids, expected.ids);
    EXPECT_EQ(read.items, expected.items);
}

TEST(SaveFieldsTest, AbsentKeysKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    Sample read;
    // Set away from the member initializers, so that a reader which reset absent fields would be
    // noticed.
    read.text = "default";
    read.ids = {9};
    std::string error;
    ASSERT_TRUE(
        SaveFields::FromJson(R"({"zeta":4,"removedField":[1,{"x":2}],"inner":{"label":"x","old":1}})", read, error))
        << error;
    EXPECT_EQ(read.zeta, 4);
    EXPECT_EQ(read.text, "default");
    EXPECT_EQ(read.ids, std::vector<int32_t>{9});
    // The rule holds inside nested objects too: count is absent and stays 0, while the unknown key
    // "old" is skipped.
    EXPECT_EQ(read.inner, (Inner{0, "x"}));
}

// The widening goes one way only: 3 is accepted for a float, but 1.5 for an integer field is among
// the unreadable cases below.
TEST(SaveFieldsTest, IntegersAreReadIntoFloatFields) {
    Sample read;
    std::string error;
    ASSERT_TRUE(SaveFields::FromJson(R"({"ratio":3,"precise":-1})", read, error)) << error;
    EXPECT_EQ(read.ratio, 3.0f);
    EXPECT_EQ(read.precise, -1.0);
}

struct UnreadableCase {
    const char* json;
    const char* named;  // expected in the error
};

class SaveFieldsUnreadableTest : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(SaveFieldsUnreadableTest, IsRejectedNamingTheField) {
    Sample read;
    std::string error;
    EXPECT_FALSE(SaveFields::FromJson(GetParam().json, read, error));
    EXPECT_NE(error.find(GetParam().named), std::string::npos) << error;
}

// Numbers must fit their field: 3000000000 exceeds the int32 maximum of 2147483647, and 1e300
// exceeds the float range. Paths use dots and zero-based indexes, so the bad label in the second
// item is "items[1].label"; the empty first item is valid because absent keys keep their defaults.
INSTANTIATE_TEST_SUITE_P(
    Texts, SaveFieldsUnreadableTest,
    ::testing::Values(UnreadableCase{R"({"zeta":)", "not valid JSON"}, UnreadableCase{"", "not valid JSON"},
                      UnreadableCase{"[1,2]", "not a JSON object"}, UnreadableCase{"12", "not a JSON object"},
                      UnreadableCase{R"({"zeta":"3"})", "\"zeta\""}, UnreadableCase{R"({"zeta":1.5})", "\"zeta\""},
                      UnreadableCase{R"({"zeta":3000000000})", "\"zeta\""}, UnreadableCase{R"({"flag":1})", "\"flag\""},
                      UnreadableCase{R"({"ratio":1e300})", "\"ratio\""}, UnreadableCase{R"({"text":null})", "\"text\""},
                      UnreadableCase{R"({"inner":{"count":"x"}})", "\"inner.count\""},
                      UnreadableCase{R"({"ids":[1,"2"]})", "\"ids[1]\""},
                      UnreadableCase{R"({"items":[{},{"label":5}]})", "\"items[1].label\""}));

TEST(SaveFieldsTest, SimpleSavesStartAtTheirDefaults) {
    EXPECT_FALSE(SimpleBoolSave().Value());
    EXPECT_EQ(SimpleIntSave().Value(), 0);
    EXPECT_EQ(SimpleLongSave().Value(), 0);
    EXPECT_EQ(SimpleFloatSave().Value(), 0.0f);
    EXPECT_EQ(SimpleStringSave().Value(), "");
}

// Save is named by the caller and Value is deduced from the argument, which is why the calls spell
// out types such as int32_t{3}.
template <class Save, class Value>
void ExpectRoundTrip(Value value, std::string_view json) {
    Save save;
    save.SetValue(value);
    EXPECT_EQ(SaveFields::ToJson(save), json);
    // A second, untouched object, so the value compared at the end can only come from the JSON.
    Save read;
    std::string error;
    ASSERT_TRUE(SaveFields::FromJson(json, read, error)) << error;
    EXPECT_EQ(read.Value(), value);
}

// A whole float keeps its decimal part, 1.0 and not 1, and a line break is stored as the two
// characters \n.
TEST(SaveFieldsTest, SimpleSavesStoreOneValueUnderValue) {
    ExpectRoundTrip<SimpleBoolSave>(true, R"({"value":true})");
    ExpectRoundTrip<SimpleIntSave>(int32_t{3}, R"({"value":3})");
    ExpectRoundTrip<SimpleIntSave>(std::numeric_limits<int32_t>::min(), R"({"value":-2147483648})");
    ExpectRoundTrip<SimpleLongSave>(int64_t{638396640000000000}, R"({"value":638396640000000000})");
    ExpectRoundTrip<SimpleFloatSave>(0.75f, R"({"value":0.75})");
    ExpectRoundTrip<SimpleFloatSave>(1.0f, R"({"value":1.0})");
    ExpectRoundTrip<SimpleFloatSave>(1234.567f, R"({"value":1234.567})");
    ExpectRoundTrip<SimpleStringSave>(std::string("line\nbreak"), R"({"value":"line\nbreak"})");
}

}  // namespace
}  // namespace Kelvane
