/*
 * Converts between calendar dates and seconds counted from DEFAULT_DATE_UNIX, and formats dates
 * and durations as text. Now() reads the engine's local clock in whole seconds, and the current
 * timestamps are built on it with no zone conversion, so they count local wall-clock time. Dates
 * are formatted by walking the pattern one run of equal letters at a time, durations by replacing
 * placeholders in a copy of the rule.
 */
#include "framework/core/TimeUtils.h"

#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

namespace Kelvane {
namespace {

using std::chrono::days;
using std::chrono::duration;
using std::chrono::duration_cast;
using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr std::string_view SHORT_TIME_PATTERN = "HH:mm";

double SecondsSinceEpoch(TimeUtils::DateTime dateTime) {
    return duration<double>(dateTime - TimeUtils::DEFAULT_DATE_UNIX).count();
}

void AppendNumber(std::string& text, int64_t value, int minimumDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // The sign goes in before the padding, so -5 at two digits gives "-05".
    if (value < 0) text += '-';
    if (static_cast<int>(digits.size()) < minimumDigits)
        text.append(static_cast<size_t>(minimumDigits) - digits.size(), '0');
    text += digits;
}

void ReplaceAll(std::string& text, std::string_view placeholder, int64_t value) {
    const std::string number = std::to_string(value);
    // The search resumes behind the inserted number, so every occurrence is replaced and inserted
    // text is not scanned again.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + number.size()))
        text.replace(at, placeholder.size(), number);
}

}  // namespace

TimeUtils::DateTime TimeUtils::Now() {
    const std::tm local = Engine::Time::LocalNow();
    // std::tm counts years from 1900 and months from 0, while chrono takes the full year and
    // months 1 to 12.
    const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return DateTime{std::chrono::local_days{date}} + hours{local.tm_hour} + minutes{local.tm_min} +
           seconds{local.tm_sec};
}

double TimeUtils::GetCurrentUnixTimestamp() { return SecondsSinceEpoch(Now()); }

double TimeUtils::GetCurrentUnixTimestampWithExtraTime(int32_t weekCount, int32_t dayCount, int32_t hourCount,
                                                       int32_t minuteCount, int32_t secondCount) {
    // Weeks are widened to 64 bits before the multiplication, so it is not done in 32 bits. A day
    // is a fixed 24 hours here, and negative counts move the target back.
    const DateTime target = Now() + days{7 * int64_t{weekCount} + dayCount} + hours{hourCount} + minutes{minuteCount} +
                            seconds{secondCount};
    return SecondsSinceEpoch(target);
}

double TimeUtils::GetCurrentDayUnixTimestamp() { return SecondsSinceEpoch(std::chrono::floor<days>(Now())); }

double TimeUtils::GetUnixTimestampFromDateTime(DateTime target) { return SecondsSinceEpoch(target); }

TimeUtils::DateTime TimeUtils::GetDateTimeFromUnixTime(double unixTime) {
    // Rounding to the nearest microsecond absorbs the small binary error of a fractional double,
    // which truncation could turn into a result one microsecond short.
    return DEFAULT_DATE_UNIX + std::chrono::round<microseconds>(duration<double>(unixTime));
}

std::string TimeUtils::GetCurrentDateString(std::string_view format) { return FormatDate(Now(), format); }

std::string TimeUtils::FormatDate(DateTime dateTime, std::string_view format) {
    // Only a format that is exactly "t" is swapped for the pattern; inside a longer format a t is
    // copied as it stands.
    if (format == "t") format = SHORT_TIME_PATTERN;

    // floor goes to the earlier midnight even before the epoch, which keeps the time of day from
    // turning negative.
    const auto day = std::chrono::floor<days>(dateTime);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{duration_cast<seconds>(dateTime - day)};
    const int64_t year = static_cast<int>(date.year());

    std::string text;
    for (size_t i = 0; i < format.size();) {
        const char letter = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == letter) ++run;
        // Two or more letters give two digits, so 5 March prints as "5/3" with "d/M" and as
        // "05/03" with "dd/MM"; "ddd" gives "05" as well.
        const int width = run >= 2 ? 2 : 1;
        switch (letter) {
            case 'd':
                AppendNumber(text, static_cast<unsigned>(date.day()), width);
                break;
            case 'M':
                AppendNumber(text, static_cast<unsigned>(date.month()), width);
                break;
            case 'H':
                AppendNumber(text, clock.hours().count(), width);
                break;
            case 'm':
                AppendNumber(text, clock.minutes().count(), width);
                break;
            case 's':
                AppendNumber(text, clock.seconds().count(), width);
                break;
            case 'y':
                // "y" and "yy" are the year of the century; longer runs the full year, zero-padded.
                if (run <= 2)
                    AppendNumber(text, year % 100, width);
                else
                    AppendNumber(text, year, static_cast<int>(run));
                break;
            default:
                // Separators and letters without a case above are copied unchanged, with their
                // full run length.
                text.append(run, letter);
                break;
        }
        i += run;
    }
    return text;
}

std::string TimeUtils::GetFormatedTime(float durationInMinutes, std::string_view formatRule) {
    // Whole milliseconds, halves away from zero.
    const int64_t milliseconds = std::llround(static_cast<double>(durationInMinutes) * 60000.0);
    const int64_t totalSeconds = milliseconds / 1000;
    const int64_t totalMinutes = milliseconds / 60000;
    const int64_t totalHours = milliseconds / 3600000;

    std::string text(formatRule);
    // Doubled letters insert running totals and single ones the clock part, neither padded: 1500
    // minutes gives 25 for {hh} but 1 for {h}, and 1500 for {mm} but 0 for {m}. The closing brace
    // keeps {s} from matching inside {ss}.
    ReplaceAll(text, "{ss}", totalSeconds);
    ReplaceAll(text, "{mm}", totalMinutes);
    ReplaceAll(text, "{hh}", totalHours);
    ReplaceAll(text, "{s}", totalSeconds % 60);
    ReplaceAll(text, "{m}", totalMinutes % 60);
    ReplaceAll(text, "{h}", totalHours % 24);
    return text;
}

}  // namespace Kelvane
