#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kelvane {

// Time stamps in seconds since 1970-01-01 00:00:00, read on the device's local wall clock
// with no time-zone conversion. Stamps are only compared with stamps from these functions.
class TimeUtils {
public:
    // A local date and time as it reads on the wall clock.
    using DateTime = std::chrono::local_time<std::chrono::microseconds>;

    static constexpr DateTime DEFAULT_DATE_UNIX{std::chrono::local_days{std::chrono::year{1970} / 1 / 1}};
    static constexpr std::string_view FORMAT_FULL = "d/M/yyyy HH:mm:ss";
    static constexpr std::string_view FORMAT_SHORT = "t";

    static double GetCurrentUnixTimestamp();
    static double GetCurrentUnixTimestampWithExtraTime(int32_t weeks, int32_t days, int32_t hours, int32_t minutes,
                                                       int32_t seconds);
    // The stamp of 00:00:00 of the current local day.
    static double GetCurrentDayUnixTimestamp();
    static double GetUnixTimestampFromDateTime(DateTime target);
    static DateTime GetDateTimeFromUnixTime(double unixTime);

    static std::string GetCurrentDateString(std::string_view format);
    // Date-format patterns of the invariant culture. "t" is the short time "HH:mm"; otherwise
    // the pattern letters d, M, y, H, m and s are read (runs of one or two letters, and y up
    // to yyyy), '/' and ':' are the date and time separators, and every other character is
    // copied. Day and month names (ddd, MMM) are not supported.
    static std::string FormatDate(DateTime dateTime, std::string_view format);

    // Fills the placeholders {ss}, {mm}, {hh} (whole totals) and {s}, {m}, {h} (clock
    // components; whole days dropped) with the duration's numbers.
    static std::string GetFormatedTime(float durationInMinutes, std::string_view formatRule);

    // The current local date and time.
    static DateTime Now();
};

}  // namespace Kelvane
