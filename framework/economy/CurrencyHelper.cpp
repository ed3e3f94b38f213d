/*
 * Shortens balances for display: numbers from 1000 up are divided by 1000 until below 1000, then
 * given at most two decimals and the suffix for the number of divisions. Fixed does the rounding
 * in integers.
 */
#include "framework/economy/CurrencyHelper.h"

#include <cstdio>
#include <cstdlib>

namespace Kelvane {
namespace {

constexpr float THOUSAND = 1000.0f;
// Significant digits a float carries.
constexpr int FLOAT_DIGITS = 7;

int64_t PowerOfTen(int exponent) {
    int64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

// A positive value with exactly `decimals` decimals: first reduced to a float's significant
// digits, then rounded half away from zero.
std::string Fixed(float value, int decimals) {
    // "d.dddddde+XX": the value is mantissa * 10^(exponent - 6).
    char buffer[32];
    // Going through seven digits hides binary error: 1005 / 1000 is stored just below 1.005, yet
    // prints as 1.005000 and rounds to 1.01.
    std::snprintf(buffer, sizeof buffer, "%.*e", FLOAT_DIGITS - 1, static_cast<double>(value));
    int64_t mantissa = 0;
    const char* cursor = buffer;
    for (; *cursor != 'e'; ++cursor)
        if (*cursor != '.') mantissa = mantissa * 10 + (*cursor - '0');
    // For 1.25 with two decimals the mantissa is 1250000 and the shift 6 - 0 - 2 = 4, so scaled
    // becomes 125.
    const int shift = FLOAT_DIGITS - 1 - std::atoi(cursor + 1) - decimals;

    // The value times 10^decimals, as an integer.
    int64_t scaled = mantissa;
    if (shift > 0) {
        const int64_t divisor = PowerOfTen(shift);
        scaled = (mantissa + divisor / 2) / divisor;
    } else {
        scaled = mantissa * PowerOfTen(-shift);
    }
    const int64_t unit = PowerOfTen(decimals);
    std::string fraction = std::to_string(scaled % unit);
    // Restores leading zeros lost in the remainder: 105 % 100 is 5, which must read "05" to give
    // 1.05.
    fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
    return std::to_string(scaled / unit) + "." + fraction;
}

}  // namespace

std::string CurrencyHelper::Format(int32_t value) {
    // Negative balances also leave here unshortened, so Fixed gets positive values only.
    if (value < 1000) return std::to_string(value);

    float x = static_cast<float>(value);
    int divisions = 0;
    while (x >= THOUSAND) {
        x /= THOUSAND;
        ++divisions;
    }

    std::string text;
    if (x >= 100.0f) {
        // Truncates instead of rounding: 999999 shows 999, not 1000.
        text = std::to_string(static_cast<int32_t>(x));
    } else if (x >= 10.0f) {
        text = Fixed(x, 1);
        // Drops ".0" as a pair; 99999 rounds up to "100.0" and shows 100.
        if (text.back() == '0') text.resize(text.size() - 2);
    } else {
        text = Fixed(x, 2);
        // Trims one zero or the whole fraction: "1.50" becomes 1.5, "2.00" becomes 2.
        if (text.back() == '0') {
            text.pop_back();
            if (text.back() == '0') text.resize(text.size() - 2);
        }
    }
    text += GetDigits(divisions);
    return text;
}

std::string_view CurrencyHelper::GetDigits(int index) {
    if (index < 0 || index >= static_cast<int>(DIGITS.size())) return {};
    return DIGITS[static_cast<size_t>(index)];
}

}  // namespace Kelvane
