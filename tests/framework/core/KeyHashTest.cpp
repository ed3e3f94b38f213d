#include <gtest/gtest.h>

#include <string>

#include "framework/core/KeyHash.h"

namespace Kelvane {
namespace {

TEST(KeyHashTest, KnownKeysKeepTheirValues) {
    struct Case {
        const char* name;
        int32_t hash;
    };
    // Keys already written to save files; these values may never change.
    const Case cases[] = {
        {"abc", 1099313834}, {"audio", 1527888204}, {"", 371857150}, {"a", 372029373}, {"level_number", 2077091280},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyHash::Of(c.name), c.hash) << c.name;
        const std::string text(c.name);
        EXPECT_EQ(KeyHash::Of(std::u16string(text.begin(), text.end())), c.hash) << c.name;
    }
}

TEST(KeyHashTest, Utf8IsHashedAsItsUtf16CodeUnits) {
    EXPECT_EQ(KeyHash::Of("\xC3\xA9"), KeyHash::Of(u"\u00E9"));
    EXPECT_EQ(KeyHash::Of("\xC3\xA9"), 372029253);
    // A code point above U+FFFF is two units, one in each lane.
    EXPECT_EQ(KeyHash::Of("\xF0\x9F\x98\x80x"), KeyHash::Of(u"\U0001F600x"));
    EXPECT_EQ(KeyHash::Of("\xF0\x9F\x98\x80x"), 1131360249);
    EXPECT_EQ(KeyHash::Of("Skin \xE2\x82\xAC"), KeyHash::Of(u"Skin \u20AC"));
}

TEST(KeyHashTest, MalformedUtf8CountsAsReplacementCharacters) {
    const int32_t oneReplacement = KeyHash::Of(u"\uFFFD");
    EXPECT_EQ(KeyHash::Of("\xFF"), oneReplacement);
    // A truncated sequence is one maximal invalid subsequence.
    EXPECT_EQ(KeyHash::Of("\xE2\x82"), oneReplacement);
    EXPECT_EQ(KeyHash::Of("\xE2\x82"
                          "A"),
              KeyHash::Of(u"\uFFFDA"));
    // Overlong and surrogate encodings are rejected byte by byte.
    EXPECT_EQ(KeyHash::Of("\xC0\xAF"), KeyHash::Of(u"\uFFFD\uFFFD"));
    // An overlong zero must not end the hash early.
    EXPECT_EQ(KeyHash::Of("\xE0\x80\x80"
                          "a"),
              KeyHash::Of(u"\uFFFD\uFFFD\uFFFDa"));
    EXPECT_EQ(KeyHash::Of("\xF0\x80\x80\x80"), KeyHash::Of(u"\uFFFD\uFFFD\uFFFD\uFFFD"));
    EXPECT_EQ(KeyHash::Of("\xF4\x90\x80\x80"), KeyHash::Of(u"\uFFFD\uFFFD\uFFFD\uFFFD"));
    EXPECT_EQ(KeyHash::Of("\xED\xA0\x80"), KeyHash::Of(u"\uFFFD\uFFFD\uFFFD"));
}

TEST(KeyHashTest, ZeroUnitEndsTheHash) {
    EXPECT_EQ(KeyHash::Of(std::u16string_view(u"ab\0cd", 5)), KeyHash::Of(u"ab"));
    EXPECT_EQ(KeyHash::Of(std::u16string_view(u"abc\0d", 5)), KeyHash::Of(u"abc"));
    EXPECT_EQ(KeyHash::Of(std::string_view("ab\0cd", 5)), KeyHash::Of("ab"));
}

TEST(KeyHashTest, OrderAndLaneOfEveryUnitMatter) {
    EXPECT_NE(KeyHash::Of("ab"), KeyHash::Of("ba"));
    EXPECT_NE(KeyHash::Of("abcd"), KeyHash::Of("cdab"));
    EXPECT_NE(KeyHash::Of("a"), KeyHash::Of(""));
}

}  // namespace
}  // namespace Kelvane
