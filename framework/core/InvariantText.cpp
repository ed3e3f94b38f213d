/*
 * Turns numbers into text with one decimal and joins finished texts into bracketed lists. A value
 * is first printed to its type's significant digits, then those decimal digits are cut after the
 * tenths and rounded as a string, so a binary error below the printed digits cannot tip a half
 * downwards.
 */
#include "framework/core/InvariantText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Kelvane {
namespace {

constexpr int FLOAT_SIGNIFICANT_DIGITS = 7;
constexpr int DOUBLE_SIGNIFICANT_DIGITS = 15;

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    // The carry runs from the last digit leftwards: "199" becomes "200", and "99" grows to "100".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string Format(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    // "d.dddddde+XX": the value rounded to the significant digits of its type.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
    std::string digits;
    const char* cursor = buffer;
    for (; *cursor != 'e'; ++cursor)
        if (*cursor != '.') digits.push_back(*cursor);
    const int exponent = std::atoi(cursor + 1);

    // The value times ten as an integer, rounded half up on the digits above.
    const int count = static_cast<int>(digits.size());
    // The count of digits up to the tenths: 12.34f prints as 1.234000e+01, so three are kept,
    // "123", and the following 4 rounds down to 12.3.
    const int kept = exponent + 2;
    std::string tenths;
    if (kept >= count) {
        tenths = digits + std::string(static_cast<size_t>(kept - count), '0');
    } else if (kept < 0) {
        // Below 0.01 even the hundredths digit is zero, so nothing can round up.
        tenths = "0";
    } else {
        tenths = kept == 0 ? std::string("0") : digits.substr(0, static_cast<size_t>(kept));
        if (digits[static_cast<size_t>(kept)] >= '5') Increment(tenths);
    }
    const size_t firstNonZero = tenths.find_first_not_of('0');
    // Returning before the sign is added makes -0.04 come out as "0.0", not "-0.0".
    if (firstNonZero == std::string::npos) return "0.0";
    tenths.erase(0, std::min(firstNonZero, tenths.size() - 1));

    std::string text = value < 0 ? "-" : "";
    text += tenths.size() > 1 ? tenths.substr(0, tenths.size() - 1) : "0";
    text += '.';
    text += tenths.back();
    return text;
}

}  // namespace

std::string InvariantText::OneDecimal(float value) { return Format(value, FLOAT_SIGNIFICANT_DIGITS); }
std::string InvariantText::OneDecimal(double value) { return Format(value, DOUBLE_SIGNIFICANT_DIGITS); }

std::string InvariantText::List(char open, std::initializer_list<std::string_view> parts, char close) {
    std::string text(1, open);
    bool first = true;
    for (std::string_view part : parts) {
        if (!first) text += ", ";
        text += part;
        first = false;
    }
    text += close;
    return text;
}

}  // namespace Kelvane
