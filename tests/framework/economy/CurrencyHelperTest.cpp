/*
 * Checks the number helpers behind currency labels: shortened amounts, their suffixes and the
 * panel widths. Each test walks a table of inputs and expected results and streams the input on a
 * mismatch, so a failing row names itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "framework/economy/CurrencyHelper.h"
#include "framework/economy/CurrencyUIHelper.h"

namespace Kelvane {
namespace {

TEST(CurrencyHelperTest, FormatShortensFromAThousandUp) {
    struct Case {
        int32_t value;
        const char* text;
    };
    // Three significant digits are kept, and negative amounts are not shortened. Rounding may
    // reach the next whole number, as 99999 gives 100K, but from 100 of a unit up the rest is
    // dropped: 999999 stays 999K and does not turn into 1000K.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {-5, "-5"},
        {-1234567, "-1234567"},
        {1000, "1K"},
        {1500, "1.5K"},
        {1050, "1.05K"},
        {1234, "1.23K"},
        // 1.005 as a float lies just below; its seven significant digits round up.
        {1005, "1.01K"},
        {1999, "2K"},
        {9999, "10K"},
        {10000, "10K"},
        {10500, "10.5K"},
        {12345, "12.3K"},
        {99999, "100K"},
        {100000, "100K"},
        {100500, "100K"},
        {999999, "999K"},
        {1000000, "1M"},
        {1500000, "1.5M"},
        {123456789, "123M"},
        {1000000000, "1B"},
        {std::numeric_limits<int32_t>::max(), "2.15B"},
    };
    for (const Case& c : cases) EXPECT_EQ(CurrencyHelper::Format(c.value), c.text) << c.value;
}

TEST(CurrencyHelperTest, GetDigitsIsEmptyOutsideTheTable) {
    struct Case {
        int index;
        const char* suffix;
    };
    const Case cases[] = {{-1, ""}, {0, ""}, {1, "K"}, {3, "B"}, {5, "Qa"}, {6, ""}};
    for (const Case& c : cases) EXPECT_EQ(CurrencyHelper::GetDigits(c.index), c.suffix) << c.index;
}

TEST(CurrencyUIHelperTest, GetPanelSizeFallsBackToTheWidest) {
    struct Case {
        int index;
        float width;
    };
    // An index below or above the table gets the width of the last entry, 300, so text of an
    // unexpected length still has a wide panel.
    const Case cases[] = {{-1, 300.0f}, {0, 200.0f}, {3, 268.0f}, {5, 300.0f}, {6, 300.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(CurrencyUIHelper::GetPanelSize(c.index).x, c.width) << c.index;
        EXPECT_EQ(CurrencyUIHelper::GetPanelSize(c.index).y, CurrencyUIHelper::PANEL_HEIGHT) << c.index;
    }
}

}  // namespace
}  // namespace Kelvane
