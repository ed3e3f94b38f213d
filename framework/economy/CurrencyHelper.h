#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kelvane {

// Short balance texts for panels and buttons: 999, 1.5K, 12.3K, 999K, 2.15B.
class CurrencyHelper {
public:
    static constexpr std::array<std::string_view, 6> DIGITS = {"", "K", "M", "B", "T", "Qa"};

    // Below 1000 (negatives too) the plain integer. From 1000 up the value, as a float, is
    // divided by 1000 while it is 1000 or more, and shown with the suffix of the number of
    // divisions: from 100 as its integer part, from 10 with one decimal, else with two,
    // trailing zero decimals dropped. Decimals keep the 7 significant digits of a float and
    // round half away from zero, as the framework's other number texts do; the separator is
    // a point.
    static std::string Format(int32_t value);
    // The suffix for `index` divisions by 1000; empty outside DIGITS.
    static std::string_view GetDigits(int index);
};

}  // namespace Kelvane
