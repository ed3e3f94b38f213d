/*
 * Covers duration text, date patterns and the conversion between dates and seconds since 1970.
 * Fixed dates are built by a small helper as local time points without a time zone, so those
 * results don't depend on the machine. The functions that read the current time are compared with
 * each other or matched by shape, because their exact values can't be known in advance.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <regex>

#include "framework/core/TimeUtils.h"

namespace Kelvane {
namespace {

using namespace std::chrono;

// Adds the time of day to midnight of the given date as plain durations, so hours beyond 23 would
// run on into the next day.
TimeUtils::DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return TimeUtils::DateTime{local_days{year{y} / mo / d}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(TimeUtilsTest, FormatedTimeFillsTotalsAndComponents) {
    struct Case {
        float minutes;
        const char* rule;
        const char* text;
    };
    // A doubled letter gives the whole duration in that unit and a single letter only the part
    // left over from larger units. Two minutes under "{s}{ss}{s}" give 0, 120 and 0, hence
    // "01200". Unknown placeholders stay as they are.
    const Case cases[] = {
        {1500.0f, "{hh}hrs", "25hrs"},
        {1500.0f, "{h}", "1"},  // 25 hours: the whole day is dropped
        {90.0f, "{mm}mins", "90mins"},
        {90.0f, "{m}", "30"},
        {1.5f, "{ss}s", "90s"},
        {1.5f, "{m}:{s}", "1:30"},
        {61.75f, "{h}h {m}m {s}s", "1h 1m 45s"},
        {2.0f, "{s}{ss}{s}", "01200"},
        {0.0f, "no placeholders {x}", "no placeholders {x}"},
        {0.01666666f, "{ss}", "1"},  // 999.9996 ms rounds up to a whole second
    };
    for (const Case& c : cases) EXPECT_EQ(TimeUtils::GetFormatedTime(c.minutes, c.rule), c.text) << c.rule;
}

TEST(TimeUtilsTest, DatePatternsOfTheInvariantCulture) {
    const TimeUtils::DateTime date = At(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(TimeUtils::FormatDate(date, TimeUtils::FORMAT_FULL), "5/3/2024 07:08:09");
    EXPECT_EQ(TimeUtils::FormatDate(date, TimeUtils::FORMAT_SHORT), "07:08");
    EXPECT_EQ(TimeUtils::FormatDate(date, "dd.MM.yy H-m-s"), "05.03.24 7-8-9");
    // Year 987 is padded to four digits by yyyy, while a single y keeps just the last two, 87.
    EXPECT_EQ(TimeUtils::FormatDate(At(987, 12, 31, 23, 59, 58), "yyyy y d/M HH:mm:ss"), "0987 87 31/12 23:59:58");
}

TEST(TimeUtilsTest, StampsCountSecondsFromTheEpochAsTheDateReads) {
    EXPECT_EQ(TimeUtils::GetUnixTimestampFromDateTime(TimeUtils::DEFAULT_DATE_UNIX), 0.0);
    EXPECT_EQ(TimeUtils::GetUnixTimestampFromDateTime(At(1970, 1, 2, 0, 0, 1) + milliseconds{500}), 86401.5);
    EXPECT_EQ(TimeUtils::GetUnixTimestampFromDateTime(At(2024, 3, 5, 7, 8, 9)), 1709622489.0);

    const TimeUtils::DateTime back = TimeUtils::GetDateTimeFromUnixTime(1709622489.25);
    EXPECT_EQ(back, At(2024, 3, 5, 7, 8, 9) + milliseconds{250});
    EXPECT_EQ(TimeUtils::GetDateTimeFromUnixTime(-86400.0), At(1969, 12, 31, 0, 0, 0));
}

TEST(TimeUtilsTest, CurrentStampsAreConsistentWithEachOther) {
    const double day = TimeUtils::GetCurrentDayUnixTimestamp();
    const double now = TimeUtils::GetCurrentUnixTimestamp();
    const double later = TimeUtils::GetCurrentUnixTimestampWithExtraTime(1, 2, 3, 4, 5);
    EXPECT_EQ(std::fmod(day, 86400.0), 0.0);
    EXPECT_LE(day, now);
    // The day is read first, so midnight may pass before the second read; the spare second allows
    // for that.
    EXPECT_LT(now - day, 86400.0 + 1.0);
    // The five arguments act as weeks, days, hours, minutes and seconds: 1 week and 2 days make
    // the 9 days here.
    const double extra = 9 * 86400.0 + 3 * 3600.0 + 4 * 60.0 + 5.0;
    // The wall clock may tick between the two reads.
    EXPECT_GE(later - now, extra);
    EXPECT_LE(later - now, extra + 2.0);
    EXPECT_TRUE(std::regex_match(TimeUtils::GetCurrentDateString("t"), std::regex(R"(\d\d:\d\d)")));
    EXPECT_TRUE(std::regex_match(TimeUtils::GetCurrentDateString(TimeUtils::FORMAT_FULL),
                                 std::regex(R"(\d{1,2}/\d{1,2}/\d{4} \d\d:\d\d:\d\d)")));
}

}  // namespace
}  // namespace Kelvane
