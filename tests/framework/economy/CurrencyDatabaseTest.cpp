/*
 * Checks how currency records are read from JSON, both from the authored file and from text given
 * in the tests. Success yields a database; failure yields an empty optional and fills the caller's
 * error string with the source name, the path of the field and the reason. Many small malformed
 * inputs pin down that wording and the accepted values. The engine fixture surrounds the tests
 * because one field names a registered template.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Template.h"
#include "framework/economy/CurrencyDatabase.h"
#include "tests/support/EngineTest.h"

namespace Kelvane {
namespace {

using CurrencyDatabaseTest = Engine::Testing::EngineTest;

TEST_F(CurrencyDatabaseTest, TheAuthoredDatabaseLoads) {
    std::string error;
    // Reads the real content file, so a mistake in it fails here and the loader's own message is
    // printed.
    const std::optional<CurrencyDatabase> database =
        CurrencyDatabase::Load(ROVER_CONTENT_DIR "/currencies.json", error);
    ASSERT_TRUE(database) << error;
    ASSERT_EQ(database->Currencies().size(), 1u);
    const Currency& coins = database->Currencies()[0];
    EXPECT_EQ(coins.CurrencyType(), CurrencyType::Coins);
    EXPECT_GE(coins.DefaultAmount(), 0);
}

TEST_F(CurrencyDatabaseTest, EveryFieldIsReadAndAbsentOnesKeepTheirDefaults) {
    // The name has to be registered before the text is read: specialProtoform is looked up during
    // loading, and an unknown name is an error.
    Engine::Template::Register("Gold Coin", [](Engine::GameObject&) {});
    std::string error;
    // 2147483647 is the largest 32-bit value and the last one accepted as a default amount.
    const std::optional<CurrencyDatabase> database = CurrencyDatabase::FromText(
        R"({"currencies": [
              {"currencyType": "Coins", "defaultAmount": 2147483647, "data": {"displayAlways": true},
               "floatingCloud": {"addToCloud": true, "radius": 150.5, "specialProtoform": "Gold Coin"}},
              {"currencyType": "Coins"}]})",
        "currencies.json", error);
    ASSERT_TRUE(database) << error;
    // Two records of the same type load without complaint. The repeated type is reported later,
    // when the controller is initialised with them.
    ASSERT_EQ(database->Currencies().size(), 2u);
    const Currency& full = database->Currencies()[0];
    EXPECT_EQ(full.DefaultAmount(), 2147483647);
    EXPECT_TRUE(full.Data().displayAlways);
    EXPECT_TRUE(full.FloatingCloud().addToCloud);
    EXPECT_FLOAT_EQ(full.FloatingCloud().radius, 150.5f);
    EXPECT_EQ(full.FloatingCloud().specialProtoform.Name(), "Gold Coin");

    // Only the type is required. The other fields fall back to defaults, of which the radius is
    // notable for being 200 and not 0.
    const Currency& bare = database->Currencies()[1];
    EXPECT_EQ(bare.DefaultAmount(), 0);
    EXPECT_FALSE(bare.Data().displayAlways);
    EXPECT_FALSE(bare.FloatingCloud().addToCloud);
    EXPECT_FLOAT_EQ(bare.FloatingCloud().radius, 200.0f);
    EXPECT_FALSE(bare.FloatingCloud().specialProtoform.IsValid());
}

TEST_F(CurrencyDatabaseTest, AMalformedFileGivesOneErrorNamingTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each row pairs a text with its complete message. Paths use an index for array entries and
    // dots for nested objects, as in currencies[0].data.displayAlways. A wrong kind of value and a
    // value out of range get different messages: 1.5 is not an integer, while -1 and 2147483648
    // are integers just outside the two ends. Misspelled names are errors too, so a typing mistake
    // can't silently leave a default in place.
    const Case cases[] = {
        {"[]", "currencies.json: expected an object with \"currencies\""},
        {"{}", "currencies.json: field currencies: missing"},
        {R"({"currencies": 3})", "currencies.json: field currencies: expected an array"},
        {R"({"currencies": [], "extra": 1})", "currencies.json: field extra: unknown field"},
        {R"({"currencies": [5]})", "currencies.json: field currencies[0]: expected an object"},
        {R"({"currencies": [{}]})", "currencies.json: field currencies[0].currencyType: missing"},
        {R"({"currencies": [{"currencyType": 0}]})",
         "currencies.json: field currencies[0].currencyType: expected a string"},
        {R"({"currencies": [{"currencyType": "Gems"}]})",
         "currencies.json: field currencies[0].currencyType: expected one of Coins"},
        {R"({"currencies": [{"currencyType": "Coins", "defaultAmount": "ten"}]})",
         "currencies.json: field currencies[0].defaultAmount: expected an integer"},
        {R"({"currencies": [{"currencyType": "Coins", "defaultAmount": 1.5}]})",
         "currencies.json: field currencies[0].defaultAmount: expected an integer"},
        {R"({"currencies": [{"currencyType": "Coins", "defaultAmount": -1}]})",
         "currencies.json: field currencies[0].defaultAmount: expected an integer from 0 to 2147483647"},
        {R"({"currencies": [{"currencyType": "Coins", "defaultAmount": 2147483648}]})",
         "currencies.json: field currencies[0].defaultAmount: expected an integer from 0 to 2147483647"},
        {R"({"currencies": [{"currencyType": "Coins", "defaultAmmount": 5}]})",
         "currencies.json: field currencies[0].defaultAmmount: unknown field"},
        {R"({"currencies": [{"currencyType": "Coins", "data": []}]})",
         "currencies.json: field currencies[0].data: expected an object"},
        {R"({"currencies": [{"currencyType": "Coins", "data": {"displayAlways": 1}}]})",
         "currencies.json: field currencies[0].data.displayAlways: expected true or false"},
        {R"({"currencies": [{"currencyType": "Coins", "floatingCloud": {"radius": "big"}}]})",
         "currencies.json: field currencies[0].floatingCloud.radius: expected a number"},
        {R"({"currencies": [{"currencyType": "Coins", "floatingCloud": {"radius": -1}}]})",
         "currencies.json: field currencies[0].floatingCloud.radius: expected a number of 0 or more"},
        {R"({"currencies": [{"currencyType": "Coins", "floatingCloud": {"specialProtoform": "Nowhere"}}]})",
         "currencies.json: field currencies[0].floatingCloud.specialProtoform: no template is registered as "
         "\"Nowhere\""},
        {R"({"currencies": [{"currencyType": "Coins", "floatingCloud": {"size": 1}}]})",
         "currencies.json: field currencies[0].floatingCloud.size: unknown field"},
        // The first problem is the one reported.
        {R"({"currencies": [{"currencyType": "Coins"}, {"currencyType": "Coins", "defaultAmount": true}],
             "extra": 1})",
         "currencies.json: field currencies[1].defaultAmount: expected an integer"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so a message from an earlier row can't satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(CurrencyDatabase::FromText(c.text, "currencies.json", error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST_F(CurrencyDatabaseTest, UnreadableTextIsNamed) {
    std::string error;
    EXPECT_FALSE(CurrencyDatabase::FromText("{\"currencies\": [", "currencies.json", error));
    // Finding the prefix at position 0 means the message starts with it. The rest is the JSON
    // parser's own wording, which is left open here.
    EXPECT_EQ(error.rfind("currencies.json: not valid JSON: ", 0), 0u) << error;
    EXPECT_FALSE(CurrencyDatabase::Load("/nonexistent/currencies.json", error));
    // The string still held the parse error, so an exact match also shows that a new failure
    // replaces the old text and doesn't add to it.
    EXPECT_EQ(error, "/nonexistent/currencies.json: the file cannot be read");
}

}  // namespace
}  // namespace Kelvane
